#pragma once
// The built-in engineering data: pipe dimensions by nominal size and schedule, and the resistance
// coefficients K of valves and fittings by nominal size. Row and column 0 stay 0.
#include <array>

using PipeTableRow = std::array<double, 5>;  // -, size [in], schedule, OD [in], wall [in]
using ValveKRow = std::array<double, 9>;     // -, size [in], K of the seven valve kinds
using FittingKRow = std::array<double, 7>;   // -, size [in], K of the five fitting kinds

constexpr int pipe_table_rows = 116;
constexpr int k_table_rows = 19;

struct BuiltInTables {
  std::array<PipeTableRow, pipe_table_rows + 1> pipe_table{};
  std::array<ValveKRow, k_table_rows + 1> valve_k_table{};
  std::array<FittingKRow, k_table_rows + 1> fitting_k_table{};
  // The next item of the built-in data list that a loader reads; the three loaders share it.
  int read_position = 0;
};

extern BuiltInTables tables;

// Called once at start-up, in this order. Once the data list has been read, a loader leaves its
// table as it is.
void load_pipe_table();
void load_fitting_table_1();
void load_fitting_table_2();

// The inside diameter of the schedule 40 pipe of a nominal size; 0 when the table has none.
double schedule_40_inside_diameter_in(double nominal_size_in);
