#include "cli/commands.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "batch/batch_run.h"
#include "cli/command_line.h"
#include "line/line_run.h"
#include "platform/platform.h"
#include "record/record.h"
#include "report/report_run.h"
#include "sizing/size_run.h"
#include "solve/solve_run.h"

int run_command(int argc, const char* const* argv, int (*run_interactive)(CalculationMethods)) {
  const CommandLine command = read_command_line(argc, argv, stdout, stderr);
  switch (command.action) {
    case CommandLine::Action::exit:
      return command.exit_status;
    case CommandLine::Action::batch:
      return run_batch_file(command.batch_input, stdout, stderr, command.batch.format,
                            command.batch.header, command.units, command.batch.methods);
    case CommandLine::Action::size:
      return run_size_file(command.batch_input, stdout, stderr, command.size_options);
    case CommandLine::Action::report:
      return run_report_file(command.batch_input, stdout, stderr, command.report);
    case CommandLine::Action::line:
      return run_line_file(command.batch_input, stdout, stderr, command.line_options);
    case CommandLine::Action::solve:
      return run_solve_file(command.batch_input, stdout, stderr, command.solve_options);
    case CommandLine::Action::interactive:
      break;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("kalvor: standard input and output must be a terminal\n", stderr);
    return exit_usage_error;
  }
  // Before the record, so that a refused terminal leaves no record file behind.
  if (!platform_terminal_usable()) return exit_usage_error;
  if (command.record.file.empty()) return run_interactive(command.record.methods);
  const std::string refusal =
      start_record(command.record.file, command.units, command.record.methods);
  if (!refusal.empty()) {
    std::fprintf(stderr, "kalvor: %s\n", refusal.c_str());
    return exit_usage_error;
  }
  const int status = run_interactive(command.record.methods);
  stop_record();
  return status;
}
