// CSV cells as RFC 4180 writes them.
#pragma once

#include <cmath>
#include <string_view>

#include "formats/text_out.h"

// The text made safe (put_safe_text), in quotes with its quotes doubled when it holds a comma or
// a quote.
void write_csv_cell(TextOut& out, std::string_view text);
// The number as TextOut::put_number writes it; an empty cell for an infinity or NaN.
inline void write_csv_number(TextOut& out, double value) {
  if (std::isfinite(value)) out.put_number(value);
}
