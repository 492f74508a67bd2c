#include "formats/csv_text.h"

#include <algorithm>
#include <cmath>

namespace {

bool needs_quotes(char c) {
  return c == ',' || c == '"' || c == '\r' || c == '\n';
}

}  // namespace

void write_csv_cell(TextOut& out, std::string_view text) {
  if (std::none_of(text.begin(), text.end(), needs_quotes)) {
    out.put_utf8(text);
    return;
  }
  out.put('"');
  std::size_t quote;
  while ((quote = text.find('"')) != std::string_view::npos) {
    out.put_utf8(text.substr(0, quote + 1));
    out.put('"');
    text.remove_prefix(quote + 1);
  }
  out.put_utf8(text);
  out.put('"');
}
