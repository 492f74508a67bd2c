#pragma once
// The typed field entry points every input screen uses: exit keys, then width, column, row, then
// the variable, then exit_key, then any extra argument. Each returns what the keys did to the
// value.
#include <cstdint>
#include <string_view>

#include "entry/field_editor.h"
#include "text.h"

FieldChange enter_real(std::string_view exit_keys, int width, int column, int row, double& value,
                       Text& exit_key);
FieldChange enter_integer(std::string_view exit_keys, int width, int column, int row,
                          std::int16_t& value, Text& exit_key);
FieldChange enter_text(std::string_view exit_keys, int width, int column, int row, Text& field_text,
                       Text& exit_key, bool digits_only);
FieldChange enter_choice(std::string_view exit_keys, int column, int row, Text& field_text,
                         Text& exit_key, std::string_view choices);
