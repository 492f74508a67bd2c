#include "cli/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "cases/column_help.h"
#include "driver/program.h"
#include "formats/write_failure.h"
#include "sizing/size_columns.h"

namespace {

constexpr const char* program_description =
    "Friction loss of a liquid, gas or steam in a run of pipe with valves and fittings.\n"
    "Without a command it runs full screen in a terminal of at least 80 x 25. F1 shows help,\n"
    "F10 asks whether to quit (Alt+1 and Alt+0 do the same where the terminal keeps F1 or F10),\n"
    "and F5 on the results screen shows the pass at every pipe size of its schedule.";

constexpr const char* batch_exit_statuses =
    "Exit status: 0 every row computed, 1 a row refused, 2 bad input, usage or\n"
    "output that cannot be written (the first write that fails ends the run).\n"
    "\n";

// A limit is a finite number above 0.
std::string above_zero(const std::string& text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end && std::isfinite(value) && value > 0) return {};
  return "a number above 0, not " + text;
}

// A schedule is a whole number, as the piping screen takes it.
std::string schedule_number(const std::string& text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end && value >= 1 && value <= 32767) return {};
  return "a whole number from 1 to 32767, not " + text;
}

constexpr const char* report_notes =
    "Writes one self-contained HTML document to standard output, to print or to hand\n"
    "in: a section per case with its inputs (defaults and derived values marked), its\n"
    "results and checks, its system curve at 0 to 150 % of its flow and its size\n"
    "chart, then the method. The cases are read as by batch (see 'kalvor batch\n"
    "--help'); a batch output or a record is read too, its results computed again.\n"
    "A refused case's section shows its inputs and the refusal.\n"
    "Exit status: 0 every case computed, 1 a case refused, 2 bad input or usage.\n";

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

std::string batch_footer(UnitSystem system) {
  return batch_notes_text(system) + choice_names_text(system) + batch_exit_statuses +
         ("Input columns:\n" + column_help_text(batch_column_help(system))) +
         "Output: every input column as the pass used it, then these; see kalvor(1).\n" +
         column_help_text(result_column_help(system));
}

// The units of a command's columns, or of the record's.
CLI::Option* add_units_option(CLI::App* command, std::string& units, const char* what) {
  return command->add_option("--units", units, what)
      ->type_name("us|si")
      ->check([](const std::string& name) {
        if (name.empty()) return std::string("us or si, not an empty value");
        return name == "us" || name == "si" ? "" : "us or si, not " + name;
      });
}

std::string size_footer(UnitSystem system) {
  return size_notes_text(system) +
         ("Output as CSV or JSON Lines, one row per case and size; the table shows\n"
          "them under a heading per case, the smallest size that meets the limits\n"
          "marked:\n" +
          column_help_text(size_column_help(system)));
}

// The velocity and loss limits of a command that sizes, as given in the units of its run.
struct LimitOptions {
  double velocity = 0;  // ft/s, or m/s under SI
  double loss_per_100_ft_psi = 0;
  double loss_per_100_m_kpa = 0;
  CLI::Option* velocity_option = nullptr;
  CLI::Option* loss_option = nullptr;     // US
  CLI::Option* loss_si_option = nullptr;  // SI
};

// The texts of the limits' help, the velocity's in either system.
struct LimitTexts {
  const char* velocity_us;
  const char* velocity_si;
  const char* loss_us;
  const char* loss_si;
};

void add_limit_options(CLI::App* command, LimitOptions& limits, const LimitTexts& texts) {
  limits.velocity_option = command->add_option("--max-velocity", limits.velocity, texts.velocity_us)
                               ->type_name("FT_S")
                               ->check(above_zero);
  limits.loss_option =
      command->add_option("--max-loss-per-100ft", limits.loss_per_100_ft_psi, texts.loss_us)
          ->type_name("PSI")
          ->check(above_zero);
  limits.loss_si_option =
      command->add_option("--max-loss-per-100m", limits.loss_per_100_m_kpa, texts.loss_si)
          ->type_name("KPA")
          ->check(above_zero);
}

// The velocity limit's help in the units asked for.
void show_limits_in(const LimitOptions& limits, const LimitTexts& texts, UnitSystem system) {
  const bool si = system == UnitSystem::si;
  limits.velocity_option->type_name(si ? "M_S" : "FT_S");
  limits.velocity_option->description(si ? texts.velocity_si : texts.velocity_us);
}

// The limits as the US ones the sizes are judged by. Returns the usage error of a loss limit of
// the other system, which names its counterpart; empty when the limits are taken.
std::string take_limits(const LimitOptions& given, UnitSystem system, double& max_velocity_fps,
                        double& max_loss_per_100_ft_psi) {
  const bool si = system == UnitSystem::si;
  const CLI::Option& wrong = si ? *given.loss_option : *given.loss_si_option;
  const CLI::Option& right = si ? *given.loss_si_option : *given.loss_option;
  if (wrong.count() > 0)
    return wrong.get_name() + " is for --units " + (si ? "us" : "si") + "; with --units " +
           (si ? "si" : "us") + " it is " + right.get_name() + " " + right.get_type_name();
  max_velocity_fps = si ? to_us(ft_s_to_m_s, given.velocity) : given.velocity;
  max_loss_per_100_ft_psi = si ? to_us(psi_per_100_ft_to_kpa_per_100_m, given.loss_per_100_m_kpa)
                               : given.loss_per_100_ft_psi;
  return {};
}

constexpr LimitTexts size_limit_texts = {"The largest velocity a size may have",
                                         "The largest velocity a size may have",
                                         "The largest loss per 100 ft a size may have",
                                         "The largest loss per 100 m a size may have (--units si)"};
constexpr LimitTexts report_limit_texts = {
    "The size chart's velocity limit, ft/s", "The size chart's velocity limit, m/s",
    "The size chart's limit of the loss per 100 ft, psi",
    "The size chart's limit of the loss per 100 m, kPa (--units si)"};

UnitSystem system_named(const std::string& units) {
  return units == "si" ? UnitSystem::si : UnitSystem::us;
}

CommandLine usage_error(std::string_view what, std::FILE* err) {
  std::fprintf(err, "kalvor: %.*s\nRun 'kalvor --help' for more information.\n",
               static_cast<int>(what.size()), what.data());
  return exit_with(exit_usage_error);
}

// CLI11 reads "--format=" as "--format" and takes the next argument for its value; so an empty
// value after the "=" of an option that takes one becomes an empty argument of its own. The
// arguments come back reversed, as CLI11's parse takes them.
std::vector<std::string> arguments_to_parse(int argc, const char* const* argv,
                                            std::initializer_list<const CLI::Option*> valued) {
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

// The fields of the sheet's title block.
void add_title_block_options(CLI::App* report, TitleFields& fields) {
  const struct {
    const char* name;
    std::string TitleFields::*field;
    const char* help;
  } options[] = {
      {"--document", &TitleFields::document, "The document number of the title block"},
      {"--revision", &TitleFields::revision, "The revision of the title block"},
      {"--date", &TitleFields::date,
       "The date of the title block (default a record's time, else SOURCE_DATE_EPOCH, else today)"},
      {"--prepared-by", &TitleFields::prepared_by, "Who prepared the calculation"},
      {"--checked-by", &TitleFields::checked_by, "Who checked it"},
      {"--approved-by", &TitleFields::approved_by, "Who approved it"},
  };
  for (const auto& option : options)
    report->add_option(option.name, fields.*option.field, option.help)->type_name("TEXT");
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  CommandLine line;
  CLI::App app(program_description, "kalvor");
  // A plain flag rather than CLI11's version flag, which shows the version before the rest of
  // the arguments are read, and so takes any of them.
  bool version = false;
  app.add_flag("--version", version, "Show the version");
  CLI::Option* record =
      app.add_option("--record", line.record_file, "Append a row to FILE at every results screen")
          ->type_name("FILE");
  std::string units = "us";
  CLI::Option* record_units = add_units_option(
      &app, units, "The record's columns in US customary or SI units (default us)");
  app.footer(
      "'kalvor batch --help' lists the batch columns, 'kalvor size --help' the sizing's. See "
      "kalvor(1).");

  CLI::App* batch = app.add_subcommand("batch", "Compute a CSV file of cases, one per row");
  // The program's options after the command reach the program, which refuses --record there.
  batch->fallthrough();
  std::string format = "csv";
  CLI::Option* format_option =
      batch->add_option("--format", format, "Output as CSV or as JSON Lines (default csv)")
          ->type_name("csv|jsonl")
          ->check([](const std::string& name) {
            if (name.empty()) return std::string("csv or jsonl, not an empty value");
            return name == "csv" || name == "jsonl" ? "" : "csv or jsonl, not " + name;
          });
  bool no_header = false;
  batch->add_flag("--no-header", no_header,
                  "Leave out the CSV header line, for outputs joined after one header");
  CLI::Option* batch_units =
      add_units_option(batch, units, "Columns in US customary or SI units (default us)");
  batch->add_option("FILE", line.batch_input, "The case file; - or none reads standard input")
      ->type_name("");
  CLI::App* size = app.add_subcommand(
      "size", "Compute each case of a CSV file at every pipe size of a schedule");
  size->fallthrough();
  std::string size_format = isatty(fileno(out)) ? "table" : "csv";
  CLI::Option* size_format_option =
      size->add_option("--format", size_format,
                       "Output as a table, CSV or JSON Lines (default table on a terminal, else "
                       "csv)")
          ->type_name("table|csv|jsonl")
          ->check([](const std::string& name) {
            if (name.empty()) return std::string("table, csv or jsonl, not an empty value");
            return name == "table" || name == "csv" || name == "jsonl"
                       ? ""
                       : "table, csv or jsonl, not " + name;
          });
  CLI::Option* schedule_option =
      size->add_option("--schedule", line.size_options.schedule,
                       "The schedule of the sizes (default the case's schedule, else 40)")
          ->type_name("N")
          ->check(schedule_number);
  LimitOptions size_limits;
  add_limit_options(size, size_limits, size_limit_texts);
  CLI::Option* size_units =
      add_units_option(size, units, "Columns and limits in US customary or SI units (default us)");
  size->add_option("FILE", line.batch_input, "The case file; - or none reads standard input")
      ->type_name("");

  CLI::App* report = app.add_subcommand("report", "Write a calculation sheet of the cases as HTML");
  report->fallthrough();
  CLI::Option* title =
      report->add_option("--title", line.report.title, "The document's title")->type_name("TEXT");
  add_title_block_options(report, line.report.title_block);
  report
      ->add_option("--paper", line.report.paper,
                   "The paper the pages are laid out for (default letter)")
      ->type_name("letter|a4")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, Paper>{{"letter", Paper::letter}, {"a4", Paper::a4}}));
  LimitOptions report_limits;
  add_limit_options(report, report_limits, report_limit_texts);
  CLI::Option* report_units = add_units_option(
      report, units, "Columns, pictures and limits in US customary or SI units (default us)");
  report->add_option("FILE", line.batch_input, "The case file; - or none reads standard input")
      ->type_name("");
  report->footer(report_notes);
  app.require_subcommand(0, 1);
  // The columns, notes and limits of the help are those of the units asked for.
  const auto help = [&] {
    const UnitSystem system = system_named(units);
    batch->footer(batch_footer(system));
    size->footer(size_footer(system));
    show_limits_in(size_limits, size_limit_texts, system);
    show_limits_in(report_limits, report_limit_texts, system);
    return write_or_fail(app.help(), out, err);
  };

  try {
    app.parse(arguments_to_parse(
        argc, argv,
        {record, format_option, record_units, batch_units, size_format_option, schedule_option,
         size_limits.velocity_option, size_limits.loss_option, size_limits.loss_si_option,
         size_units, title, report_limits.velocity_option, report_limits.loss_option,
         report_limits.loss_si_option, report_units}));
  } catch (const CLI::CallForHelp&) {
    return help();
  } catch (const CLI::ParseError& error) {
    // CLI11 checks the values before it looks for the help.
    if (help_asked(app)) return help();
    return usage_error(error.what(), err);
  }
  if (version) {
    if (argc > 2) return usage_error("--version takes no other arguments", err);
    return write_or_fail(std::string("kalvor ") + program_version + "\n", out, err);
  }
  if (record->count() > 0 && line.record_file.empty()) {
    return usage_error("--record needs a file name", err);
  }
  line.units = system_named(units);
  if (record_units->count() > 0 && line.record_file.empty() && !batch->parsed() &&
      !size->parsed() && !report->parsed())
    return usage_error("--units is for --record and the commands; the screens are in US units",
                       err);
  if (batch->parsed()) {
    line.batch_format = format == "jsonl" ? BatchFormat::jsonl : BatchFormat::csv;
    if (no_header) line.batch_header = BatchHeader::left_out;
    if (!line.record_file.empty()) return usage_error("--record is not for batch runs", err);
    line.action = CommandLine::Action::batch;
  }
  if (size->parsed()) {
    line.size_options.format = size_format == "table" ? SizeFormat::table
                               : size_format == "csv" ? SizeFormat::csv
                                                      : SizeFormat::jsonl;
    if (!line.record_file.empty()) return usage_error("--record is not for sizing runs", err);
    const std::string refused =
        take_limits(size_limits, line.units, line.size_options.max_velocity_fps,
                    line.size_options.max_loss_per_100_ft_psi);
    if (!refused.empty()) return usage_error(refused, err);
    line.size_options.units = line.units;
    line.action = CommandLine::Action::size;
  }
  if (report->parsed()) {
    if (!line.record_file.empty()) return usage_error("--record is not for reports", err);
    const std::string refused = take_limits(report_limits, line.units, line.report.max_velocity_fps,
                                            line.report.max_loss_per_100_ft_psi);
    if (!refused.empty()) return usage_error(refused, err);
    line.report.units = line.units;
    line.action = CommandLine::Action::report;
  }
  return line;
}
