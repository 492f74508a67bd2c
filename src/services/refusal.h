#pragma once
// The refusal of an input the calculation cannot use: a beep, a window naming what is wrong, a
// key, and the pass starts again at the screen where the input can be mended.
#include <string_view>

#include "services/restart.h"

[[noreturn]] void refuse_input(std::string_view message, PassStep resume_at);
