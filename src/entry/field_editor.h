#pragma once
// The editor of one field on a full-screen form: real fields calculator-style with a fixed point
// and two decimals, text-kind fields ("I", "N", "C") left-aligned.
#include <cstdint>
#include <string_view>

#include "text.h"

void edit_field(std::string_view exit_keys, int width, int column, int row,
                std::string_view field_template, std::string_view field_kind, Text& field_text,
                double& real_value, std::int16_t& integer_value, Text& exit_key);
