#pragma once
// The columns of a sizing run's rows, each described once: its name, where its value comes from
// and what it means. The CSV header, the JSON keys, the column list of `size --help` and of the
// manual page, and the row writer all read this table. The columns a sizing row shares with a
// batch row take their values from the batch row's own columns.
#include <span>
#include <string>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/column_help.h"
#include "cases/output_columns.h"
#include "cases/title_columns.h"
#include "model/line_economics.h"

enum class SizeCell {
  case_number,
  input,
  title,  // written only when the case file names its title column
  result,
  judged_loss,  // the loss per 100 ft the limit judges: judged_loss_per_100_ft
  status,
  message,
  meets_limits,
  smallest_meeting,
  installed_cost,
  annual_capital_cost,
  annual_energy_cost,
  total_annual_cost,
  least_cost,
};

struct SizeColumn {
  std::string_view name;
  SizeCell cell;
  std::string_view meaning = {};         // for the help; a result column's unit serves
  std::string_view si_meaning = {};      // under SI, when it differs
  std::string_view si_name = {};         // under SI, when it differs and no column names it
  ResultColumn result_id = {};           // the result column of SizeCell::result
  const InputColumn* input = nullptr;    // the input column of SizeCell::input
  TitleColumn title = {};                // the title column of SizeCell::title
  const OutputColumn* result = nullptr;  // the result column of SizeCell::result
};

// A column of the batch row's results, under its own name.
constexpr SizeColumn result_size_column(ResultColumn id) {
  SizeColumn column{{}, SizeCell::result};
  column.result_id = id;
  return column;
}

// Every column, the economic ones last.
constexpr std::size_t size_column_count = 25 + title_column_count;
constexpr std::size_t economic_size_column_count = 5;

// The columns of a run, the economic ones only with economic.
std::span<const SizeColumn> size_columns(bool economic = false);
// The cost a cost column shows: installed, capital, energy or total.
double cost_in(SizeCell cell, const AnnualCosts& costs);
// Whether a run writes the column: a title column only when the case file names it.
bool is_written(const SizeColumn& column, const TitleColumnsNamed& titles);
// A column's name in a unit system: that of its input or result column there.
std::string_view name_in(const SizeColumn& column, UnitSystem system);
// Every column's name with its meaning or unit.
std::span<const ColumnHelp> size_column_help(UnitSystem system = UnitSystem::us);
// How a sizing run reads its case file and judges its sizes, in a unit system.
std::string size_notes_text(UnitSystem system);
