#include "platform/cp437.h"

#include <string_view>

namespace {

// The glyphs of codes 0 to 31 and 127 to 255; codes 32 to 126 are ASCII. The PC shows code 0 as a
// blank: a figure space keeps it blank and still apart from 32 and from 255 (no-break space).
constexpr std::u32string_view low_glyphs = U"\u2007☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view high_glyphs =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr std::string_view low_fallback = " @@****.oo0mfdd*><|!PS-|^v><L-^v";
constexpr std::string_view high_fallback =
    "^"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ".:#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_[]~"
    "aBGpSsutFTOd8pen"
    "=+><()/~o..vn2# ";

constexpr int first_ascii = 32;
constexpr int first_high = 127;

static_assert(low_glyphs.size() == first_ascii && high_glyphs.size() == 256 - first_high);
static_assert(low_fallback.size() == first_ascii && high_fallback.size() == 256 - first_high);

}  // namespace

char32_t cp437_glyph(std::uint8_t code) {
  if (code < first_ascii) return low_glyphs[code];
  if (code < first_high) return code;
  return high_glyphs[code - first_high];
}

bool cp437_code_of(char32_t glyph, std::uint8_t& code) {
  for (int candidate = 0; candidate < 256; ++candidate) {
    if (cp437_glyph(static_cast<std::uint8_t>(candidate)) != glyph) continue;
    code = static_cast<std::uint8_t>(candidate);
    return true;
  }
  return false;
}

char cp437_ascii_fallback(std::uint8_t code) {
  if (code < first_ascii) return low_fallback[code];
  if (code < first_high) return static_cast<char>(code);
  return high_fallback[code - first_high];
}
