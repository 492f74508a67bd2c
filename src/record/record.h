#pragma once
// The record of the interactive passes (--record FILE): on every results screen, before its key
// wait, one row is appended to the file and flushed to the disk, with the local time first and
// then the columns of a batch row for the values the pass used and showed. A row that cannot be
// written is told, with the file's name, in a window over the results.
#include <string>
#include <string_view>

#include "calculation_methods.h"
#include "model/si_units.h"

// Opens the file for appending without writing to it (the header comes with the first row) and
// sets the results screen's recorder; the columns are those of the unit system, and a file
// written with other columns, those of the other system too, is refused. Returns why it could
// not; empty when the record has started.
// Appending with a method other than the default to a file with no column for it is refused too.
std::string start_record(std::string_view path, UnitSystem system = UnitSystem::us,
                         CalculationMethods methods = {});
// Closes the file and unsets the recorder.
void stop_record();
