#pragma once
// The typed marks of a screen's fields: a value the program supplied is shown like a typed one
// but supplied again on every pass, from what was typed.
#include <span>

#include "fields/screen_field.h"
#include "fluid_derivation.h"

// The values of the fields whose typed mark is clear back to "not given": 0 or empty.
void forget_supplied_values(std::span<const ScreenField> fields);
// A mark stays set only while the completion took the field's value as typed: a typed value it
// replaced (a 0, a steam temperature below saturation) is supplied from then on.
void keep_marks_of_typed_values(std::span<const ScreenField> fields, const FluidDerivation& from);
