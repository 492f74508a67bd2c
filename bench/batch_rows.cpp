// Batch rows per second and the peak resident memory of a batch run of a million rows of the
// realistic mix in data/batch_mix.csv (every column given; 40 % liquid table pipes with fittings,
// 20 % gas in SCFM with SG and Z, 20 % steam in lb/hr from the steam tables, 10 % manual pipes,
// 10 % refused), read from a file and written as CSV to /dev/null. Fails when the run does not
// end as expected.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch_run.h"

namespace {

constexpr long row_count = 1'000'000;
constexpr long mix_rows = 10;

std::FILE* case_file() {
  std::ifstream mix(KALVOR_BATCH_MIX);
  std::string header;
  std::getline(mix, header);
  std::stringstream rest;
  rest << mix.rdbuf();
  const std::string rows = rest.str();
  std::FILE* file = std::tmpfile();
  std::fputs((header + "\n").c_str(), file);
  for (long i = 0; i < row_count / mix_rows; ++i) std::fputs(rows.c_str(), file);
  std::rewind(file);
  return file;
}

}  // namespace

int main() {
  std::FILE* in = case_file();
  std::FILE* out = std::fopen("/dev/null", "w");
  const auto start = std::chrono::steady_clock::now();
  const int status = run_batch(in, "cases.csv", out, stderr, BatchFormat::csv);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("batch: %ld rows in %.2f s, %.0f rows/s; peak resident memory %.1f MB\n", row_count,
              seconds.count(), row_count / seconds.count(), usage.ru_maxrss / 1024.0);
  // The mix's last row is a size and schedule the table lacks.
  return status == exit_some_refused ? 0 : 1;
}
