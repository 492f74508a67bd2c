#pragma once
// One cell of a case row into the job variable of its column, stored as the screen field would
// have stored what was typed into it.
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "text.h"

// An empty cell leaves the variable as a fresh program has it. Returns the refusal reason, which
// names the column; empty when the cell was taken. Under SI the cell is in the column's SI unit
// and the job takes its US value, but for the flow, which waits for its unit: a flow unit's cell
// sets the units' si_flow.
Text take_cell(const InputColumn& column, std::string_view cell, CaseUnits& units);
// A cell of a row in US units.
Text take_cell(const InputColumn& column, std::string_view cell);
// After the row's last cell: under SI, the flow as given in its unit to the job's US unit.
void take_row_flow(const CaseUnits& units);
// The US value the job takes for a number a cell of the column gives in the row's units, a flow
// once its unit is known.
double us_value_of(const InputColumn& column, double cell_value, const CaseUnits& units);

// The number a cell gives as take_cell reads it, its blanks trimmed; false for a cell that gives
// none (empty, not a number or out of range).
bool number_of_cell(std::string_view cell, double& value);
