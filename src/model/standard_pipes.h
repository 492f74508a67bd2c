#pragma once
// The pipe tables of the command line: ASME B36.10M (wrought steel) and B36.19M (stainless) from
// 1/8 to 48 in. Where the built-in table holds a size and numbered schedule, its dimensions serve,
// so that a pipe the screens know has the same dimensions everywhere.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "model/pipe_sizes.h"

// A schedule by its name in the standards; the numbered ones carry their number, which the
// built-in table's rows use, the named ones 0.
struct PipeSchedule {
  std::string_view name;
  double number;
};

// clang-format off
constexpr std::array<PipeSchedule, 18> pipe_schedules = {{
    {"5", 5}, {"10", 10}, {"20", 20}, {"30", 30}, {"40", 40}, {"60", 60}, {"80", 80},
    {"100", 100}, {"120", 120}, {"140", 140}, {"160", 160},
    {"STD", 0}, {"XS", 0}, {"XXS", 0},              // standard, extra strong, double extra strong
    {"5S", 0}, {"10S", 0}, {"40S", 0}, {"80S", 0},  // B36.19M
}};
// clang-format on

// One row of the standards, in their inch values: schedule indexes pipe_schedules.
struct StandardPipeRow {
  double nominal_size_in;
  int schedule;
  double outside_diameter_in;
  double wall_thickness_in;
};

struct PipeDimensions {
  double outside_diameter_in;
  double wall_thickness_in;
  double inside_diameter_in;  // the outside diameter less twice the wall
};

constexpr double smallest_standard_size_in = 0.125;
constexpr double largest_standard_size_in = 48;

// The schedule of the name, in any case ("std", "10s", "40"); none for a name the standards lack.
std::optional<int> pipe_schedule_named(std::string_view name);
// The numbered schedule of the number; none when no schedule has it.
std::optional<int> pipe_schedule_numbered(double number);

// The dimensions of the size [in] in the schedule; none when the tables have no such pipe.
std::optional<PipeDimensions> standard_pipe(double nominal_size_in, int schedule);

// The rows of the size, one for each schedule the tables have it in, in the schedules' order.
std::span<const StandardPipeRow> standard_pipe_rows_of_size(double nominal_size_in);

// Every size the tables have in the schedule, ascending.
PipeSizes standard_pipe_sizes(int schedule);

// The inside diameter [in] of schedule 40 of the size, or of STD where 40 has none; 0 when the
// tables have neither.
double standard_schedule_40_inside_in(double nominal_size_in);
