#include "formats/json_text.h"

#include <cmath>

namespace {

// The two-character escape of a control character or delimiter, or 0 when it has none.
char short_escape(unsigned char c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    default:
      return 0;
  }
}

}  // namespace

void write_json_string(TextOut& out, std::string_view text) {
  constexpr char hex[] = "0123456789ABCDEF";
  out.put('"');
  std::size_t plain_from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const char escape = short_escape(c);
    if (escape == 0 && c >= 0x20) continue;
    out.put_utf8(text.substr(plain_from, i - plain_from));
    plain_from = i + 1;
    if (escape != 0) {
      out.put('\\');
      out.put(escape);
    } else {
      const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
      out.put(std::string_view(code, sizeof code));
    }
  }
  out.put_utf8(text.substr(plain_from));
  out.put('"');
}

void write_json_number(TextOut& out, double value) {
  if (std::isfinite(value)) {
    out.put_number(value);
  } else {
    out.put("null");
  }
}
