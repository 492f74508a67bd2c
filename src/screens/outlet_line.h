#pragma once
// Row 24 of the results screen when no check line applies: the outlet pressure, whenever the pass
// knows it. It is information, not a check: no output's check column or status writes it.
#include "model/results_figures.h"
#include "text.h"

// "OUTLET PRESSURE 85.3 PSIA", with " (ISOTHERMAL)" for gas and steam; empty when the pass knows
// no outlet pressure (a liquid whose inlet pressure is not stated, a choked line).
Text outlet_line_text(const ResultsFigures& figures);
// Written straight into the cells in the screen's colours, so the text cursor and the current
// colour stay as they were.
void write_outlet_line(const ResultsFigures& figures);
