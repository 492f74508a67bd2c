#pragma once
// The options of `kalvor size` and its help.
#include <string>

#include "sizing/size_options.h"

namespace CLI {
class App;
}  // namespace CLI

// The format keeps the default it has.
void add_size_options(CLI::App& size, SizeOptions& options);
// The limits given, in US units; the usage error when they cannot be taken (see take_limits).
std::string take_size_limits(const CLI::App& size, SizeOptions& options);
// The help's notes, columns and limits, in the units asked for.
void show_size_help_in(CLI::App& size, UnitSystem system);
