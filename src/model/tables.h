#pragma once
// The built-in engineering data: pipe dimensions by nominal size and schedule, and the resistance
// coefficients K of valves and fittings by nominal size. Row and column 0 stay 0.
#include <array>

using PipeTableRow = std::array<double, 5>;
using ValveKRow = std::array<double, 9>;
using FittingKRow = std::array<double, 7>;

// The columns of a pipe table row.
constexpr int pipe_size_column = 1;      // nominal size [in]
constexpr int pipe_schedule_column = 2;  // schedule number
constexpr int pipe_outside_column = 3;   // outside diameter [in]
constexpr int pipe_wall_column = 4;      // wall thickness [in]

// Column 1 of both K tables: the row's nominal size [in], which identifies the row.
constexpr int k_size_column = 1;
// The columns of a valve K table row: K of one valve, 100 % open, for the row's size.
constexpr int gate_valve_column = 2;
constexpr int globe_valve_column = 3;
constexpr int angle_valve_column = 4;
constexpr int ball_valve_column = 5;
constexpr int butterfly_valve_column = 6;
constexpr int plug_valve_column = 7;
constexpr int swing_check_valve_column = 8;
// The columns of a fitting K table row: K of one fitting for the row's size.
constexpr int std_elbow_column = 2;  // standard 90 degree elbow
constexpr int long_radius_elbow_column = 3;
constexpr int tee_thru_column = 4;    // standard tee, flow through the run
constexpr int tee_branch_column = 5;  // standard tee, flow through the branch
constexpr int close_return_bend_column = 6;

constexpr int pipe_table_rows = 116;
constexpr int k_table_rows = 19;

struct BuiltInTables {
  std::array<PipeTableRow, pipe_table_rows + 1> pipe_table{};
  std::array<ValveKRow, k_table_rows + 1> valve_k_table{};
  std::array<FittingKRow, k_table_rows + 1> fitting_k_table{};
  // The inside diameter [in] of the schedule 40 pipe of each K table row's size (0 when the pipe
  // table has none), worked out once: a manual pipe's nearest-size search compares all of them.
  std::array<double, k_table_rows + 1> k_row_schedule_40_inside_in{};
  // Crane's fully turbulent friction factor fT of each row's size, from that inside diameter (0
  // where it is 0).
  std::array<double, k_table_rows + 1> k_row_fully_turbulent_factor{};
  // The next item of the built-in data list that a loader reads; the three loaders share it.
  int read_position = 0;
};

extern BuiltInTables tables;

// Called once at start-up, in this order. Once the data list has been read, a loader leaves its
// table as it is. The first fitting table's loader also works out the K rows' schedule 40 inside
// diameters and fully turbulent factors from the pipe table.
void load_pipe_table();
void load_fitting_table_1();
void load_fitting_table_2();

// The inside diameter of the schedule 40 pipe of a nominal size; 0 when the table has none.
double schedule_40_inside_diameter_in(double nominal_size_in);

// The nominal sizes [in] a pass looks up in the table; it forgets a size outside them.
constexpr double smallest_pipe_size_in = 0.5;
constexpr double largest_pipe_size_in = 24;

// The lookup of a size and schedule searches a fixed number of rows from the first row of the
// range that serves the size: the range that starts at the largest first size not above it.
struct PipeSearchRange {
  double first_size_in;
  int first_row;  // the row of the first schedule of first_size_in
};
constexpr std::array<PipeSearchRange, 6> pipe_search_ranges = {{
    {0.5, 1},
    {2.5, 19},
    {8, 37},
    {12, 55},
    {16, 74},
    {20, 94},
}};
constexpr int pipe_rows_searched = 21;

// The row of the size and schedule within the size's search range; 0 when it holds no such pipe.
int pipe_table_row(double nominal_size_in, double schedule);
