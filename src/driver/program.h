#pragma once
// The program's main line: start-up once, then the pass without end. Leaves only by ProgramEnd
// (the quit prompt's "x").
#include "calculation_methods.h"

inline constexpr const char* program_version = KALVOR_VERSION;  // the project's, from CMake
inline constexpr const char* program_date = "December 9, 1987";

[[noreturn]] void run_program(CalculationMethods methods = {});
