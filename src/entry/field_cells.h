#pragma once
// The run of cells one field covers on its screen row, and output that keeps to them.
#include <string_view>

#include "text.h"

struct FieldCells {
  int width;
  int column;  // of the first cell
  int row;
};

// Writes text at the cursor, placed first at col of the field's row; characters that would fall
// outside the field's cells are left out, so a value too wide for its field never spills over
// the screen around it. The cursor ends just right of the last character written.
void write_in_field(const FieldCells& field, int col, std::string_view text);
// Count blanks (count is at most a screen row).
Text blanks(int count);

// Blue on light grey: the field being edited.
void set_field_colour();