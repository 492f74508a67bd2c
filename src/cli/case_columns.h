#pragma once
// The columns of a case: the inputs a batch row may give, each bound to the job variable its
// screen field stores, and the columns every output row writes after them.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "job.h"

// The inputs that have no screen: they extend the friction loss to a pump's duty.
struct BatchOnlyInputs {
  double elevation_change_ft = 0;  // outlet minus inlet
  double pump_efficiency = 0;      // a fraction; 0 when not given
};

enum class ColumnKind {
  text,             // an identification text, capitalised as its field stores it
  number_text,      // a number its screen field keeps as typed text
  real,             // a number its screen field stores as a value
  count,            // a whole number 0 to 32767
  choice,           // one of the screen's one-character choices, or its name
  elevation,        // batch only
  pump_efficiency,  // batch only
};

// A choice as its screen field stores it and its name.
struct ChoiceName {
  std::string_view choice;
  std::string_view name;
};

struct InputColumn {
  std::string_view name;
  ColumnKind kind;
  std::string_view unit;                  // for the column list
  std::string_view default_text;          // what an empty cell gets, for the column list
  Text JobVariables::*text = nullptr;     // text, number_text and choice columns
  double JobVariables::*value = nullptr;  // number_text and real: the value the pass used
  std::int16_t JobVariables::*count = nullptr;
  int width = 0;  // the screen field's, for text and number_text
  std::span<const ChoiceName> choices = {};
};

constexpr std::size_t input_column_count = 36;
std::span<const InputColumn, input_column_count> input_columns();
// The columns written after the inputs, the results and then status and message.
std::span<const std::string_view> result_column_names();
// The input column of a header name; null when there is none.
const InputColumn* input_column_named(std::string_view name);
// The name written for a stored choice; empty for an empty or unknown choice.
std::string_view name_of_choice(const InputColumn& column, const Text& choice);
