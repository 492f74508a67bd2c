// What a line and a solve cost in batch rows: 1,000 lines of 10 segments of water (4 in and 3 in
// by turns, so each takes its reducers) through `kalvor line`, and 1,000 single cases solved for
// the flow and for the inlet pressure with the colebrook factor, each against the time of one
// batch row of the same case written as CSV. Read from a file, written to /dev/null, each the
// best of five runs. Fails when a run does not end as expected.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "batch/batch_run.h"
#include "line/line_run.h"
#include "solve/solve_run.h"

namespace {

constexpr int line_count = 1'000;
constexpr int segments = 10;
constexpr long batch_rows = 10'000;
constexpr int runs = 5;

constexpr const char* case_header =
    "line,nominal_size_in,length_ft,standard_elbows,elevation_change_ft,fluid_type,pressure_psia,"
    "flow,flow_units\n";

std::FILE* lines_file() {
  std::FILE* file = std::tmpfile();
  std::fputs(case_header, file);
  for (int line = 0; line < line_count; ++line) {
    std::fprintf(file, "L%d,4,100,2,5,liquid,150,300,GPM\n", line);
    for (int segment = 1; segment < segments; ++segment)
      std::fprintf(file, "L%d,%s,100,2,5,,,,\n", line, segment % 2 == 1 ? "3" : "4");
  }
  return file;
}

// The first segment as single cases, without the line column.
std::FILE* cases_file(long count) {
  std::FILE* file = std::tmpfile();
  std::fputs(case_header + std::string_view("line,").size(), file);
  for (long i = 0; i < count; ++i) std::fputs("4,100,2,5,liquid,150,300,GPM\n", file);
  return file;
}

using Run = std::function<int(std::FILE* in, std::FILE* out)>;

struct Timing {
  double seconds;
  int status;
};

Timing best_of_runs(std::FILE* in, const Run& run) {
  std::FILE* out = std::fopen("/dev/null", "w");
  double best = 1e300;
  int status = 0;
  for (int i = 0; i < runs; ++i) {
    std::rewind(in);
    const auto start = std::chrono::steady_clock::now();
    status = run(in, out);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    best = std::min(best, seconds.count());
  }
  std::fclose(out);
  return {best, status};
}

}  // namespace

int main() {
  std::FILE* cases = cases_file(batch_rows);
  const Timing batch = best_of_runs(cases, [](std::FILE* in, std::FILE* out) {
    return run_batch(in, "cases.csv", out, stderr, BatchFormat::csv);
  });
  std::fclose(cases);
  const double row_seconds = batch.seconds / batch_rows;

  std::FILE* lines = lines_file();
  const LineOptions line_options;
  const Timing line = best_of_runs(lines, [&](std::FILE* in, std::FILE* out) {
    return run_line(in, "lines.csv", out, stderr, line_options);
  });
  std::fclose(lines);
  const double line_seconds = line.seconds / line_count;

  std::FILE* solved = cases_file(line_count);
  SolveOptions solve_options;
  solve_options.line.friction = FrictionMethod::colebrook;
  solve_options.outlet_pressure_psia = 100;
  const Timing flow = best_of_runs(solved, [&](std::FILE* in, std::FILE* out) {
    return run_solve(in, "cases.csv", out, stderr, solve_options);
  });
  solve_options.quantity = SolveFor::inlet_pressure;
  const Timing inlet = best_of_runs(solved, [&](std::FILE* in, std::FILE* out) {
    return run_solve(in, "cases.csv", out, stderr, solve_options);
  });
  std::fclose(solved);

  std::printf("batch row: %.2f us\n", row_seconds * 1e6);
  std::printf("line of %d segments: %.2f us, %.1f batch rows\n", segments, line_seconds * 1e6,
              line_seconds / row_seconds);
  std::printf("solve for flow (colebrook): %.2f us, %.1f batch rows\n",
              flow.seconds / line_count * 1e6, flow.seconds / line_count / row_seconds);
  std::printf("solve for inlet pressure (colebrook): %.2f us, %.1f batch rows\n",
              inlet.seconds / line_count * 1e6, inlet.seconds / line_count / row_seconds);
  const bool as_expected = batch.status == exit_all_computed && line.status == exit_all_computed &&
                           flow.status == exit_all_computed && inlet.status == exit_all_computed;
  return as_expected ? 0 : 1;
}
