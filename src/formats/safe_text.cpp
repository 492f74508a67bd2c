#include "formats/safe_text.h"

#include "characters.h"
#include "utf8.h"

namespace {

// Most cells are printable ASCII, which is safe as it is.
constexpr ByteSet printable_ascii = printable_ascii_except("");

bool is_unsafe(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0) || code_point == 0x2028 ||
         code_point == 0x2029 || (code_point >= 0x202A && code_point <= 0x202E) ||
         (code_point >= 0x2066 && code_point <= 0x2069);
}

}  // namespace

void put_safe_text(TextOut& out, std::string_view text) {
  if (all_in(text, printable_ascii)) return out.put(text);
  std::size_t safe_from = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t code_point = 0;
    if (next_code_point(text, i, code_point) && !is_unsafe(code_point)) continue;
    out.put(text.substr(safe_from, start - safe_from));
    out.put(utf8_replacement_character);
    safe_from = i;
  }
  out.put(text.substr(safe_from));
}

// No character grows by more than U+FFFD's three bytes for its one.
std::string safe_text(std::string_view text) {
  std::string shown(text.size() * utf8_replacement_character.size(), '\0');
  TextOut out(shown);
  put_safe_text(out, text);
  shown.resize(out.text().size());
  return shown;
}
