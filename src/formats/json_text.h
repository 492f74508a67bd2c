// JSON values as RFC 8259 writes them.
#pragma once

#include <string_view>

#include "formats/text_out.h"

// A string in quotes, with the quote, the backslash and the control characters escaped. Other
// UTF-8 characters pass unchanged, and bytes that are not UTF-8 become U+FFFD
// (TextOut::put_utf8), so that the string is always valid JSON.
void write_json_string(TextOut& out, std::string_view text);
// The number as TextOut::put_number writes it; null for an infinity or NaN, which JSON cannot
// express.
void write_json_number(TextOut& out, double value);
