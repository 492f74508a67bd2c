#pragma once
// Where the value of an input on a calculation sheet came from: the case's cell, the default of
// an empty cell, or a derivation (the pipe table, the steam tables, the gas law, another input).
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_file.h"
#include "cases/case_units.h"

enum class InputSource { given, not_given, default_value, derived };

struct InputMark {
  InputSource source;
  std::string_view derivation;  // how a derived value was found
};

// For a pass whose results stand in the job variables, of the case whose cells are given in the
// row's units.
InputMark input_mark(const InputColumn& column, const CellsByColumn& cells,
                     const CaseUnits& units = {});
