#pragma once
// The conversions between numbers and texts that every screen and the built-in data use.
#include <string_view>

#include "text.h"

// A blank (or "-"), the digits of up to 16 significant decimal digits without leading or
// trailing zeros, and a blank; the exponent form for very large or small magnitudes.
Text free_format(double value);
// The value in a fixed-width numeric template such as "####.##"; "%" and the free format when it
// does not fit.
Text template_format(double value, std::string_view numeric_template);
// The number a text begins with (after blanks, tabs and line feeds); 0 when there is none.
double number_value(std::string_view text);
