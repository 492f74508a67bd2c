#pragma once
// The cost chart of a case in an economic sizing: the yearly capital, energy and total cost at
// every size, on a scale of decades, with the size that costs least marked.
#include "report/report_size_chart.h"

void write_cost_chart(TextOut& out, const SizeChart& chart, UnitSystem system = UnitSystem::us);

// The style of the cost chart's lines, which only a sheet of an economic sizing needs.
extern const std::string_view cost_chart_style;
