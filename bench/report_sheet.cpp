// The time and the size of a calculation sheet of 1,000 cases, and of 2,000 to show that the size
// grows with the cases alone: a mix of water, gas in SCFM, steam in lb/hr, a manual pipe and a
// refused case, read from a file and written to a file. Fails when a run does not end as
// expected.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include "cases/case_file.h"
#include "report/report_run.h"

namespace {

constexpr const char* header =
    "project,pipeline,nominal_size_in,schedule,length_ft,gate_valves,standard_elbows,"
    "outside_diameter_in,inside_diameter_in,fluid_type,temperature_f,pressure_psia,viscosity,"
    "viscosity_units,density_lb_ft3,flow,flow_units,elevation_change_ft,pump_efficiency\n";
constexpr const char* rows[] = {
    "UNIT 1,LINE 1,2,40,1000,2,4,,,liquid,60,,1,cSt,,100,GPM,20,0.7\n",
    "UNIT 1,LINE 2,1.5,80,400,,2,,,gas,60,60,,,0.3,700,SCFM,,\n",
    "UNIT 1,LINE 3,4,40,250,1,6,,,steam,400,150,0.015,cP,0.33,9000,lb/hr,,\n",
    "UNIT 1,LINE 4,,,300,,,4.5,4.0,liquid,,,100,SSU,55,200,GPM,-5,0.6\n",
    "UNIT 1,LINE 5,3,120,100,,,,,gas,,,,,,100,SCFM,,\n",
};

std::FILE* case_file(long cases) {
  std::FILE* file = std::tmpfile();
  std::fputs(header, file);
  for (long i = 0; i < cases; ++i) std::fputs(rows[i % 5], file);
  std::rewind(file);
  return file;
}

struct SheetRun {
  int status;
  double seconds;
  long bytes;
};

SheetRun sheet_of(long cases) {
  std::FILE* in = case_file(cases);
  std::FILE* out = std::tmpfile();
  const auto start = std::chrono::steady_clock::now();
  const int status = run_report(in, "cases.csv", out, stderr, {});
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  struct stat written {};
  fstat(fileno(out), &written);
  std::fclose(in);
  std::fclose(out);
  return {status, seconds.count(), static_cast<long>(written.st_size)};
}

}  // namespace

int main() {
  const SheetRun thousand = sheet_of(1000);
  const SheetRun two_thousand = sheet_of(2000);
  std::printf("report: 1000 cases in %.3f s, %ld bytes; 2000 cases in %.3f s, %ld bytes\n",
              thousand.seconds, thousand.bytes, two_thousand.seconds, two_thousand.bytes);
  std::printf("report: %.0f bytes per case from the first 1000 to the next\n",
              (two_thousand.bytes - thousand.bytes) / 1000.0);
  // The fifth row is a size and schedule the table lacks.
  return thousand.status == exit_some_refused && two_thousand.status == exit_some_refused ? 0 : 1;
}
