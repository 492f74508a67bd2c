#pragma once
// A finite double as decimal digits, the one form in which the screens and the command line
// write numbers: its shortest decimal, taken apart, and the roundings made on it. The screens
// round these digits, so that 2.675 rounds like the 2.675 the user sees, not like the binary
// value just below it; the command line rounds the value itself to 15 digits.

struct DecimalDigits {
  static constexpr int most_digits = 17;  // the most that the shortest decimal of a double has
  bool negative = false;
  int count = 0;                  // significant digits; 0 for zero, no trailing zeros
  char digits[most_digits] = {};  // '0' to '9', the first one not '0'
  int exponent = 0;               // the value is digits[0].digits[1]... x 10^exponent
};

// The shortest decimal that reads back as the same double; of several, the nearest (what
// std::to_chars writes). Negative zero gives the digits of zero, unsigned.
DecimalDigits shortest_digits(double finite_value);
// Rounds to at most kept significant digits, halves away from zero; 0 keeps none, rounding to a
// unit of the place before the first digit.
void round_to_digits(DecimalDigits& number, int kept);
// Rounds to the given number of decimals (0 or more), halves away from zero.
void round_to_decimals(DecimalDigits& number, int decimals);
// The digit worth 10^power in number ('0' outside its significant digits).
char digit_at_power(const DecimalDigits& number, int power);

// The command line's numbers: the value rounded to 15 significant digits (on its exact binary
// value, halves away from zero), in the fewest digits that read back as the double nearest that
// rounding. So 1.6099999999999999 gives 1.61; a value whose shortest decimal has at most 15
// digits keeps it. A rounding beyond the largest double is cut instead: 1.79769313486231e308.
DecimalDigits readable_digits(double finite_value);
// The double those digits read back as: the value as the command line writes it.
double readable_value(double finite_value);
