// `kalvor batch` as the real binary runs it: a case file or a pipe in, rows out, and the exit
// status and message of bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/scratch_dir.h"

namespace {

// 100 GPM of water in 2-inch schedule 40 pipe, 1000 ft.
const std::string water_columns = "pipeline,nominal_size_in,length_ft,fluid_type,flow,flow_units";
const std::string water_cells = "PLAIN,2,1000,liquid,100,GPM";

double number(const OutputRow& row, const std::string& column) {
  return std::strtod(row.at(column).c_str(), nullptr);
}

TEST(BatchCommand, ACaseFileGivesOneRowPerCaseAndTheStatusOfItsRows) {
  const ScratchDir dir;
  // The same pipe with 2 gate valves (K 0.15) and 4 standard elbows (K 0.57): ΣK = 2.58, and
  // 30 ft of lift through a pump of efficiency 0.7. Then 3-inch schedule 120, not in the table.
  const std::string file =
      dir.write("cases.csv", water_columns + ",gate_valves,standard_elbows,elevation_change_ft," +
                                 "pump_efficiency,schedule\n" + water_cells + ",,,,,\n" +
                                 "FITTINGS,2,1000,liquid,100,GPM,2,4,30,0.7,\n" +
                                 "NO SUCH PIPE,3,1000,liquid,100,GPM,,,,,120\n");
  const ProcessResult result = run_process({KALVOR_BINARY, "batch", file});
  EXPECT_EQ(result.exit_status, 1) << "a row refused";
  EXPECT_EQ(result.err, "");
  const std::vector<OutputRow> rows = rows_of(result.out);
  ASSERT_EQ(rows.size(), 3u) << result.out;

  const OutputRow& plain = rows[0];
  EXPECT_EQ(plain.at("pipeline"), "PLAIN");
  EXPECT_EQ(plain.at("inside_diameter_in"), "2.067");
  EXPECT_EQ(plain.at("velocity_fps"), "9.56050521445289");
  EXPECT_NEAR(number(plain, "pressure_loss_psi"), 74.2254, 5e-5);
  EXPECT_NEAR(number(plain, "friction_factor"), 0.02078125, 1e-15);
  EXPECT_EQ(plain.at("brake_horsepower"), "");
  EXPECT_EQ(plain.at("status"), "ok");

  // Total head 175.0365 + 30 ft; pressure change 75.8127 + 62.37 · 30 / 144 psi;
  // brake horsepower 205.0365 · 833.712 / 33000 / 0.7.
  const OutputRow& fittings = rows[1];
  EXPECT_NEAR(number(fittings, "fittings_equivalent_length_ft"), 21.3849, 5e-5);
  EXPECT_NEAR(number(fittings, "pressure_loss_psi"), 75.8127, 5e-5);
  EXPECT_NEAR(number(fittings, "total_head_ft"), 205.0365, 5e-5);
  EXPECT_NEAR(number(fittings, "total_pressure_change_psi"), 88.80645, 1e-4);
  EXPECT_NEAR(number(fittings, "brake_horsepower"), 7.40006, 1e-5);
  EXPECT_EQ(fittings.at("status"), "ok");

  EXPECT_EQ(rows[2].at("status"), "refused");
  EXPECT_EQ(
      rows[2].at("message"),
      "NO SCHEDULE 120 FOR 3 IN PIPE: 5, 10, 30, 40, 80, 160, STD, XS, XXS, 5S, 10S, 40S, 80S");
  EXPECT_EQ(rows[2].at("velocity_fps"), "");

  const ProcessResult all_ok = run_process(
      {KALVOR_BINARY, "batch", dir.write("ok.csv", water_columns + "\n" + water_cells + "\n")});
  EXPECT_EQ(all_ok.exit_status, 0);
  EXPECT_EQ(rows_of(all_ok.out).size(), 1u) << all_ok.out;
}

TEST(BatchCommand, StandardInputFromAPipeInEitherFormat) {
  const ScratchDir dir;
  const std::string file = dir.write("cases.csv", water_columns + "\n" + water_cells + "\n");
  const struct {
    std::string format;
    std::size_t lines;
    std::string velocity;
  } cases[] = {
      {"", 2, ",9.56050521445289,"},
      {"--format jsonl", 1, "\"velocity_fps\":9.56050521445289,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const ProcessResult result = run_process(
        {"bash", "-c", "cat '" + file + "' | " + kalvor_command_line("batch " + c.format + " -")});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(lines_of(result.out).size(), c.lines) << result.out;
    EXPECT_NE(result.out.find(c.velocity), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("PLAIN"), std::string::npos) << result.out;
  }
}

// The water case in SI: DN 50, 304.8 m, 22.712 m3/h (100 GPM of the program's 7.481 gallons to
// the ft3); the SI columns hold the US results converted, and a US column name is refused.
TEST(BatchCommand, UnitsSiTakesAndWritesTheSiColumns) {
  const ScratchDir dir;
  const double m3_h = 100 / 7.481 / 60 * 0.028316846592 * 3600;
  const std::string file =
      dir.write("si.csv",
                "pipeline,nominal_size_dn,length_m,fluid_type,flow,flow_units\n"
                "PLAIN,50,304.8,liquid," +
                    std::to_string(m3_h) + ",m3/h\n");
  const ProcessResult result = run_process({KALVOR_BINARY, "batch", "--units", "si", file});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  const std::vector<OutputRow> rows = rows_of(result.out);
  ASSERT_EQ(rows.size(), 1u) << result.out;
  EXPECT_EQ(rows[0].at("inside_diameter_mm"), "52.5018");
  EXPECT_NEAR(number(rows[0], "velocity_m_s"), 9.560505214452892 * 0.3048, 1e-6);
  EXPECT_NEAR(number(rows[0], "pressure_loss_kpa"), 74.2254 * 6.894757293168361, 5e-4);

  const ProcessResult us_name = run_process(
      {KALVOR_BINARY, "batch", "--units", "si", dir.write("us.csv", water_columns + "\n")});
  EXPECT_EQ(us_name.exit_status, 2);
  EXPECT_TRUE(us_name.err.find("nominal_size_in is a US column; with --units si it is "
                               "nominal_size_dn\n") != std::string::npos)
      << us_name.err;
}

// Input that cannot be read ends the run with exit status 2, the file and the line.
TEST(BatchCommand, BadInputEndsTheRunWithStatus2AndItsPlace) {
  const ScratchDir dir;
  const std::string directory = dir.path("folder.csv");
  std::filesystem::create_directory(directory);
  const std::string quote = dir.write(
      "quote.csv", water_columns + "\n" + water_cells + "\n\"PLAIN,2,1000,liquid,100,GPM\n");
  const std::string misspelt = dir.write("misspelt.csv", "nominal_size_in,lenght_ft\n2,1000\n");
  const struct {
    std::string path;
    std::size_t lines_written;
    std::string error;
  } cases[] = {
      {quote, 2, quote + ":3: quoted cell has no closing quote\n"},
      {directory, 0, directory + ":1: cannot be read: Is a directory\n"},
      {misspelt, 0,
       misspelt +
           ":1: unknown column \"lenght_ft\"; did you mean length_ft?\nthe known columns are: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ProcessResult result = run_process({KALVOR_BINARY, "batch", c.path});
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(lines_of(result.out).size(), c.lines_written) << result.out;
    EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
  }
}

// Output that cannot be written ends the run at the first failed write, from an endless pipe
// too; timeout only keeps a run that would go on forever from holding up the tests.
TEST(BatchCommand, OutputThatCannotBeWrittenEndsTheRunWithStatus2) {
  const ScratchDir dir;
  // A malformed last line, which a run computed to its end would report.
  std::string rows = water_columns + "\n";
  for (int row = 0; row < 100000; ++row) rows += water_cells + "\n";
  const std::string file = dir.write("cases.csv", rows + "\"UNCLOSED\n");
  const std::string endless = "( echo flow,flow_units; yes 5,1 2>/dev/null ) | timeout 60 ";
  const std::string batch = kalvor_command_line("batch");
  const struct {
    std::string command;
    std::string reason;
  } cases[] = {
      {endless + batch + " > /dev/full", "No space left on device"},
      {endless + batch + " >&-", "Bad file descriptor"},
      {"trap '' PIPE; " + endless + batch + " | true; exit ${PIPESTATUS[1]}", "Broken pipe"},
      {"timeout 60 " + batch + " '" + file + "' > /dev/full", "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const ProcessResult result = run_process({"bash", "-c", c.command});
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.err, "kalvor: cannot write to standard output: " + c.reason + "\n");
  }
}

// Typed cases: the run says what it waits for, and answers each row as it comes.
TEST(BatchCommand, CasesTypedAtATerminalAreAskedForAndAnswered) {
  const ScratchDir dir;
  const std::string out = dir.path("out.csv");
  const TmuxSession session{kalvor_from_shell("batch > '" + out + "'")};
  ASSERT_TRUE(session.wait_for_output("kalvor: reading cases from the terminal until Ctrl-D"))
      << session.history();
  session.type(water_columns + "\n" + water_cells + "\n");
  EXPECT_TRUE(session.wait_until([&] { return lines_of(dir.read("out.csv")).size() == 2; }))
      << dir.read("out.csv");
  session.press({"C-d"});
  EXPECT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
  EXPECT_EQ(rows_of(dir.read("out.csv")).at(0).at("velocity_fps"), "9.56050521445289");

  const std::string file = dir.write("cases.csv", water_columns + "\n" + water_cells + "\n");
  const TmuxSession from_file{kalvor_from_shell("batch < '" + file + "'")};
  ASSERT_TRUE(from_file.wait_for_output("EXITED:0")) << from_file.history();
  EXPECT_EQ(from_file.history().find("reading cases"), std::string::npos) << from_file.history();
}

}  // namespace
