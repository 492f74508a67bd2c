#pragma once
// What a later segment of a line gives and what it inherits from the first: the fluid and its
// inlet state are the first segment's, the pipe, its fittings and its elevation its own.
#include "cases/case_file.h"
#include "line/line_options.h"
#include "line/stored_line.h"
#include "text.h"

// Whether a later segment inherits the column: the fluid screen's inputs, the gas's Z and the
// pump's efficiency. Its cell stays empty, in its input and in its output row.
bool inherited_by_segment(const InputColumn& column);

// The segment'th row (0-based) taken as its pass starts: its own cells, and for a later segment
// the first segment's in the columns it inherits, as the line keeps them taken; the run's
// methods over the job's. Returns the refusal of a cell, empty when all were taken.
Text take_segment(const StoredLine& line, const CaseHeader& header, int segment,
                  const LineOptions& options, CaseUnits& units);

// The refusal of a later segment's row that gives a cell it inherits, or a first segment's that
// gives a reducer; empty when it gives none.
Text segment_cells_refusal(const CaseRow& row, int segment, UnitSystem system);

// The included angle of the reducer before a segment, from its cell: a sudden one when empty.
// False when the cell is no angle above 0 and at most 180 degrees.
bool reducer_angle_of(std::string_view cell, double& angle_deg);
Text reducer_angle_refusal(int segment);
