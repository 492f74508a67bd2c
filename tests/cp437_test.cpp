#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace {

TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBackFromIt) {
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) {
    const char32_t glyph = cp437_glyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(glyphs.insert(glyph).second) << "code " << code << " repeats a glyph";
    std::uint8_t back = 0;
    ASSERT_TRUE(cp437_code_of(glyph, back)) << code;
    EXPECT_EQ(back, code);
  }
}

TEST(Cp437, GlyphsOfTheCharactersTheScreensUse) {
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  const Case cases[] = {
      {219, U'█'}, {221, U'▌'}, {222, U'▐'}, {17, U'◄'},  {16, U'►'},
      {201, U'╔'}, {205, U'═'}, {187, U'╗'}, {186, U'║'}, {200, U'╚'},
      {188, U'╝'}, {132, U'ä'}, {142, U'Ä'}, {148, U'ö'}, {129, U'ü'},
      {130, U'é'}, {164, U'ñ'}, {225, U'ß'}, {248, U'°'}, {253, U'²'},
      {1, U'☺'},   {127, U'⌂'}, {'A', U'A'}, {' ', U' '}, {255, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_glyph(c.code), c.glyph) << int{c.code};
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoCode) {
  std::uint8_t code = 0;
  EXPECT_FALSE(cp437_code_of(U'€', code));
  EXPECT_FALSE(cp437_code_of(U'ő', code));
  EXPECT_FALSE(cp437_code_of(U'\0', code));
}

// A glyph two columns wide, or none, would shift the rest of its row on the terminal.
TEST(Cp437, EveryGlyphTakesOneColumnInAUtf8Locale) {
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437_glyph(static_cast<std::uint8_t>(code)))), 1)
        << code;
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(Cp437, AsciiFallbackIsPrintableAndKeepsAscii) {
  for (int code = 0; code < 256; ++code) {
    const char shown = cp437_ascii_fallback(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(shown >= ' ' && shown <= '~') << code;
    if (code >= ' ' && code <= '~') {
      EXPECT_EQ(shown, code);
    }
  }
  EXPECT_EQ(cp437_ascii_fallback(132), 'a');  // ä
  EXPECT_EQ(cp437_ascii_fallback(205), '=');  // ═
  EXPECT_EQ(cp437_ascii_fallback(186), '|');  // ║
  EXPECT_EQ(cp437_ascii_fallback(219), '#');  // █
}

}  // namespace
