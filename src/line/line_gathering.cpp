#include "line/line_gathering.h"

#include <string>

#include "utf8.h"

namespace {

// A name as the outputs show it: a control character becomes U+FFFD, as in an echoed cell, so
// that the name holds nothing a terminal would act on.
void take_shown_name(std::string_view name, std::string& shown) {
  shown.clear();
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      shown.append(utf8_replacement_character);
    } else {
      shown.push_back(c);
    }
  }
}

}  // namespace

bool LineGathering::answer(const CaseRow& row, TextOut& out) {
  if (line_cell(row, LineColumn::segment) == total_segment) return true;
  const std::string_view name = line_cell(row, LineColumn::line);
  bool answered = true;
  if (line_.count() > 0 && (name.empty() || name != name_)) answered = end_line(out);
  if (line_.count() == 0) {
    name_.assign(name);
    take_shown_name(name, shown_name_);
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
