#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "cases/column_help.h"
#include "model/standard_pipes.h"
#include "sizing/size_columns.h"

namespace {

using Action = CommandLine::Action;

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

struct Outcome {
  CommandLine line;
  std::string out;
  std::string err;
};

Outcome run(std::initializer_list<const char*> arguments, const char* out_path = nullptr) {
  std::vector<const char*> argv = {"kalvor"};
  argv.insert(argv.end(), arguments);
  std::FILE* out = out_path != nullptr ? std::fopen(out_path, "w") : std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome result;
  result.line = read_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
  if (out_path == nullptr) result.out = contents(out);
  result.err = contents(err);
  std::fclose(out);
  std::fclose(err);
  return result;
}

TEST(CommandLineParse, ReadsTheProgramsWaysToRun) {
  constexpr BatchHeader header = BatchHeader::written;
  const struct {
    std::initializer_list<const char*> arguments;
    Action action;
    const char* record_file;
    BatchFormat format;
    BatchHeader header;
    const char* input;
  } cases[] = {
      {{}, Action::interactive, "", BatchFormat::csv, header, "-"},
      {{"--record", "passes.csv"},
       Action::interactive,
       "passes.csv",
       BatchFormat::csv,
       header,
       "-"},
      {{"--record=passes.csv"}, Action::interactive, "passes.csv", BatchFormat::csv, header, "-"},
      {{"batch"}, Action::batch, "", BatchFormat::csv, header, "-"},
      {{"batch", "cases.csv"}, Action::batch, "", BatchFormat::csv, header, "cases.csv"},
      {{"batch", "-"}, Action::batch, "", BatchFormat::csv, header, "-"},
      {{"batch", "--format", "jsonl", "cases.csv"},
       Action::batch,
       "",
       BatchFormat::jsonl,
       header,
       "cases.csv"},
      {{"batch", "cases.csv", "--format=csv"},
       Action::batch,
       "",
       BatchFormat::csv,
       header,
       "cases.csv"},
      {{"batch", "--no-header", "cases.csv"},
       Action::batch,
       "",
       BatchFormat::csv,
       BatchHeader::left_out,
       "cases.csv"},
      {{"batch", "--", "--format="}, Action::batch, "", BatchFormat::csv, header, "--format="},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(result.err);
    EXPECT_EQ(result.line.action, c.action);
    EXPECT_EQ(result.line.record.file, c.record_file);
    EXPECT_EQ(result.line.batch.format, c.format);
    EXPECT_EQ(result.line.batch.header, c.header);
    EXPECT_EQ(result.line.batch_input, c.input);
    EXPECT_EQ(result.out + result.err, "");
  }
}

TEST(CommandLineParse, TakesTheUnitsOfARunAndOfTheRecord) {
  const struct {
    std::initializer_list<const char*> arguments;
    Action action;
    UnitSystem units;
  } cases[] = {
      {{}, Action::interactive, UnitSystem::us},
      {{"batch"}, Action::batch, UnitSystem::us},
      {{"batch", "--units", "si", "cases.csv"}, Action::batch, UnitSystem::si},
      {{"batch", "--units=us"}, Action::batch, UnitSystem::us},
      {{"--units", "si", "batch"}, Action::batch, UnitSystem::si},
      {{"size", "--units", "si"}, Action::size, UnitSystem::si},
      {{"--units", "si", "size"}, Action::size, UnitSystem::si},
      {{"report", "--units", "si"}, Action::report, UnitSystem::si},
      {{"--record", "passes.csv", "--units", "si"}, Action::interactive, UnitSystem::si},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(result.err);
    EXPECT_EQ(result.line.action, c.action);
    EXPECT_EQ(result.line.units, c.units);
    EXPECT_EQ(result.out + result.err, "");
  }
}

// Each command's methods are its own options', else the program's; the screens take the
// program's.
TEST(CommandLineParse, TakesTheMethodsOfARunAndOfTheScreens) {
  using F = FrictionMethod;
  using K = FittingsMethod;
  const struct {
    std::initializer_list<const char*> arguments;
    CalculationMethods CommandLine::*options;
    F friction;
    K fittings;
  } cases[] = {
      {{"batch"}, nullptr, F::classic, K::crane},
      {{"batch", "--friction", "colebrook"}, nullptr, F::colebrook, K::crane},
      {{"--fittings", "3k", "batch", "--friction=colebrook"}, nullptr, F::colebrook, K::three_k},
      {{"--fittings", "3k", "batch", "--fittings", "2k"}, nullptr, F::classic, K::two_k},
      {{"size", "--fittings", "2k"}, nullptr, F::classic, K::two_k},
      {{"--friction", "colebrook", "report"}, nullptr, F::colebrook, K::crane},
      {{"--friction", "colebrook", "--fittings", "3k"}, nullptr, F::colebrook, K::three_k},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(result.err);
    const CommandLine& line = result.line;
    const CalculationMethods methods = line.action == Action::batch    ? line.batch.methods
                                       : line.action == Action::size   ? line.size_options.methods
                                       : line.action == Action::report ? line.report.methods
                                                                       : line.record.methods;
    EXPECT_EQ(methods.friction, c.friction);
    EXPECT_EQ(methods.fittings, c.fittings);
    EXPECT_EQ(result.out + result.err, "");
  }
}

TEST(CommandLineParse, ALineTakesTheMethodsGivenBeforeItUnlessItHasItsOwn) {
  const Outcome before = run({"--friction", "colebrook", "--fittings", "2k", "line"});
  EXPECT_EQ(before.line.line_options.friction, FrictionMethod::colebrook);
  EXPECT_EQ(before.line.line_options.fittings, FittingsMethod::two_k);
  const Outcome own = run({"--fittings", "2k", "line", "--fittings", "3k"});
  EXPECT_EQ(own.line.line_options.fittings, FittingsMethod::three_k);
  EXPECT_FALSE(own.line.line_options.friction.has_value());
}

TEST(CommandLineParse, RefusesWrongUseWithExitStatusTwo) {
  const struct {
    std::initializer_list<const char*> arguments;
    const char* message;
  } cases[] = {
      {{"cases.csv"}, "kalvor: The following argument was not expected: cases.csv\n"},
      {{"--colour"}, "kalvor: The following argument was not expected: --colour\n"},
      {{"--record"}, "kalvor: --record: 1 required FILE missing\n"},
      {{"--record", ""}, "kalvor: --record needs a file name\n"},
      {{"--record="}, "kalvor: --record needs a file name\n"},
      {{"--record=", "batch"}, "kalvor: --record needs a file name\n"},
      {{"--record", "passes.csv", "batch"}, "kalvor: --record is not for batch runs\n"},
      {{"batch", "--record", "x.csv", "cases.csv"}, "kalvor: --record is not for batch runs\n"},
      {{"batch", "--format", "xml"}, "kalvor: --format: csv or jsonl, not xml\n"},
      {{"batch", "--format=", "cases.csv"}, "kalvor: --format: csv or jsonl, not an empty value\n"},
      {{"batch", "a.csv", "b.csv"}, "kalvor: The following argument was not expected: b.csv\n"},
      {{"--version", "extra"}, "kalvor: The following argument was not expected: extra\n"},
      {{"--version", "batch"}, "kalvor: --version takes no other arguments\n"},
      {{"--version", "--record", "x.csv"}, "kalvor: --version takes no other arguments\n"},
      {{"batch", "--units", "metric"}, "kalvor: --units: us or si, not metric\n"},
      {{"batch", "--friction", "moody"}, "kalvor: --friction: classic or colebrook, not moody\n"},
      {{"--fittings", "4k"}, "kalvor: --fittings: crane, 2k or 3k, not 4k\n"},
      {{"batch", "--units=", "cases.csv"}, "kalvor: --units: us or si, not an empty value\n"},
      {{"--units", "si"},
       "kalvor: --units is for --record and the commands; the screens are in US units\n"},
      // An argument is shown as every message shows outside texts.
      {{"size", "--format", "\x1b[2J"}, "kalvor: --format: table, csv or jsonl, not \\x1b[2J\n"},
      {{"batch", "--unit\x07"}, "kalvor: The following argument was not expected: --unit\\x07\n"},
      // A solve finds its own flow: it has no operating point to run at.
      {{"solve", "--for", "flow", "--outlet-pressure", "20", "--operating-point"},
       "kalvor: The following argument was not expected: --operating-point\n"},
      {{"report", "--title=", "x.csv"}, "kalvor: --title: a text, not an empty value\n"},
      {{"size", "--format", "csv", "--format=jsonl"}, "kalvor: --format given twice\n"},
      {{"--record", "a.csv", "--record", "b.csv"}, "kalvor: --record given twice\n"},
      {{"report", "--units", "si", "--units", "us", "--units", "si"},
       "kalvor: --units given 3 times\n"},
      // A limit that converts to no limit in US units.
      {{"size", "--units", "si", "--max-loss-per-100m", "5e-324"},
       "kalvor: --max-loss-per-100m 5e-324 is too small a limit to judge sizes by\n"},
      {{"report", "--units", "si", "--max-velocity", "1e308"},
       "kalvor: --max-velocity 1e308 is too large a limit to judge sizes by\n"},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(*c.arguments.begin());
    EXPECT_EQ(result.line.action, Action::exit);
    EXPECT_EQ(result.line.exit_status, exit_usage_error);
    EXPECT_EQ(result.err, std::string(c.message) + "Run 'kalvor --help' for more information.\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST(CommandLineParse, WritesHelpAndVersionAndExitsWithZero) {
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.out, std::string("kalvor ") + KALVOR_VERSION + "\n");

  const Outcome help = run({"--help"});
  EXPECT_NE(help.out.find("Usage: kalvor [OPTIONS] [SUBCOMMAND]"), std::string::npos);
  EXPECT_NE(help.out.find("--record FILE"), std::string::npos);
  EXPECT_NE(help.out.find("batch "), std::string::npos);

  const Outcome batch_help = run({"batch", "--help"});
  EXPECT_NE(batch_help.out.find("Usage: kalvor batch [OPTIONS] [FILE]"), std::string::npos);
  EXPECT_NE(batch_help.out.find("--format csv|jsonl"), std::string::npos);
  EXPECT_NE(batch_help.out.find("--no-header"), std::string::npos);
  EXPECT_NE(batch_help.out.find(column_help_text(batch_column_help())), std::string::npos);
  EXPECT_NE(batch_help.out.find("  prepared_by  who prepared the case's calculation\n"),
            std::string::npos);

  EXPECT_EQ(batch_help.out.find("nominal_size_dn"), std::string::npos);
  const Outcome si_help = run({"batch", "--help", "--units", "si"});
  EXPECT_NE(si_help.out.find(column_help_text(batch_column_help(UnitSystem::si))),
            std::string::npos);
  EXPECT_NE(si_help.out.find(column_help_text(result_column_help(UnitSystem::si))),
            std::string::npos);
  EXPECT_NE(si_help.out.find("flow_units m3/h, L/s, kg/h, Nm3/h."), std::string::npos);

  for (const Outcome* shown : {&version, &help, &batch_help, &si_help}) {
    EXPECT_EQ(shown->line.action, Action::exit);
    EXPECT_EQ(shown->line.exit_status, 0);
    EXPECT_EQ(shown->err, "");
  }
}

// Asking for the help shows it, whatever else is wrong with the arguments.
TEST(CommandLineParse, TheHelpWinsOverAUsageError) {
  const struct {
    std::initializer_list<const char*> arguments;
    const char* usage;
  } cases[] = {
      {{"batch", "-h", "--format", "xml"}, "Usage: kalvor batch [OPTIONS] [FILE]"},
      {{"batch", "--format", "xml", "--help"}, "Usage: kalvor batch [OPTIONS] [FILE]"},
      {{"batch", "--format=", "-h"}, "Usage: kalvor batch [OPTIONS] [FILE]"},
      {{"--help", "extra"}, "Usage: kalvor [OPTIONS] [SUBCOMMAND]"},
      {{"--version", "--help"}, "Usage: kalvor [OPTIONS] [SUBCOMMAND]"},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(result.err);
    EXPECT_EQ(result.line.action, Action::exit);
    EXPECT_EQ(result.line.exit_status, 0);
    EXPECT_NE(result.out.find(c.usage), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

TEST(CommandLineParse, AHelpOrVersionThatCannotBeWrittenExitsWithOne) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const Outcome result = run({option}, "/dev/full");
    EXPECT_EQ(result.line.action, Action::exit);
    EXPECT_EQ(result.line.exit_status, exit_write_failed);
    EXPECT_EQ(result.err, "kalvor: cannot write to standard output: No space left on device\n");
  }
}

TEST(CommandLineParse, ReadsASizingRunsFormatScheduleAndLimits) {
  const struct {
    std::initializer_list<const char*> arguments;
    SizeFormat format;
    std::int16_t schedule;
    double max_velocity_fps;
    double max_loss_per_100_ft_psi;
    const char* input;
  } cases[] = {
      // The output here is a file, not a terminal.
      {{"size"}, SizeFormat::csv, 0, 0, 0, "-"},
      {{"size", "--format", "table", "cases.csv"}, SizeFormat::table, 0, 0, 0, "cases.csv"},
      {{"size", "--format=jsonl", "-"}, SizeFormat::jsonl, 0, 0, 0, "-"},
      {{"size", "--schedule", "80", "--max-velocity", "7.5", "--max-loss-per-100ft", "2e-1"},
       SizeFormat::csv,
       80,
       7.5,
       0.2,
       "-"},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    SCOPED_TRACE(result.err);
    EXPECT_EQ(result.line.action, Action::size);
    EXPECT_EQ(result.line.size_options.format, c.format);
    EXPECT_EQ(result.line.size_options.schedule, c.schedule);
    EXPECT_EQ(result.line.size_options.max_velocity_fps, c.max_velocity_fps);
    EXPECT_EQ(result.line.size_options.max_loss_per_100_ft_psi, c.max_loss_per_100_ft_psi);
    EXPECT_EQ(result.line.batch_input, c.input);
    EXPECT_EQ(result.out + result.err, "");
  }
}

// A name of the standards, in any case, names its schedule; a number stays a number, even one
// the standards also name.
TEST(CommandLineParse, ReadsASizingRunsScheduleByItsName) {
  const struct {
    const char* given;
    std::int16_t number;
    const char* named;  // empty: none
  } cases[] = {
      {"xxs", 0, "XXS"}, {"Std", 0, "STD"}, {"10s", 0, "10S"},
      {"80S", 0, "80S"}, {"40", 40, ""},    {"45", 45, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const Outcome result = run({"size", "--schedule", c.given});
    ASSERT_EQ(result.line.action, Action::size) << result.err;
    const SizeOptions& options = result.line.size_options;
    EXPECT_EQ(options.schedule, c.number);
    if (*c.named == '\0') {
      EXPECT_EQ(options.named_schedule, -1);
    } else {
      ASSERT_GE(options.named_schedule, 0);
      EXPECT_EQ(pipe_schedules[static_cast<std::size_t>(options.named_schedule)].name, c.named);
    }
  }
}

TEST(CommandLineParse, RefusesLimitsThatAreNotNumbersAbove0) {
  const struct {
    std::initializer_list<const char*> arguments;
    const char* message;
  } cases[] = {
      {{"size", "--max-velocity", "fast"}, "--max-velocity: a number above 0, not fast"},
      {{"size", "--max-velocity", "0"}, "--max-velocity: a number above 0, not 0"},
      {{"size", "--max-loss-per-100ft", "-1"}, "--max-loss-per-100ft: a number above 0, not -1"},
      {{"size", "--max-loss-per-100ft", "inf"}, "--max-loss-per-100ft: a number above 0, not inf"},
      {{"size", "--max-velocity", "nan"}, "--max-velocity: a number above 0, not nan"},
      {{"size", "--max-velocity", "5 ft/s"}, "--max-velocity: a number above 0, not 5 ft/s"},
      {{"size", "--max-velocity"}, "--max-velocity: 1 required FT_S missing"},
      {{"size", "--schedule", "0"},
       "--schedule: a whole number from 1 to 32767 or STD, XS, XXS, 5S, 10S, 40S or 80S, not 0"},
      {{"size", "--schedule", "40.5"},
       "--schedule: a whole number from 1 to 32767 or STD, XS, XXS, 5S, 10S, 40S or 80S, not 40.5"},
      {{"size", "--schedule", "XXXS"},
       "--schedule: a whole number from 1 to 32767 or STD, XS, XXS, 5S, 10S, 40S or 80S, not XXXS"},
      {{"size", "--format", "xml"}, "--format: table, csv or jsonl, not xml"},
      {{"--record", "passes.csv", "size"}, "--record is not for sizing runs"},
      {{"size", "--record", "passes.csv"}, "--record is not for sizing runs"},
      {{"size", "--format="}, "--format: table, csv or jsonl, not an empty value"},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.line.action, Action::exit);
    EXPECT_EQ(result.line.exit_status, exit_usage_error);
    EXPECT_EQ(result.err, "kalvor: " + std::string(c.message) +
                              "\nRun 'kalvor --help' for more information.\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST(CommandLineParse, SizeHelpListsItsOptionsAndColumns) {
  const Outcome help = run({"size", "--help"});
  EXPECT_EQ(help.line.action, Action::exit);
  EXPECT_EQ(help.line.exit_status, 0);
  for (const char* shown : {"Usage: kalvor size [OPTIONS] [FILE]", "--format table|csv|jsonl",
                            "--schedule N|NAME", "--max-velocity FT_S", "--max-loss-per-100ft PSI",
                            "Exit status: 0 every size computed", "from 1/8 to 48 in"})
    EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
  EXPECT_NE(help.out.find(column_help_text(size_column_help())), std::string::npos);

  const Outcome si_help = run({"size", "--help", "--units", "si"});
  for (const char* shown : {"--max-velocity M_S", "--max-loss-per-100m KPA",
                            "loss per 100 m at most --max-loss-per-100m", "from DN 6 to 1200"})
    EXPECT_NE(si_help.out.find(shown), std::string::npos) << shown;
  EXPECT_NE(si_help.out.find(column_help_text(size_column_help(UnitSystem::si))),
            std::string::npos);
}

TEST(ColumnHelp, AlignsNameUnitAndDefault) {
  const ColumnHelp columns[] = {{"schedule", "", "40"}, {"temperature_f", "deg F", "60"}};
  EXPECT_EQ(column_help_text(columns),
            "  COLUMN         UNIT   DEFAULT\n"
            "  schedule              40\n"
            "  temperature_f  deg F  60\n");
}

}  // namespace
