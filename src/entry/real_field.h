#pragma once
// The calculator-style editing of a real field: integer digits enter just left of a fixed point,
// "." moves into the two decimals.
#include <string_view>

#include "entry/field_cells.h"
#include "entry/field_editor.h"
#include "text.h"

// Edits value in the field colours until an exit key; the colour is then set back to normal and
// the field shows the value's final form. Delete empties the digits, as for a value of 0.
FieldChange edit_real_field(std::string_view exit_keys, const FieldCells& field, double& value,
                            Text& exit_key);
