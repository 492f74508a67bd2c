#include "model/standard_pipes.h"

#include <algorithm>

#include "characters.h"
#include "model/standard_pipe_rows.h"
#include "model/tables.h"

namespace {

// Every schedule's name is in capitals, so only the name asked about is upper-cased: a batch
// looks its schedule up on every row.
constexpr bool in_capitals(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
static_assert(std::all_of(pipe_schedules.begin(), pipe_schedules.end(),
                          [](const PipeSchedule& s) { return in_capitals(s.name); }));

bool names_schedule(std::string_view name, std::string_view schedule_name) {
  if (name.size() != schedule_name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (upper_cased(name[i]) != schedule_name[i]) return false;
  return true;
}

PipeDimensions dimensions_of(double outside_in, double wall_in) {
  return {outside_in, wall_in, outside_in - 2 * wall_in};
}

std::optional<PipeDimensions> built_in_pipe(double nominal_size_in, double schedule_number) {
  if (schedule_number == 0) return std::nullopt;
  const int row = pipe_table_row(nominal_size_in, schedule_number);
  if (row == 0) return std::nullopt;
  const PipeTableRow& pipe = tables.pipe_table[row];
  return dimensions_of(pipe[pipe_outside_column], pipe[pipe_wall_column]);
}

// The rows in the order a search takes them: by size, then by schedule.
constexpr bool comes_before(const StandardPipeRow& row, double nominal_size_in, int schedule) {
  return row.nominal_size_in < nominal_size_in ||
         (row.nominal_size_in == nominal_size_in && row.schedule < schedule);
}
static_assert(std::is_sorted(standard_pipe_rows.begin(), standard_pipe_rows.end(),
                             [](const StandardPipeRow& a, const StandardPipeRow& b) {
                               return comes_before(a, b.nominal_size_in, b.schedule);
                             }));

constexpr double size_of(const StandardPipeRow& row) {
  return row.nominal_size_in;
}
constexpr double size_of(double nominal_size_in) {
  return nominal_size_in;
}

constexpr int schedule_40 = 4;
constexpr int schedule_std = 11;
static_assert(pipe_schedules[schedule_40].name == "40");
static_assert(pipe_schedules[schedule_std].name == "STD");

}  // namespace

std::optional<int> pipe_schedule_named(std::string_view name) {
  for (int schedule = 0; schedule < static_cast<int>(pipe_schedules.size()); ++schedule)
    if (names_schedule(name, pipe_schedules[schedule].name)) return schedule;
  return std::nullopt;
}

std::optional<int> pipe_schedule_numbered(double number) {
  for (int schedule = 0; schedule < static_cast<int>(pipe_schedules.size()); ++schedule)
    if (number != 0 && pipe_schedules[schedule].number == number) return schedule;
  return std::nullopt;
}

std::optional<PipeDimensions> standard_pipe(double nominal_size_in, int schedule) {
  const std::optional<PipeDimensions> built_in =
      built_in_pipe(nominal_size_in, pipe_schedules[schedule].number);
  if (built_in) return built_in;
  // A pass looks its pipe up on every row of a batch: a binary search, not a walk of the rows.
  const auto row =
      std::lower_bound(standard_pipe_rows.begin(), standard_pipe_rows.end(), nominal_size_in,
                       [schedule](const StandardPipeRow& r, double size_in) {
                         return comes_before(r, size_in, schedule);
                       });
  if (row == standard_pipe_rows.end() || row->nominal_size_in != nominal_size_in ||
      row->schedule != schedule)
    return std::nullopt;
  return dimensions_of(row->outside_diameter_in, row->wall_thickness_in);
}

std::span<const StandardPipeRow> standard_pipe_rows_of_size(double nominal_size_in) {
  const auto [first, last] =
      std::equal_range(standard_pipe_rows.begin(), standard_pipe_rows.end(), nominal_size_in,
                       [](const auto& a, const auto& b) { return size_of(a) < size_of(b); });
  return {first, last};
}

// The standards' rows hold every size of a schedule that the built-in table holds, and ascend.
PipeSizes standard_pipe_sizes(int schedule) {
  PipeSizes sizes;
  for (const StandardPipeRow& row : standard_pipe_rows)
    if (row.schedule == schedule) sizes.nominal_sizes_in[sizes.count++] = row.nominal_size_in;
  return sizes;
}

double standard_schedule_40_inside_in(double nominal_size_in) {
  for (const int schedule : {schedule_40, schedule_std}) {
    const std::optional<PipeDimensions> pipe = standard_pipe(nominal_size_in, schedule);
    if (pipe) return pipe->inside_diameter_in;
  }
  return 0;
}
