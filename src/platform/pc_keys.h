#pragma once
// The keys of the PC keyboard by name: the characters of the character keys that act as keys,
// and the codes that follow character 0 for the keys that produce no character (the BIOS
// keyboard's scan codes, IBM PC AT with the enhanced keyboard).

namespace pc_char {
inline constexpr char backspace = 8;
inline constexpr char tab = 9;
inline constexpr char enter = 13;
inline constexpr char esc = 27;
}  // namespace pc_char

namespace pc_code {
inline constexpr char ctrl_2 = 3;  // Ctrl-@, the NUL character
inline constexpr char shift_tab = 15;
inline constexpr char f1 = 59;  // F1 to F10 are 59 to 68 (";" to "D")
inline constexpr char f10 = 68;
inline constexpr char home = 71;   // "G"
inline constexpr char up = 72;     // "H"
inline constexpr char pgup = 73;   // "I"
inline constexpr char left = 75;   // "K"
inline constexpr char right = 77;  // "M"
inline constexpr char end = 79;    // "O"
inline constexpr char down = 80;   // "P"
inline constexpr char pgdn = 81;   // "Q"
inline constexpr char insert = 82;
inline constexpr char del = 83;
inline constexpr char shift_f1 = 84;  // Shift, Ctrl and Alt with F1 to F10: 84 to 113
inline constexpr char ctrl_f1 = 94;
inline constexpr char alt_f1 = 104;  // "h", read as Up once upper-cased
inline constexpr char alt_f9 = 112;  // "p", read as Down once upper-cased
inline constexpr char ctrl_left = 115;
inline constexpr char ctrl_right = 116;
inline constexpr char ctrl_end = 117;
inline constexpr char ctrl_pgdn = 118;
inline constexpr char ctrl_home = 119;
inline constexpr char ctrl_pgup = static_cast<char>(132);
inline constexpr char ctrl_up = static_cast<char>(141);
inline constexpr char ctrl_down = static_cast<char>(145);
inline constexpr char ctrl_insert = static_cast<char>(146);
inline constexpr char ctrl_del = static_cast<char>(147);
inline constexpr char alt_home = static_cast<char>(151);
inline constexpr char alt_up = static_cast<char>(152);
inline constexpr char alt_pgup = static_cast<char>(153);
inline constexpr char alt_left = static_cast<char>(155);
inline constexpr char alt_right = static_cast<char>(157);
inline constexpr char alt_end = static_cast<char>(159);
inline constexpr char alt_down = static_cast<char>(160);
inline constexpr char alt_pgdn = static_cast<char>(161);
inline constexpr char alt_insert = static_cast<char>(162);
inline constexpr char alt_del = static_cast<char>(163);
}  // namespace pc_code
