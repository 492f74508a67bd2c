#include "platform/cell_style.h"

#include <array>

namespace {

constexpr int bright_bit = 8;
constexpr int blue = 1;
constexpr int light_grey = 7;

// Perceived brightness of the 16 PC colours (luma of the CGA palette), to tell on a monochrome
// terminal which of a cell's colours is the lighter one.
constexpr std::array<int, 16> pc_colour_luma = {0,  19,  100, 119, 51,  70,  101, 170,
                                                85, 104, 185, 204, 136, 154, 235, 255};

int foreground_count(TerminalColours colours) {
  return colours == TerminalColours::sixteen ? 16 : 8;
}

}  // namespace

int ansi_colour(int pc_colour) {
  const int red = (pc_colour >> 2) & 1;
  const int blue = pc_colour & 1;
  return (pc_colour & 0b1010) | (blue << 2) | red;
}

int colour_pair_count(TerminalColours colours) {
  return foreground_count(colours) * 8;
}

// Numbered so that the edited field's blue on light grey is pair 0.
int colour_pair(int foreground, int background, TerminalColours colours) {
  const int count = foreground_count(colours);
  return ((foreground % count) ^ blue) + count * (background ^ light_grey);
}

CellStyle cell_style(std::uint8_t attribute, TerminalColours colours) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  style.bold = colours != TerminalColours::sixteen && (foreground & bright_bit) != 0;
  if (colours == TerminalColours::none)
    style.reverse = pc_colour_luma[background] > pc_colour_luma[foreground];
  else
    style.pair = colour_pair(foreground, background, colours);
  return style;
}
