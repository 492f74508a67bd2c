// The options of an economic sizing: what they take, and each refusal a usage error (exit 2).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/scratch_dir.h"

namespace {

// Reads a stream from its start, whatever was written to it before. The rewind is needed because
// writing leaves the position at the end, and C requires a repositioning between writing to a
// stream and reading from it.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  // c is an int so that EOF stays distinct from a byte of value 255; it is narrowed to char after
  // that test.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// What one reading of a command line gave: the parsed result and the text it wrote to its error
// stream.
struct Parsed {
  CommandLine line;
  std::string err;
};

// Calls read_command_line as main would, with temporary files in place of the standard streams, so
// that a test can compare the messages as text. Arguments are given without the program's name.
Parsed parse(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"kalvor"};
  // The pointers refer to the strings of arguments, which outlive the call below.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  // err starts empty and is filled on the next line, once the call has written its messages.
  Parsed parsed{read_command_line(static_cast<int>(argv.size()), argv.data(), out, err), {}};
  // This has to come before the fclose, which deletes a file made by tmpfile.
  parsed.err = contents(err);
  std::fclose(out);
  std::fclose(err);
  return parsed;
}

// In a directory of the test's own, which runs side by side do not share.
std::string cost_file(const std::string& name, const std::string& text) {
  // Static, so the directory is made at the first call and shared by the tests of this process;
  // the paths handed out stay usable after the call. Because it is shared, each file here has a
  // name of its own.
  static const ScratchDir scratch;
  return scratch.write(name, text);
}

// Covers three command lines: one without the economic options, one with a power-law cost, and one
// with a cost file in SI units.
TEST(EconomicOptions, TakesThePricesTheLifeAndACostModel) {
  const Parsed plain = parse({"size", "cases.csv"});
  EXPECT_FALSE(plain.line.size_options.economics.asked);
  // An interest of 0 is the lowest rate taken; the refusals below have -0.01 and 1 on either side
  // of the range.
  const Parsed parsed =
      parse({"size", "--economic", "--energy-price", "0.12", "--pipe-cost-per-ft", "5",
             "--pipe-cost-exponent", "1.1", "--years", "15", "--interest", "0", "cases.csv"});
  // The later checks mean something only if the line was accepted; on failure the parser's own
  // message is shown.
  ASSERT_EQ(parsed.line.action, CommandLine::Action::size) << parsed.err;
  const EconomicOptions& economics = parsed.line.size_options.economics;
  EXPECT_TRUE(economics.asked);
  // Exact comparison works here because the option's text and the literal are the same decimal,
  // which both give the nearest double.
  EXPECT_EQ(economics.energy_price_per_kwh, 0.12);
  EXPECT_EQ(economics.cost_per_length, 5);
  EXPECT_EQ(economics.cost_exponent, 1.1);
  EXPECT_EQ(economics.years, 15);
  EXPECT_EQ(economics.interest, 0);
  // The command line above does not set these three, so they are the defaults.
  EXPECT_EQ(economics.hours_per_year, 8000);
  EXPECT_EQ(economics.pump_efficiency, 0.75);
  EXPECT_EQ(economics.motor_efficiency, 0.95);

  // The second row leaves its schedule empty, which prices DN 80 in every schedule.
  const std::string path = cost_file("si_costs.csv",
                                     "nominal_size_dn,schedule,installed_cost_per_m\n"
                                     "50,40,80\n80,,120\n");
  // --units si decides which header the cost file must have: nominal_size_dn and
  // installed_cost_per_m, where US units want nominal_size_in and installed_cost_per_ft.
  const Parsed si = parse({"size", "--units", "si", "--economic", "--energy-price", "0.2",
                           "--pipe-cost", path, "cases.csv"});
  ASSERT_EQ(si.line.action, CommandLine::Action::size) << si.err;
  const std::vector<PipeCost>& costs = si.line.size_options.economics.pipe_costs;
  ASSERT_EQ(costs.size(), 2u);
  EXPECT_EQ(costs[0].nominal_size, 50);
  EXPECT_EQ(costs[0].schedule, "40");
  // An empty schedule is kept as an empty string, not replaced by a default such as "40".
  EXPECT_EQ(costs[1].schedule, "");
  EXPECT_EQ(costs[1].cost_per_length, 120);
}

// For a report the options land in line.report.economics, not in line.size_options.economics, so
// the filling of both has to be checked.
TEST(EconomicOptions, TheSheetTakesTheSameOptionsAndRefusals) {
  const Parsed parsed = parse({"report", "--economic", "--energy-price", "0.1",
                               "--pipe-cost-per-ft", "4", "--pipe-cost-exponent", "1.2", "c.csv"});
  ASSERT_EQ(parsed.line.action, CommandLine::Action::report) << parsed.err;
  EXPECT_TRUE(parsed.line.report.economics.asked);
  EXPECT_EQ(parsed.line.report.economics.cost_exponent, 1.2);
  // The same line without its energy price; a price has no default, so the refusal must say which
  // option is lacking.
  const Parsed refused = parse({"report", "--economic", "--pipe-cost-per-ft", "4", "c.csv"});
  EXPECT_EQ(refused.line.exit_status, exit_usage_error);
  EXPECT_EQ(refused.err,
            "kalvor: --economic needs --energy-price PRICE, the price of one kWh\nRun 'kalvor "
            "--help' for more information.\n");
}

// Runs a table of command lines, each with the one message it must give. Most rows hold just the
// options under test, and the loop completes them.
TEST(EconomicOptions, EachRefusalIsAUsageError) {
  // A valid file, so that in the rows using it the fault lies in the other option.
  const std::string good =
      cost_file("good_costs.csv", "nominal_size_in,installed_cost_per_ft\n4,30\n");
  const std::string no_cost = cost_file("no_cost_column.csv", "nominal_size_in,schedule\n4,40\n");
  const std::string bad_cost =
      cost_file("bad_cost.csv", "nominal_size_in,installed_cost_per_ft\n4,30\n6,cheap\n");
  // 4.5 is neither a whole number nor one of the standards' names.
  const std::string bad_schedule =
      cost_file("bad_schedule.csv", "nominal_size_in,schedule,installed_cost_per_ft\n4,4.5,30\n");
  const std::string twice =
      cost_file("twice.csv", "nominal_size_in,schedule,installed_cost_per_ft\n4,40,30\n4,40,31\n");
  // A good header with no rows under it, which is refused because no size would have a price.
  const std::string empty = cost_file("empty.csv", "nominal_size_in,installed_cost_per_ft\n");
  // The start of a command line that lacks nothing but a pipe cost. It is a case by itself, and
  // the loop puts it before rows that give only cost options.
  const std::vector<std::string> priced = {"size", "--economic", "--energy-price", "0.1"};
  const struct {
    std::vector<std::string> arguments;
    // Without the "kalvor: " before it and the hint about --help after it, which the loop adds.
    std::string message;
  } cases[] = {
      {{"size", "--economic", "--pipe-cost-per-ft", "4", "--pipe-cost-exponent", "1.2"},
       "--economic needs --energy-price PRICE, the price of one kWh"},
      {priced,
       "--economic needs a pipe cost: --pipe-cost FILE, or --pipe-cost-per-ft A with "
       "--pipe-cost-exponent B. kalvor ships no prices, since they depend on the place and the "
       "year"},
      {{"size", "--units", "si", "--economic", "--energy-price", "0.1"},
       "--economic needs a pipe cost: --pipe-cost FILE, or --pipe-cost-per-m A with "
       "--pipe-cost-exponent B. kalvor ships no prices, since they depend on the place and the "
       "year"},
      {{"size", "--energy-price", "0.1"}, "--energy-price is for --economic"},
      {{"size", "--motor-efficiency", "0.9"}, "--motor-efficiency is for --economic"},
      {{"--pipe-cost", good, "--pipe-cost-per-ft", "4", "--pipe-cost-exponent", "1.2"},
       "--pipe-cost and --pipe-cost-per-ft are two cost models; give one"},
      {{"--pipe-cost-per-ft", "4"}, "--pipe-cost-per-ft needs --pipe-cost-exponent B"},
      {{"--pipe-cost-exponent", "1.2"}, "--pipe-cost-exponent needs --pipe-cost-per-ft A"},
      {{"--pipe-cost-per-m", "4", "--pipe-cost-exponent", "1.2"},
       "--pipe-cost-per-m is for --units si; with --units us it is --pipe-cost-per-ft A"},
      {{"--pipe-cost", good, "--interest", "1"},
       "--interest must be a yearly rate as a fraction from 0 to below 1 (8 % is 0.08), not 1"},
      {{"--pipe-cost", good, "--interest", "-0.01"},
       "--interest must be a yearly rate as a fraction from 0 to below 1 (8 % is 0.08), not "
       "-0.01"},
      {{"--pipe-cost", good, "--years", "0"}, "--years must be a number of years above 0, not 0"},
      {{"--pipe-cost", good, "--hours-per-year", "9000"},
       "--hours-per-year must be above 0 and at most 8784, not 9000"},
      {{"--pipe-cost", good, "--pump-efficiency", "1.2"},
       "--pump-efficiency must be above 0 and at most 1, not 1.2"},
      {{"--pipe-cost", good, "--motor-efficiency", "0"},
       "--motor-efficiency must be above 0 and at most 1, not 0"},
      {{"--pipe-cost", testing::TempDir() + "missing.csv"},
       "--pipe-cost " + testing::TempDir() + "missing.csv: No such file or directory"},
      {{"--pipe-cost", no_cost},
       "--pipe-cost " + no_cost +
           ":1: the header must name nominal_size_in and installed_cost_per_ft"},
      {{"--pipe-cost", bad_cost},
       "--pipe-cost " + bad_cost + ":3: installed_cost_per_ft must be 0 or more"},
      {{"--pipe-cost", bad_schedule},
       "--pipe-cost " + bad_schedule +
           ":2: schedule must be a whole number from 1 to 32767, a name of the standards (STD, XS, "
           "XXS, 5S, 10S, 40S, 80S), or empty for every schedule"},
      {{"--pipe-cost", twice},
       "--pipe-cost " + twice + ":3: a size priced twice in the same schedule"},
      {{"--pipe-cost", empty}, "--pipe-cost " + empty + ": no row prices a size"},
  };
  for (const auto& c : cases) {
    // A copy, since the table is const and the arguments are extended below.
    std::vector<std::string> arguments = c.arguments;
    // A row that begins with "size" is a whole command line and stays as it is. Others get the
    // priced start: {"--pipe-cost-per-ft", "4"} becomes size --economic --energy-price 0.1
    // --pipe-cost-per-ft 4. Without it they would be refused for lacking --economic, not for the
    // fault under test.
    if (arguments.front() != "size")
      arguments.insert(arguments.begin(), priced.begin(), priced.end());
    // The input file comes last, so that a missing one cannot be the cause of a refusal. No test
    // here writes cases.csv, and the accepted lines above name it too, so it need not exist.
    arguments.push_back("cases.csv");
    // Names the row in any failure below, as the loop's checks are the same for the whole table.
    SCOPED_TRACE(c.message);
    const Parsed parsed = parse(arguments);
    // The action exit tells the caller to stop with exit_status and not to start a sizing.
    EXPECT_EQ(parsed.line.action, CommandLine::Action::exit);
    EXPECT_EQ(parsed.line.exit_status, exit_usage_error);
    // The whole text is compared, so a second message, or a different one coming first, fails the
    // case too.
    EXPECT_EQ(parsed.err, "kalvor: " + c.message + "\nRun 'kalvor --help' for more information.\n");
  }
}

}  // namespace
