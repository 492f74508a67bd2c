// What sizing a line costs: one sizing of saturated steam over its 26 sizes of schedule 40, its
// case read from a file, computed only and computed and written as CSV; and the size rows per
// second of `kalvor size` beside the rows per second of `kalvor batch` on the same 10,000 cases
// (the five kinds of bench/batch_rows.cpp: water, gas in SCFM, steam in lb/hr, a manual pipe and
// a gas without a density), read from a file and written as CSV to /dev/null. Each figure is the
// best of five runs. Fails when a run does not end as expected.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "batch/batch_run.h"
#include "sizing/size_run.h"

namespace {

constexpr long case_count = 10'000;
constexpr int runs = 5;

constexpr const char* mixed_header =
    "project,nominal_size_in,schedule,length_ft,gate_valves,standard_elbows,outside_diameter_in,"
    "inside_diameter_in,fluid_type,temperature_f,pressure_psia,viscosity,viscosity_units,"
    "density_lb_ft3,flow,flow_units,elevation_change_ft,pump_efficiency\n";
constexpr const char* mixed_rows[] = {
    "LINE 1,2,40,1000,2,4,,,liquid,60,,1,cSt,,100,GPM,20,0.7\n",
    "LINE 2,1.5,80,400,,2,,,gas,60,60,,,0.3,700,SCFM,,\n",
    "LINE 3,4,40,250,1,6,,,steam,400,150,0.015,cP,0.33,9000,lb/hr,,\n",
    "LINE 4,,,300,,,4.5,4.0,liquid,,,100,SSU,55,200,GPM,-5,0.6\n",
    "LINE 5,3,120,100,,,,,gas,,,,,,100,SCFM,,\n",
};

// Saturated steam whose density and viscosity come from the steam tables at each size.
constexpr const char* steam_header =
    "pipeline,length_ft,standard_elbows,fluid_type,pressure_psia,flow,flow_units\n";
constexpr const char* steam_row = "STEAM MAIN,250,6,steam,150,9000,lb/hr\n";

std::FILE* case_file(const char* header, const char* const* rows, int kinds) {
  std::FILE* file = std::tmpfile();
  std::fputs(header, file);
  for (long i = 0; i < case_count; ++i) std::fputs(rows[i % kinds], file);
  return file;
}

long lines_of(std::FILE* file) {
  std::rewind(file);
  long lines = 0;
  for (int c; (c = std::fgetc(file)) != EOF;) lines += c == '\n' ? 1 : 0;
  return lines;
}

// Takes the answers and writes nothing: what is left is the sizing's computation.
class Discarded final : public SizeWriter {
 public:
  void start(TextOut&, const TitleColumnsNamed&) override {}
  void answer(const SizeAnswer&, TextOut&) override {}
  void end_case(TextOut&) override {}
};

using Run = std::function<int(std::FILE* in, std::FILE* out)>;

// The rows a run writes after its header, and its best time in seconds.
struct Timing {
  long rows;
  double seconds;
  int status;
};

Timing time_runs(std::FILE* in, const Run& run) {
  std::FILE* counted = std::tmpfile();
  std::rewind(in);
  const int status = run(in, counted);
  const long rows = lines_of(counted) - 1;
  std::fclose(counted);
  std::FILE* out = std::fopen("/dev/null", "w");
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    std::rewind(in);
    const auto start = std::chrono::steady_clock::now();
    run(in, out);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    best = std::min(best, seconds.count());
  }
  std::fclose(out);
  return {rows, best, status};
}

}  // namespace

int main() {
  const SizeOptions csv{};
  const Run batch = [](std::FILE* in, std::FILE* out) {
    return run_batch(in, "cases.csv", out, stderr, BatchFormat::csv);
  };
  const Run size = [&](std::FILE* in, std::FILE* out) {
    return run_size(in, "cases.csv", out, stderr, csv);
  };

  const Run computed = [&](std::FILE* in, std::FILE* out) {
    Discarded discarded;
    return run_size_with(in, "cases.csv", out, stderr, csv, discarded);
  };

  std::FILE* steam = case_file(steam_header, &steam_row, 1);
  const Timing sizing = time_runs(steam, size);
  const Timing computing = time_runs(steam, computed);
  std::fclose(steam);
  std::printf("one sizing of steam, %ld sizes: %.1f us computed, %.1f us written as CSV\n",
              sizing.rows / case_count, computing.seconds / case_count * 1e6,
              sizing.seconds / case_count * 1e6);

  std::FILE* mixed = case_file(mixed_header, mixed_rows, 5);
  const Timing batch_timing = time_runs(mixed, batch);
  const Timing size_timing = time_runs(mixed, size);
  std::fclose(mixed);
  const double batch_rate = batch_timing.rows / batch_timing.seconds;
  const double size_rate = size_timing.rows / size_timing.seconds;
  std::printf("batch: %ld rows, %.0f rows/s\n", batch_timing.rows, batch_rate);
  std::printf("size: %ld size rows, %.0f size rows/s, %.0f %% of batch's rows/s\n",
              size_timing.rows, size_rate, 100 * size_rate / batch_rate);
  // Both refuse the fifth kind: batch for its size and schedule, size for its density.
  const bool as_expected =
      sizing.status == exit_all_computed && computing.status == exit_all_computed &&
      batch_timing.status == exit_some_refused && size_timing.status == exit_some_refused;
  return as_expected ? 0 : 1;
}
