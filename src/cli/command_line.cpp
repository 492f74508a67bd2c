#include "cli/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "driver/program.h"
#include "formats/command_options.h"
#include "formats/message_text.h"
#include "formats/write_failure.h"
#include "line/line_command.h"
#include "report/report_command.h"
#include "sizing/size_command.h"
#include "solve/solve_command.h"

namespace {

constexpr const char* program_description =
    "Friction loss of a liquid, gas or steam in a run of pipe with valves and fittings.\n"
    "Without a command it runs full screen in a terminal of at least 80 x 25. F1 shows help,\n"
    "F10 asks whether to quit (Alt+1 and Alt+0 do the same where the terminal keeps F1 or F10),\n"
    "and F5 on the results screen shows the pass at every pipe size of its schedule.";

// Writes the whole text and flushes it; false, with errno set, when that fails.
bool write_all(std::FILE* to, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), to) == text.size();
  if (std::fflush(to) == 0 && written) return true;
  if (errno == 0) errno = EIO;
  return false;
}

CommandLine exit_with(int status) {
  CommandLine exit_now;
  exit_now.action = CommandLine::Action::exit;
  exit_now.exit_status = status;
  return exit_now;
}

CommandLine write_or_fail(std::string_view text, std::FILE* out, std::FILE* err) {
  if (write_all(out, text)) return exit_with(0);
  report_write_failure(err, errno);
  return exit_with(exit_write_failed);
}

// Arguments are shown as every message shows outside texts.
CommandLine usage_error(std::string_view what, std::FILE* err) {
  std::fprintf(err, "kalvor: %s\nRun 'kalvor --help' for more information.\n",
               shown_in_message(what).c_str());
  return exit_with(exit_usage_error);
}

// CLI11's words for an option given more than once, "--format: At Most 1 required but received
// 2", as "--format given twice".
std::string usage_text(const CLI::ParseError& error) {
  const std::string what = error.what();
  constexpr std::string_view repeated = ": At Most 1 required but received ";
  const std::size_t at = what.find(repeated);
  if (at == std::string::npos) return what;
  const std::string times = what.substr(at + repeated.size());
  return what.substr(0, at) + " given " + (times == "2" ? "twice" : times + " times");
}

// The options of the program and its commands that take a value.
std::vector<const CLI::Option*> valued_options(const CLI::App& app) {
  std::vector<const CLI::Option*> valued;
  const auto add = [&](const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
      if (option->nonpositional() && option->get_type_size() > 0) valued.push_back(option);
  };
  add(app);
  for (const CLI::App* command : app.get_subcommands({})) add(*command);
  return valued;
}

// CLI11 reads "--format=" as "--format" and takes the next argument for its value; so an empty
// value after the "=" of an option that takes one becomes an empty argument of its own. The
// arguments come back reversed, as CLI11's parse takes them.
std::vector<std::string> arguments_to_parse(int argc, const char* const* argv,
                                            const std::vector<const CLI::Option*>& valued) {
  std::vector<std::string> arguments;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    options_ended = options_ended || argument == "--";
    const bool empty_value = !options_ended && std::ranges::any_of(valued, [&](const auto* option) {
      return argument == option->get_name() + "=";
    });
    if (empty_value) {
      arguments.push_back(argument.substr(0, argument.size() - 1));
      arguments.emplace_back();
    } else {
      arguments.push_back(argument);
    }
  }
  std::ranges::reverse(arguments);
  return arguments;
}

bool help_asked(const CLI::App& app) {
  return app.get_help_ptr()->count() > 0 ||
         std::ranges::any_of(app.get_subcommands({}), [](const CLI::App* command) {
           return command->get_help_ptr()->count() > 0;
         });
}

// A command's units are its own --units, else the program's.
UnitSystem units_of(const CLI::App& command, UnitSystem own, UnitSystem program) {
  return command.get_option("--units")->count() > 0 ? own : program;
}

// The commands of lines: line and solve.
struct LineCommands {
  const CLI::App& line;
  const CLI::App& solve;
  double outlet_pressure;  // as given
};

// The line commands' options after parsing: the target in US units, usage errors.
// A line's methods are its own options', else those given before the command.
void take_program_methods(LineOptions& options, CalculationMethods program) {
  if (!options.friction && program.friction != FrictionMethod{})
    options.friction = program.friction;
  if (!options.fittings && program.fittings != FittingsMethod{})
    options.fittings = program.fittings;
}

std::string take_line_command(CommandLine& line, const LineCommands& lines,
                              UnitSystem program_units) {
  take_program_methods(line.line_options, line.record.methods);
  take_program_methods(line.solve_options.line, line.record.methods);
  const bool recorded = !line.record.file.empty();
  if (lines.line.parsed()) {
    if (recorded) return "--record is not for lines";
    line.units = line.line_options.units =
        units_of(lines.line, line.line_options.units, program_units);
    line.action = CommandLine::Action::line;
    return {};
  }
  if (recorded) return "--record is not for solving";
  line.units = line.solve_options.line.units =
      units_of(lines.solve, line.solve_options.line.units, program_units);
  take_solve_target(line.solve_options, lines.outlet_pressure);
  line.action = CommandLine::Action::solve;
  return {};
}

// The commands' options after parsing: limits in US units, usage errors.
std::string take_command(CommandLine& line, const CLI::App& batch, const CLI::App& size,
                         const CLI::App& report, const LineCommands& lines) {
  const UnitSystem program_units = line.record.units;
  const CalculationMethods program_methods = line.record.methods;
  if (lines.line.parsed() || lines.solve.parsed())
    return take_line_command(line, lines, program_units);
  if (!batch.parsed() && !size.parsed() && !report.parsed()) {
    line.units = program_units;
    return {};
  }
  const bool recorded = !line.record.file.empty();
  if (batch.parsed()) {
    if (recorded) return "--record is not for batch runs";
    line.units = line.batch.units = units_of(batch, line.batch.units, program_units);
    line.batch.methods = methods_of(batch, line.batch.methods, program_methods);
    line.action = CommandLine::Action::batch;
  } else if (size.parsed()) {
    if (recorded) return "--record is not for sizing runs";
    line.units = line.size_options.units = units_of(size, line.size_options.units, program_units);
    line.size_options.methods = methods_of(size, line.size_options.methods, program_methods);
    line.action = CommandLine::Action::size;
    return take_size_limits(size, line.size_options);
  } else {
    if (recorded) return "--record is not for reports";
    line.units = line.report.units = units_of(report, line.report.units, program_units);
    line.report.methods = methods_of(report, line.report.methods, program_methods);
    line.action = CommandLine::Action::report;
    return take_report_limits(report, line.report);
  }
  return {};
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  CommandLine line;
  CLI::App app(program_description, "kalvor");
  // A plain flag rather than CLI11's version flag, which shows the version before the rest of
  // the arguments are read, and so takes any of them.
  bool version = false;
  app.add_flag("--version", version, "Show the version");
  add_record_options(app, line.record);
  app.footer(
      "'kalvor batch --help' lists the batch columns, 'kalvor size --help' the sizing's. See "
      "kalvor(1).");
  // The program's options after a command reach the program, which refuses --record there.
  CLI::App* batch = app.add_subcommand("batch", "Compute a CSV file of cases, one per row");
  batch->fallthrough();
  add_batch_options(*batch, line.batch);
  add_case_file_argument(*batch, line.batch_input);
  CLI::App* size = app.add_subcommand(
      "size", "Compute each case of a CSV file at every pipe size of a schedule");
  size->fallthrough();
  line.size_options.format = isatty(fileno(out)) ? SizeFormat::table : SizeFormat::csv;
  add_size_options(*size, line.size_options);
  add_case_file_argument(*size, line.batch_input);
  CLI::App* report = app.add_subcommand("report", "Write a calculation sheet of the cases as HTML");
  report->fallthrough();
  add_report_options(*report, line.report);
  add_case_file_argument(*report, line.batch_input);
  CLI::App* line_command =
      app.add_subcommand("line", "Compute lines of several segments, segment by segment");
  line_command->fallthrough();
  line.line_options.format = isatty(fileno(out)) ? LineFormat::table : LineFormat::csv;
  add_line_options(*line_command, line.line_options);
  add_case_file_argument(*line_command, line.batch_input);
  CLI::App* solve = app.add_subcommand(
      "solve", "Find the flow or the inlet pressure that gives an outlet pressure");
  solve->fallthrough();
  line.solve_options.line.format = line.line_options.format;
  double outlet_pressure = 0;
  add_solve_options(*solve, line.solve_options, outlet_pressure);
  add_case_file_argument(*solve, line.batch_input);
  app.require_subcommand(0, 1);
  // The columns, notes and limits of the help are those of the units asked for.
  const auto help = [&] {
    const UnitSystem system =
        units_of(*batch, line.batch.units,
                 units_of(*size, line.size_options.units,
                          units_of(*report, line.report.units,
                                   units_of(*line_command, line.line_options.units,
                                            units_of(*solve, line.solve_options.line.units,
                                                     line.record.units)))));
    show_batch_help_in(*batch, system);
    show_size_help_in(*size, system);
    show_report_help_in(*report, system);
    show_line_help_in(*line_command, system);
    show_solve_help_in(*solve, system);
    return write_or_fail(app.help(), out, err);
  };

  try {
    app.parse(arguments_to_parse(argc, argv, valued_options(app)));
  } catch (const CLI::CallForHelp&) {
    return help();
  } catch (const CLI::ParseError& error) {
    // CLI11 checks the values before it looks for the help.
    if (help_asked(app)) return help();
    return usage_error(usage_text(error), err);
  }
  if (version) {
    if (argc > 2) return usage_error("--version takes no other arguments", err);
    return write_or_fail(std::string("kalvor ") + program_version + "\n", out, err);
  }
  if (app.get_option("--record")->count() > 0 && line.record.file.empty())
    return usage_error("--record needs a file name", err);
  const bool command = batch->parsed() || size->parsed() || report->parsed() ||
                       line_command->parsed() || solve->parsed();
  if (app.get_option("--units")->count() > 0 && line.record.file.empty() && !command)
    return usage_error("--units is for --record and the commands; the screens are in US units",
                       err);
  const std::string refused =
      take_command(line, *batch, *size, *report, {*line_command, *solve, outlet_pressure});
  if (!refused.empty()) return usage_error(refused, err);
  return line;
}
