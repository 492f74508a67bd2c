#include "formats/csv_text.h"

#include <algorithm>
#include <cmath>

#include "characters.h"
#include "formats/safe_text.h"

namespace {

// Line breaks need none: put_safe_text replaces them.
bool needs_quotes(char c) {
  return c == ',' || c == '"';
}

// Printable ASCII without a comma or a quote, as most cells are, is written as it is.
constexpr ByteSet plain = printable_ascii_except(",\"");

}  // namespace

void write_csv_cell(TextOut& out, std::string_view text) {
  if (all_in(text, plain)) return out.put(text);
  if (std::none_of(text.begin(), text.end(), needs_quotes)) {
    put_safe_text(out, text);
    return;
  }
  out.put('"');
  std::size_t quote;
  while ((quote = text.find('"')) != std::string_view::npos) {
    put_safe_text(out, text.substr(0, quote + 1));
    out.put('"');
    text.remove_prefix(quote + 1);
  }
  put_safe_text(out, text);
  out.put('"');
}
