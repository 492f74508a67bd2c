#include "record/record_command.h"

#include "formats/command_options.h"

void add_record_options(CLI::App& program, RecordOptions& options) {
  program.add_option("--record", options.file, "Append a row to FILE at every results screen")
      ->type_name("FILE");
  add_units_option(program, options.units,
                   "The record's columns in US customary or SI units (default us)");
  add_method_options(program, options.methods);
}
