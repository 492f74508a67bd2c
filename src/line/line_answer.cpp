/*
 * Sends a line to a LineWriter in a fixed order: begin_line, the segments, then total. A planned
 * line has its segments written by march_line as it computes them, while a refused one gets them
 * from a loop here.
 */
#include "line/line_answer.h"

bool write_line(LineWriter& rows, TextOut& out, std::string_view name, const StoredLine& line,
                const CaseHeader& header, const LinePlan& plan, const LineOptions& options,
                const LineStart& start, std::optional<SolvedCells> solved) {
  rows.begin_line(out, name, plan.units, solved);
  const LineMarch march = march_line(line, header, plan, options, start, &rows);
  rows.total(march, {});
  // A choked last segment still counts as success; a refusal, or a march that stopped earlier,
  // does not.
  return march.last_segment == plan.count && march.end != LineEnd::refused;
}

void write_refused_line(LineWriter& rows, TextOut& out, std::string_view name,
                        const StoredLine& line, const CaseHeader& header, const CaseUnits& units,
                        std::string_view reason) {
  rows.begin_line(out, name, units, std::nullopt);
  const LineTotals none;
  for (int i = 0; i < line.count(); ++i)
    rows.segment(
        {.number = i + 1, .row = {line.cells(i), header}, .refusal = reason, .totals = none});
  rows.total({}, reason);
}
