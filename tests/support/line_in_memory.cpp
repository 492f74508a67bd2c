#include "support/line_in_memory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "line/line_run.h"

BatchOutcome run_line_on(const std::string& csv, const LineOptions& options) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  const int status = run_line(in, "line.csv", out, errors, options);
  std::fclose(in);
  return {status, read_and_close(out), read_and_close(errors)};
}

std::string test_data_file(const std::string& name) {
  std::ifstream file(std::string(KALVOR_TEST_DATA) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
