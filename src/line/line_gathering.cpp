#include "line/line_gathering.h"

#include <string>

#include "formats/safe_text.h"

bool LineGathering::answer(const CaseRow& row, TextOut& out) {
  if (line_cell(row, LineColumn::segment) == total_segment) return true;
  const std::string_view name = line_cell(row, LineColumn::line);
  bool answered = true;
  if (line_.count() > 0 && (name.empty() || name != name_)) answered = end_line(out);
  if (line_.count() == 0) {
    name_.assign(name);
    // Shown as every output shows a text from outside the program.
    shown_name_ = safe_text(name);
    header_ = &row.header;
    overflowed_ = false;
  }
  if (!line_.add(row.cells)) overflowed_ = true;
  // A row without a name is a whole line, answered as it comes.
  if (name.empty()) answered = end_line(out) && answered;
  return answered;
}

bool LineGathering::finish(TextOut& out) {
  return line_.count() == 0 || end_line(out);
}

bool LineGathering::end_line(TextOut& out) {
  const bool answered = answer_line(shown_name_, line_, *header_, overflowed_, out);
  line_.clear();
  return answered;
}

Text overflowed_line_refusal() {
  Text reason("A LINE HAS AT MOST ");
  reason += std::to_string(most_segments).c_str();
  reason += " SEGMENTS";
  return reason;
}
