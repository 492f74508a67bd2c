#pragma once
// The options of `kalvor report` and its help.
#include <string>

#include "report/report_run.h"

namespace CLI {
class App;
}  // namespace CLI

void add_report_options(CLI::App& report, ReportOptions& options);
// The limits given, in US units; the usage error when they cannot be taken (see take_limits).
std::string take_report_limits(const CLI::App& report, ReportOptions& options);
// The limits' help in the units asked for.
void show_report_help_in(CLI::App& report, UnitSystem system);
