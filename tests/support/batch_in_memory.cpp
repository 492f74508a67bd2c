#include "support/batch_in_memory.h"

#include <cstdio>

#include "batch/batch_run.h"

std::string read_and_close(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  std::fclose(file);
  return text;
}

BatchOutcome run_batch_on(const std::string& csv, BatchFormat format, BatchHeader header,
                          UnitSystem units, CalculationMethods methods) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  const int status = run_batch(in, "cases.csv", out, errors, format, header, units, methods);
  std::fclose(in);
  return {status, read_and_close(out), read_and_close(errors)};
}
