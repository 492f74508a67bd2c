#include "model/tables.h"

#include "model/data_list.h"
#include "model/friction.h"
#include "number_value.h"

BuiltInTables tables;

namespace {

constexpr double schedule_40 = 40;

double read_data_item() {
  return number_value(built_in_data_list[tables.read_position++]);
}

// Fills rows 1 to the last, columns 1 to the last, left to right, from the shared read position.
template <typename Table>
void load_table(Table& table) {
  const int rows = static_cast<int>(table.size()) - 1;
  const int columns = static_cast<int>(table[0].size()) - 1;
  if (tables.read_position + rows * columns > data_list_items) return;
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column) table[row][column] = read_data_item();
}

}  // namespace

void load_pipe_table() {
  load_table(tables.pipe_table);
}

void load_fitting_table_1() {
  load_table(tables.valve_k_table);
  for (int row = 1; row <= k_table_rows; ++row) {
    const double inside_in =
        schedule_40_inside_diameter_in(tables.valve_k_table[row][k_size_column]);
    tables.k_row_schedule_40_inside_in[row] = inside_in;
    tables.k_row_fully_turbulent_factor[row] =
        inside_in > 0 ? fully_turbulent_friction_factor(inside_in) : 0;
  }
}

void load_fitting_table_2() {
  load_table(tables.fitting_k_table);
}

double schedule_40_inside_diameter_in(double nominal_size_in) {
  for (int row = 1; row <= pipe_table_rows; ++row) {
    const PipeTableRow& pipe = tables.pipe_table[row];
    if (pipe[pipe_size_column] == nominal_size_in && pipe[pipe_schedule_column] == schedule_40)
      return pipe[pipe_outside_column] - 2 * pipe[pipe_wall_column];
  }
  return 0;
}

int pipe_table_row(double nominal_size_in, double schedule) {
  int first = pipe_search_ranges[0].first_row;
  for (const PipeSearchRange& range : pipe_search_ranges)
    if (nominal_size_in >= range.first_size_in) first = range.first_row;
  for (int row = first; row < first + pipe_rows_searched; ++row) {
    const PipeTableRow& pipe = tables.pipe_table[row];
    if (pipe[pipe_size_column] == nominal_size_in && pipe[pipe_schedule_column] == schedule)
      return row;
  }
  return 0;
}
