#pragma once
// The fields of the piping system definition screen.
#include <array>

#include "fields/screen_field.h"
#include "model/fitting_kinds.h"

// The pipe's fields, then the counts of the fitting kinds in their order, then the other
// fitting's K.
constexpr int pipe_field_count = 4;
constexpr int piping_field_count = pipe_field_count + screen_fitting_kind_count + 1;

extern const std::array<ScreenField, piping_field_count> piping_fields;
