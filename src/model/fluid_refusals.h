#pragma once
// The fluid definitions the calculation has no value for, once the defaults are applied.
#include <string_view>

// The message that names what is missing or unusable; empty when the fluid can be computed.
std::string_view unusable_fluid_reason();
