#pragma once
// The pieces of a calculation sheet's HTML: case texts escaped so that no text can become markup,
// and numbers as a reader reads them and as a picture places them.
#include <string_view>

#include "formats/text_out.h"

// The text with the five characters that markup gives a meaning (& < > " ') written as character
// references; the same escaping serves element content and quoted attribute values. The text is
// made safe first, as in every output (put_safe_text).
void write_html_text(TextOut& out, std::string_view text);

// A finite value to six significant digits, as a table shows it: plainly below 10^15, without
// trailing zeros ("0.00015", "152993", "9.56051"); "-" for a value not finite.
void write_display_number(TextOut& out, double value);
// The same as an axis's value, narrow enough to keep clear of the axis's title: from 10^6 with an
// exponent ("1e+07", "2.5e+06").
void write_tick_number(TextOut& out, double value);

// A finite value to four significant digits, as a reviewer reads a figure: plainly, with the
// zeros that carry its precision ("0.01988", "7239", "153000", "1.000"), with an exponent from
// 10^15 and where they would be over 48 characters ("2.889e+78", "1.235e-45"); "-" for a value not
// finite.
void write_significant(TextOut& out, double value);

// A figure as a table's cell: four significant digits, its full digits in its data-value and its
// tooltip; an em dash for a value not finite.
void write_figure_cell(TextOut& out, double value);

// A picture's coordinate with two decimals, a hundredth of a pixel: "12.5", "-3.07".
void write_coordinate(TextOut& out, double value);
