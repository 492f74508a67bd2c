#pragma once
// What the program does with its arguments: the help or the version, a batch run, a sizing run,
// or the interactive program, with its record when --record FILE is given.
#include "calculation_methods.h"

// Returns the exit status. run_interactive takes the terminal, runs the program with the methods
// given and returns its exit status. Before it is called, standard input and output must be a
// terminal of a usable type and the record file, if any, must open: otherwise the start is refused
// with exit status 2, the terminal untouched and, when the terminal is refused, no record file
// opened.
int run_command(int argc, const char* const* argv, int (*run_interactive)(CalculationMethods));
