// The program's arguments, read into what main needs to know.
#pragma once

#include <cstdio>
#include <string>

#include "batch/batch_command.h"
#include "formats/exit_status.h"
#include "line/line_options.h"
#include "model/si_units.h"
#include "record/record_command.h"
#include "report/report_run.h"
#include "sizing/size_options.h"
#include "solve/solve_options.h"

struct CommandLine {
  enum class Action {
    interactive,  // the full-screen program, with a record when record.file is not empty
    batch,        // a batch run of batch_input ("-" for standard input)
    size,         // a sizing run of batch_input, as size_options ask
    report,       // a calculation sheet of the cases in batch_input
    line,         // the lines of batch_input, segment by segment, as line_options ask
    solve,        // the cases or lines of batch_input solved as solve_options ask
    exit,         // the help, the version or a usage error is written: exit with exit_status
  };
  Action action = Action::interactive;
  RecordOptions record;
  BatchOptions batch;
  std::string batch_input = "-";      // the case file of a batch, a sizing run or a report
  UnitSystem units = UnitSystem::us;  // of a command's columns, or of the record's
  SizeOptions size_options;
  LineOptions line_options;
  SolveOptions solve_options;
  ReportOptions report;
  int exit_status = 0;
};

// Reads the arguments. The help and the version go to out, usage errors to err; a help or
// version that cannot be written is reported on err with exit_write_failed. A help option wins
// over any usage error. A sizing run is a table by default when out is a terminal, CSV otherwise.
CommandLine read_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
