#pragma once
// The numbers of the texts typed on the piping, fluid and manual pipe screens. A text can spell a
// number too large for a double (1E999): such a value is taken as not given (0), and the first of
// them is named in the refusal.
#include <initializer_list>
#include <string_view>

#include "text.h"

struct TypedNumber {
  const Text& text;
  double& value;
  std::string_view field_name;  // as the refusal message names it
};

// Converts every text by number_value. The refusal reason "<FIELD> IS NOT A USABLE NUMBER" names
// the first whose value is not finite; empty when all are usable.
Text convert_typed_numbers(std::initializer_list<TypedNumber> numbers);

// The piping screen's size and roughness texts.
Text convert_piping_texts();
// The fluid screen's viscosity, specific gravity and density texts.
Text convert_fluid_texts();
