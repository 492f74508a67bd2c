#pragma once
// How a cell's attribute byte shows on a terminal: a colour pair and the bold, blink and reverse
// marks. PC colour numbers are not ANSI ones (PC 1 is blue, ANSI 1 is red), so the red and blue
// bits swap on the way.
#include <cstdint>

enum class TerminalColours {
  none,     // monochrome, or colour switched off by the user
  eight,    // 8 colours: bright foregrounds become bold
  sixteen,  // 16 foregrounds on 8 backgrounds
};

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The ANSI colour number of a PC colour 0-15.
int ansi_colour(int pc_colour);
// The number of colour pairs cell styles use; pairs run from 0 to this less one.
int colour_pair_count(TerminalColours colours);
// The pair for PC foreground 0-15 (bright ones folded onto dark ones with 8 colours) on PC
// background 0-7. Pair 0 is blue on light grey, the colour of the field being edited: ncurses
// puts the terminal back to pair 0 after every update, so typing into a field then costs no
// colour changes at all.
int colour_pair(int foreground, int background, TerminalColours colours);
CellStyle cell_style(std::uint8_t attribute, TerminalColours colours);
