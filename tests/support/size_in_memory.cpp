#include "support/size_in_memory.h"

#include <cstdio>

#include "sizing/size_run.h"

BatchOutcome run_size_on(const std::string& csv, const SizeOptions& options) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  const int status = run_size(in, "cases.csv", out, errors, options);
  std::fclose(in);
  return {status, read_and_close(out), read_and_close(errors)};
}
