#pragma once
// A batch run: cases as CSV rows, one output row each, computed as a freshly started program
// computes the case typed on its screens.
#include <cstdio>
#include <string_view>

#include "cases/case_file.h"
#include "cases/row_format.h"
#include "cases/row_plan.h"

// Reads the header and the rows from in and writes the output rows to out as they are computed;
// what makes the input unusable goes to errors as "NAME:LINE: what is wrong", after the rows
// before it. The first write to out that fails ends the run, told on errors. Input from a
// terminal is announced on errors first. A CSV output starts with its header line unless header
// leaves it out. The columns are those of the unit system; a row without method cells follows the
// methods given. Returns the exit status: exit_all_computed, exit_some_refused or exit_bad_input
// (also for output that cannot be written).
int run_batch(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              BatchFormat format, BatchHeader header = BatchHeader::written,
              UnitSystem system = UnitSystem::us, CalculationMethods methods = {});
// The same for a file named by path, or standard input for "-".
int run_batch_file(std::string_view path, std::FILE* out, std::FILE* errors, BatchFormat format,
                   BatchHeader header = BatchHeader::written, UnitSystem system = UnitSystem::us,
                   CalculationMethods methods = {});
