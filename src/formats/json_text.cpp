/*
 * Writes text and numbers as JSON, passing each run between quotes and backslashes to
 * put_safe_text and escaping those two itself.
 */
#include "formats/json_text.h"

#include <cmath>

#include "formats/safe_text.h"

void write_json_string(TextOut& out, std::string_view text) {
  out.put('"');
  std::size_t plain_from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both are ASCII, so cutting the text here splits no UTF-8 character.
    if (text[i] != '"' && text[i] != '\\') continue;
    put_safe_text(out, text.substr(plain_from, i - plain_from));
    out.put('\\');
    out.put(text[i]);
    plain_from = i + 1;
  }
  put_safe_text(out, text.substr(plain_from));
  out.put('"');
}

void write_json_number(TextOut& out, double value) {
  if (std::isfinite(value)) {
    out.put_number(value);
  } else {
    out.put("null");
  }
}
