#pragma once
// The output row of a case: every input column with the value the pass used, then the results,
// the checks, the pump's duty, the status and the message. Batch rows and the record of the
// interactive passes write the same columns.
#include <span>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/row_format.h"
#include "cases/row_writer.h"
#include "formats/text_out.h"
#include "model/results_guard.h"

// The CSV header line, with the column names of the unit system; with_time puts the record's
// time column first.
void write_csv_header(TextOut& out, bool with_time, UnitSystem system = UnitSystem::us);
// The same with the columns of a command's own in front.
void write_csv_header(TextOut& out, std::span<const std::string_view> leading_columns,
                      UnitSystem system);

// A pass whose results stand in the job variables, with their figures and checks, in the units
// of its row. Time is empty for a batch row.
void write_case_row(TextOut& out, BatchFormat format, std::string_view time, const CaseUnits& units,
                    const PassResults& results);

// A refused pass: the input cells as given (indexed as input_columns(); an empty view for a
// column the input lacks), empty results and the refusal's message.
void write_refused_row(TextOut& out, BatchFormat format, std::span<const std::string_view> cells,
                       std::string_view message, UnitSystem system = UnitSystem::us);

// The cells of both after those a command's row starts with, which row holds; the row is not
// finished. The input columns left_empty names are written empty, as a line's later segments
// leave the cells they inherit.
void write_case_cells(RowWriter& row, const CaseUnits& units, const PassResults& results,
                      IgnoredColumn left_empty = nullptr);
void write_refused_cells(RowWriter& row, BatchFormat format,
                         std::span<const std::string_view> cells, std::string_view message,
                         UnitSystem system);
