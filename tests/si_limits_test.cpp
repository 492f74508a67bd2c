// The limits of size and report under SI: given in m/s and kPa per 100 m, kept in the
// calculation's ft/s and psi per 100 ft, and a limit of the other system refused by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/batch_in_memory.h"

namespace {

// The two commands keep their limits in different option structs; this common shape lets one test
// read both. The values are in US units even when SI was given.
struct Limits {
  double max_velocity_fps;
  double max_loss_per_100_ft_psi;
};

// The limits member is a plain function pointer, so the lambdas of the table below must capture
// nothing.
struct Command {
  const char* name;
  CommandLine::Action action;
  Limits (*limits)(const CommandLine& line);
};

// Every test below loops over this table, so a command added here is checked by all of them.
const Command commands[] = {
    {"size", CommandLine::Action::size,
     [](const CommandLine& line) {
       return Limits{line.size_options.max_velocity_fps, line.size_options.max_loss_per_100_ft_psi};
     }},
    {"report", CommandLine::Action::report,
     [](const CommandLine& line) {
       return Limits{line.report.max_velocity_fps, line.report.max_loss_per_100_ft_psi};
     }},
};

struct Read {
  CommandLine line;
  std::string errors;
};

// Parses the arguments as if typed after the program name. The vector is taken by value, so
// inserting the name leaves the caller's list as it was.
Read read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "kalvor");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const CommandLine line =
      read_command_line(static_cast<int>(arguments.size()), arguments.data(), out, err);
  // Standard output is dropped unread; the error stream stays open for read_and_close.
  std::fclose(out);
  return {line, read_and_close(err)};
}

// 2 m/s is 2 / 0.3048 ft/s; 30 kPa per 100 m is 30 / 6.894757293168361 psi per 328.084 ft.
TEST(SiLimits, SizeAndReportTakeTheLimitsInSi) {
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const Read r = read({command.name, "--units", "si", "--max-velocity", "2",
                         "--max-loss-per-100m", "30", "cases.csv"});
    EXPECT_EQ(r.errors, "");
    // This must hold before the limits are read, since each command's function looks only at its
    // own options.
    ASSERT_EQ(r.line.action, command.action);
    const Limits limits = command.limits(r.line);
    EXPECT_NEAR(limits.max_velocity_fps, 2 / 0.3048, 1e-12);
    // 100 ft is 0.3048 of 100 m, so the loss over it is smaller: 30 * 0.3048 / 6.894757 = 1.326
    // psi.
    EXPECT_NEAR(limits.max_loss_per_100_ft_psi, 30 * 0.3048 / 6.894757293168361, 1e-12);
  }
}

TEST(SiLimits, ALossLimitOfTheOtherSystemIsRefusedNamingItsCounterpart) {
  // The second case gives no --units at all, which shows that US is the default.
  const struct {
    std::vector<const char*> arguments;
    const char* message;
  } cases[] = {
      {{"--units", "si", "--max-loss-per-100ft", "2"},
       "kalvor: --max-loss-per-100ft is for --units us; with --units si it is "
       "--max-loss-per-100m KPA\n"},
      {{"--max-loss-per-100m", "30"},
       "kalvor: --max-loss-per-100m is for --units si; with --units us it is "
       "--max-loss-per-100ft PSI\n"},
  };
  for (const Command& command : commands) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(command.name) + " " + c.message);
      std::vector<const char*> arguments = {command.name};
      arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
      const Read r = read(arguments);
      EXPECT_EQ(r.line.exit_status, exit_usage_error);
      // The whole error text is compared, so the refusal is the only message before the hint.
      EXPECT_EQ(r.errors, std::string(c.message) + "Run 'kalvor --help' for more information.\n");
    }
  }
}

}  // namespace
