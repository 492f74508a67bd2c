// Batch rows per second and the peak resident memory of a batch run of a million rows of the
// realistic mix in data/batch_mix.csv (every column given; 40 % liquid table pipes with fittings,
// 20 % gas in SCFM with SG and Z, 20 % steam in lb/hr from the steam tables, 10 % manual pipes,
// 10 % refused), read from a file and written as CSV to /dev/null, under each friction method
// and under colebrook with the 3-K fittings (for the eight rows of ten that state no methods of
// their own). Fails when a run does not end as expected.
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

struct Run {
  const char* name;
  CalculationMethods methods;
};

constexpr Run runs[] = {
    {"classic", {FrictionMethod::classic, FittingsMethod::crane}},
    {"colebrook", {FrictionMethod::colebrook, FittingsMethod::crane}},
    {"colebrook, 3k", {FrictionMethod::colebrook, FittingsMethod::three_k}},
};

}  // namespace

int main() {
  std::FILE* in = case_file();
  std::FILE* out = std::fopen("/dev/null", "w");
  double classic_seconds = 0;
  for (const Run& run : runs) {
    std::rewind(in);
    const auto start = std::chrono::steady_clock::now();
    const int status = run_batch(in, "cases.csv", out, stderr, BatchFormat::csv,
                                 BatchHeader::written, UnitSystem::us, run.methods);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (classic_seconds == 0) classic_seconds = seconds.count();
    std::printf("batch, %s: %ld rows in %.2f s, %.0f rows/s, %.2f us a row (%+.1f %% on classic)\n",
                run.name, row_count, seconds.count(), row_count / seconds.count(),
                seconds.count() / row_count * 1e6, (seconds.count() / classic_seconds - 1) * 100);
    // The mix's last row is a size and schedule the table lacks.
    if (status != exit_some_refused) return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("batch: peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
