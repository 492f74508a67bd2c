#pragma once
// UTF-8 from outside the program as the screen's code page 437 shows it.
#include <cstdint>
#include <string>
#include <string_view>

// The code page 437 code of a printable character; printable ASCII is its own code.
bool screen_code_of(char32_t code_point, std::uint8_t& code);

// A text for a window: as a message shows it (control characters and bytes that are not UTF-8
// as \xHH), each character in its code page 437 code, and '?' for one the code page lacks.
std::string screen_bytes_of(std::string_view utf8);
