#pragma once
// The refusal of an input the calculation cannot use: a beep, a window naming what is wrong, a
// key, and the pass starts again at the screen where the input can be mended.
#include <string_view>

#include "services/restart.h"
#include "text.h"

[[noreturn]] void refuse_input(std::string_view message, PassStep resume_at);

// The numbers of typed texts. A text can spell a number too large for a double (1E999): such a
// number is taken as not given (0), and once all are converted the first of them is refused by
// its field's name.
class TypedNumbers {
 public:
  double convert(const Text& text, std::string_view field_name);
  void refuse_unusable(PassStep resume_at) const;

 private:
  std::string_view first_unusable_;
};
