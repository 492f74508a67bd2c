#pragma once
// Code page 437, the PC's character set, and its Unicode glyphs: the screen shows each cell's code
// as its glyph, and typed characters come back as codes.
#include <cstdint>

// The glyph of a code. Every code has its own glyph, the control codes 1 to 31 and 127 included
// (the PC shows them as symbols).
char32_t cp437_glyph(std::uint8_t code);
// The code whose glyph is the given character; false when code page 437 has none.
bool cp437_code_of(char32_t glyph, std::uint8_t& code);
// A printable ASCII stand-in for a code, for terminals that cannot show Unicode.
char cp437_ascii_fallback(std::uint8_t code);
