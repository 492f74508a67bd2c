#pragma once
// The options of an economic sizing, which `kalvor size` and `kalvor report` share, and their
// usage errors.
#include <string>

#include "sizing/size_options.h"

namespace CLI {
class App;
}  // namespace CLI

// How an economic sizing costs its sizes, for the help, in a unit system.
std::string economic_notes_text(UnitSystem system);
void add_economic_options(CLI::App& command, EconomicOptions& options);
// The options taken after they are read, in the units of the run, the cost file read too; the
// usage error when they cannot be, empty when they are taken or not asked for.
std::string take_economic_options(const CLI::App& command, UnitSystem units,
                                  EconomicOptions& options);
