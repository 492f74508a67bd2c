#pragma once
// The real terminal's screen: the video memory's cells at the top left, or a notice when the
// terminal is too small for them.

// Sets up the colours; unicode: the locale can show code page 437's glyphs.
void terminal_init_screen(bool unicode);
bool terminal_large_enough();
// Writes the whole screen (or the size notice) and lets ncurses send what changed.
void terminal_show_screen();
