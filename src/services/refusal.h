#pragma once
// The refusal of an input the calculation cannot use: a beep, a window naming what is wrong, a
// key, and the pass starts again at the screen where the input can be mended.
#include <initializer_list>
#include <string_view>

#include "services/restart.h"

[[noreturn]] void refuse_input(std::string_view message, PassStep resume_at);

// A number converted from a typed text, with the field's name as the refusal message says it.
struct TypedNumber {
  double& value;
  std::string_view field_name;
};

// A typed text can spell a number too large for a double (1E999). Such values are taken as not
// given (0), and the first of them is refused by name.
void refuse_unusable_numbers(std::initializer_list<TypedNumber> numbers, PassStep resume_at);
