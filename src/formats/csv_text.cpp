#include "formats/csv_text.h"

#include <algorithm>
#include <cmath>

#include "formats/safe_text.h"

namespace {

// Line breaks need none: put_safe_text replaces them.
bool needs_quotes(char c) {
  return c == ',' || c == '"';
}

}  // namespace

void write_csv_cell(TextOut& out, std::string_view text) {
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
