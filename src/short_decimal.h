#pragma once
// The value of a short plain decimal without a general conversion: most cells of a case file are
// such, and a general conversion costs a hundred instructions for a "0".
#include <string_view>

// For a text of an optional minus, at most 15 digits and at most one point between digits
// ("-12", "0.00015"), its value correctly rounded, as from_chars reads it; false for any other
// text, which a general conversion must read.
bool short_decimal_value(std::string_view text, double& value);
