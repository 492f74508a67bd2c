// Batch rows per second and the peak resident memory of a batch run of a million rows: a mix of
// water, gas in SCFM, steam in lb/hr, a manual pipe and a refused row, with fittings, read from a
// file and written as CSV to /dev/null. Fails when the run does not end as expected.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "batch/batch_run.h"

namespace {

constexpr long row_count = 1'000'000;

constexpr const char* header =
    "project,nominal_size_in,schedule,length_ft,gate_valves,standard_elbows,outside_diameter_in,"
    "inside_diameter_in,fluid_type,temperature_f,pressure_psia,viscosity,viscosity_units,"
    "density_lb_ft3,flow,flow_units,elevation_change_ft,pump_efficiency\n";
constexpr const char* rows[] = {
    "LINE 1,2,40,1000,2,4,,,liquid,60,,1,cSt,,100,GPM,20,0.7\n",
    "LINE 2,1.5,80,400,,2,,,gas,60,60,,,0.3,700,SCFM,,\n",
    "LINE 3,4,40,250,1,6,,,steam,400,150,0.015,cP,0.33,9000,lb/hr,,\n",
    "LINE 4,,,300,,,4.5,4.0,liquid,,,100,SSU,55,200,GPM,-5,0.6\n",
    "LINE 5,3,120,100,,,,,gas,,,,,,100,SCFM,,\n",
};

std::FILE* case_file() {
  std::FILE* file = std::tmpfile();
  std::fputs(header, file);
  for (long i = 0; i < row_count; ++i) std::fputs(rows[i % 5], file);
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
  // The fifth row is a size and schedule the table lacks.
  return status == exit_some_refused ? 0 : 1;
}
