#pragma once
// The options of `kalvor line` and of the commands that compute lines, and its help.
#include "line/line_options.h"

namespace CLI {
class App;
}  // namespace CLI

// --format, --friction, --fittings and --units, which every run of lines takes, solve's too; the
// format keeps the default it has.
void add_line_run_options(CLI::App& command, LineOptions& options);
// Those and --operating-point. A solve finds its own flow, so it has no operating point.
void add_line_options(CLI::App& command, LineOptions& options);
// The help's notes and columns, in the units asked for.
void show_line_help_in(CLI::App& line, UnitSystem system);
