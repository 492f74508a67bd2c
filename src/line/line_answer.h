#pragma once
// One line answered: planned, marched and written as its rows, or refused whole with the first
// reason of its segments. The line command and the solver both write lines so.
#include <optional>

#include "line/line_rows.h"

// Writes the line's rows and total to the writer; false when a row is refused.
bool write_line(LineWriter& rows, TextOut& out, std::string_view name, const StoredLine& line,
                const CaseHeader& header, const LinePlan& plan, const LineOptions& options,
                const LineStart& start, std::optional<SolvedCells> solved);
// Writes every row of the line refused with the reason, and its total.
void write_refused_line(LineWriter& rows, TextOut& out, std::string_view name,
                        const StoredLine& line, const CaseHeader& header, const CaseUnits& units,
                        std::string_view reason);
