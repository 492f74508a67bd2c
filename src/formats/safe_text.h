#pragma once
// The one rule by which every output of every command shows a text cell from outside the program:
// what a terminal, an editor or a browser would act on, or show as other than it is, becomes
// U+FFFD. That is each control character (C0, DEL and C1; a line break too, since cells are one
// line), each run of bytes that form no UTF-8 character (see next_code_point), the line and
// paragraph separators U+2028 and U+2029, and the bidirectional controls U+202A-U+202E and
// U+2066-U+2069, which would reorder the text after them.
#include <string>
#include <string_view>

#include "formats/text_out.h"

void put_safe_text(TextOut& out, std::string_view text);
// The same as a string, for outputs that lay cells out before writing them.
std::string safe_text(std::string_view text);
