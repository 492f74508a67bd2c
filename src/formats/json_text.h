// JSON values as RFC 8259 writes them.
#pragma once

#include <string_view>

#include "formats/text_out.h"

// A string in quotes, made safe (put_safe_text), with the quote and the backslash escaped: with
// no control character left, it is always valid JSON.
void write_json_string(TextOut& out, std::string_view text);
// The number as TextOut::put_number writes it; null for an infinity or NaN, which JSON cannot
// express.
void write_json_number(TextOut& out, double value);
