#include "platform/cell_style.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int ansi_red = 1;
constexpr int ansi_blue = 4;

TEST(CellStyle, PcColoursSwapTheirRedAndBlueBitsForAnsi) {
  const int expected[16] = {0, ansi_blue, 2, 6, ansi_red, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansi_colour(pc), expected[pc]) << pc;
}

// Pair 0, the one ncurses returns to after every update, is the edited field's blue on light grey;
// every other combination needs a pair of its own within the count.
TEST(CellStyle, EveryColourCombinationHasItsOwnPair) {
  struct Depth {
    TerminalColours colours;
    int foregrounds;
  };
  for (const Depth depth :
       {Depth{TerminalColours::sixteen, 16}, Depth{TerminalColours::eight, 8}}) {
    std::set<int> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < depth.foregrounds; ++foreground) {
        const int pair = colour_pair(foreground, background, depth.colours);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, colour_pair_count(depth.colours));
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), colour_pair_count(depth.colours));
    EXPECT_EQ(colour_pair(1, 7, depth.colours), 0);
  }
}

TEST(CellStyle, AttributesOnAColourTerminal) {
  struct Case {
    std::uint8_t attribute;
    TerminalColours colours;
    CellStyle style;
  };
  const auto sixteen = TerminalColours::sixteen;
  const auto eight = TerminalColours::eight;
  const Case cases[] = {
      {0x17, sixteen, {colour_pair(7, 1, sixteen), false, false, false}},  // screen text
      {0x97, sixteen, {colour_pair(7, 1, sixteen), false, true, false}},   // blinking prompt
      {0x1F, sixteen, {colour_pair(15, 1, sixteen), false, false, false}},
      {0x71, sixteen, {colour_pair(1, 7, sixteen), false, false, false}},  // edited field
      {0x30, sixteen, {colour_pair(0, 3, sixteen), false, false, false}},  // window
      {0x1F, eight, {colour_pair(7, 1, eight), true, false, false}},
      {0x9E, eight, {colour_pair(6, 1, eight), true, true, false}},
      {0x30, eight, {colour_pair(0, 3, eight), false, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_style(c.attribute, c.colours), c.style) << int{c.attribute};
}

// Without colour, fields and windows must still stand out from the screen text.
TEST(CellStyle, LighterBackgroundsShowReversedWithoutColour) {
  struct Case {
    std::uint8_t attribute;
    bool reverse;
    bool bold;
    bool blink;
  };
  const Case cases[] = {
      {0x17, false, false, false},  // light grey on blue: screen text
      {0x71, true, false, false},   // blue on light grey: the edited field, key labels
      {0x30, true, false, false},   // black on cyan: windows
      {0x97, false, false, true},   // blinking prompt
      {0x1F, false, true, false},   // white on blue
      {0x07, false, false, false}, {0x00, false, false, false},
  };
  for (const Case& c : cases) {
    const CellStyle style = cell_style(c.attribute, TerminalColours::none);
    EXPECT_EQ(style.reverse, c.reverse) << int{c.attribute};
    EXPECT_EQ(style.bold, c.bold) << int{c.attribute};
    EXPECT_EQ(style.blink, c.blink) << int{c.attribute};
    EXPECT_EQ(style.pair, 0) << int{c.attribute};
  }
}

}  // namespace
