#pragma once
// The built-in engineering data: pipe dimensions by nominal size and schedule, and the resistance
// coefficients K of valves and fittings by nominal size. Row and column 0 stay 0.
#include <array>

using PipeTableRow = std::array<double, 5>;  // -, size [in], schedule, OD [in], wall [in]

constexpr int pipe_table_rows = 116;
constexpr int k_table_rows = 19;

struct BuiltInTables {
  std::array<PipeTableRow, pipe_table_rows + 1> pipe_table{};
  std::array<std::array<double, 9>, k_table_rows + 1> valve_k_table{};
  std::array<std::array<double, 7>, k_table_rows + 1> fitting_k_table{};
};

extern BuiltInTables tables;

void load_pipe_table();
void load_fitting_table_1();
void load_fitting_table_2();
