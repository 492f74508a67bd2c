#pragma once
// The conversions between numbers and texts that every screen and the built-in data use. The
// formats work on the value's shortest round-trip decimal form (at most 16 significant digits),
// never on its binary digits.
#include <string_view>

#include "decimal_digits.h"
#include "text.h"

// The digits both formats work on: the shortest decimal that reads back as the value (a typed 8.3
// shows as 8.3), rounded on its digits to 16 significant digits when it has 17 (0.1 + 0.2 shows
// as .3).
DecimalDigits shown_digits(double finite_value);

// A blank (or "-"), the digits of up to 16 significant decimal digits without leading or
// trailing zeros, and a blank: " 40 ", " .75 ", "-3 ". More than 17 digits before the point or
// 16 after it give the exponent form " 1.5E+20 ". Not-a-number and infinities give " NAN ",
// " INF " and "-INF ".
Text free_format(double value);
// The free format in at most max_width characters, its trailing blank left out, and at most
// max_digits significant digits: the most digits that fit, rounded with halves away from zero. A
// value whose digits before the point cannot fit is "%" and its free format, cut at max_width.
Text free_format_within(double value, int max_width, int max_digits = 16);
// The value in a fixed-width numeric template such as "####.##", rounded to its decimals with
// halves away from zero; "%" and the free format without its leading blank when it does not fit
// (also for a value that is not finite).
Text template_format(double value, std::string_view numeric_template);
