#pragma once
// The attribute bytes of the cells the tests read: the background colour in bits 4 to 6, the
// blink in bit 7 and the foreground colour in bits 0 to 3, as in PC text mode.
#include <cstdint>

namespace attributes {

// The program's own colours.
inline constexpr std::uint8_t screen_text = 0x17;      // light grey on blue
inline constexpr std::uint8_t blinking_prompt = 0x97;  // light grey on blue, blinking
inline constexpr std::uint8_t edited_field = 0x71;     // blue on light grey; the key labels too
inline constexpr std::uint8_t window = 0x30;           // black on cyan
inline constexpr std::uint8_t quit_prompt = 0x1F;      // white on blue
inline constexpr std::uint8_t never_written = 0x07;    // light grey on black, as memory starts
inline constexpr std::uint8_t shadow = 0x00;           // black on black
inline constexpr std::uint8_t check_warning = 0x4E;    // yellow on red: a result not to trust
inline constexpr std::uint8_t check_caution = 0x1E;    // yellow on blue: a result to look at

// Colours a test sets itself, to see that a procedure writes in the current colour.
inline constexpr std::uint8_t yellow_on_red = 0x4E;
// Yellow on red reversed: as a background, yellow keeps only its low three bits (brown).
inline constexpr std::uint8_t red_on_brown = 0x64;
inline constexpr std::uint8_t light_red_on_red = 0x4C;
inline constexpr std::uint8_t yellow_on_blue = 0x1E;

}  // namespace attributes
