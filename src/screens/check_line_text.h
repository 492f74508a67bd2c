#pragma once
// The text of the checks' line, as row 24 of the results screen shows it and the case outputs'
// check column writes it, with its figures in the units of a system.
#include "job.h"
#include "model/check_rules.h"
#include "model/checks.h"
#include "model/results_figures.h"
#include "model/si_units.h"
#include "text.h"

// Empty when no line applies.
Text check_line_text(const CheckResults& checks, const JobVariables& pass,
                     const ResultsFigures& figures, UnitSystem system = UnitSystem::us);
// A figure of a line as the line writes it, with its unit: "85.3 PSIA", "0.0150".
Text check_figure_text(const CheckFigure& figure, double us_value, UnitSystem system);
// A figure of a refusal, with one decimal at most and its unit: "133.3 FT", "900 KPA".
Text message_figure(Quantity quantity, double us_value, UnitSystem system);
// A pressure as the line writes it, with one decimal and its unit: "85.3 PSIA".
Text check_line_pressure(double psia, UnitSystem system = UnitSystem::us);
