// `kalvor line` and `kalvor solve` as the real binary runs them: a table on a terminal, CSV into
// a pipe, and the usage errors of solve.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/scratch_dir.h"

namespace {

// A pump discharge: 4 in, a reducer to 3 in up a rack, 4 in again down to a tank.
const std::string line_file =
    "line,nominal_size_in,length_ft,standard_elbows,elevation_change_ft,reducer_angle_deg,"
    "fluid_type,pressure_psia,flow,flow_units\n"
    "DISCHARGE,4,100,2,0,,liquid,100,300,GPM\n"
    "DISCHARGE,3,50,1,20,,,,,\n"
    "DISCHARGE,4,80,0,-5,30,,,,\n";

TEST(LineCommand, ATerminalGetsTheTable) {
  const ScratchDir dir;
  const std::string file = dir.write("line.csv", line_file);
  // The second heading looked for below is 91 characters long. It is searched for as one unbroken
  // string, so the terminal is made wider than the usual 80 columns.
  const TmuxSession session(kalvor_from_shell("line --friction colebrook '" + file + "'"), 120, 25);
  ASSERT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
  const std::string shown = session.history();
  // The total row adds the three lengths, 100 + 50 + 80 = 230.0 ft, under both distance and
  // length, and repeats the 100 psia inlet of the first segment.
  for (const char* line : {
           "Line DISCHARGE",
           "segment  distance  size  inside  length  reducer   inlet  density  velocity  outlet"
           "  status",
           "total       230.0                 230.0           100.00",
       })
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
  EXPECT_EQ(shown.find("line,segment"), std::string::npos) << "no CSV on a terminal";
}

TEST(LineCommand, APipeGetsCsvThatReadsBackAsTheSameLine) {
  const ScratchDir dir;
  const std::string file = dir.write("line.csv", line_file);
  // The cat at each end puts a pipe on standard input and on standard output, so neither is a
  // terminal whatever run_process connects.
  const ProcessResult csv = run_process(
      {"bash", "-c", "cat '" + file + "' | " + kalvor_command_line("line -") + " | cat"});
  EXPECT_EQ(csv.exit_status, 0) << csv.err;
  const std::vector<OutputRow> rows = rows_of(csv.out);
  // Three segments and the total row that follows them.
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[3].at("segment"), "total");
  // Compared as text: a segment starts from exactly the pressure the one before it ended at, with
  // no digit lost between rows.
  EXPECT_EQ(rows[1].at("segment_inlet_pressure_psia"), rows[0].at("outlet_pressure_psia"));
  // The whole output is fed back, total row and computed columns included. Identical text the
  // second time means that the total is not taken for a fourth segment and that the computed cells
  // change no result.
  const std::string output = dir.write("out.csv", csv.out);
  const ProcessResult again = run_process({KALVOR_BINARY, "line", output});
  EXPECT_EQ(again.out, csv.out);
  // batch does not work out a line file row by row; it stops with status 2 and points to the
  // command that takes one.
  const ProcessResult batch = run_process({KALVOR_BINARY, "batch", file});
  EXPECT_EQ(batch.exit_status, 2);
  EXPECT_NE(batch.err.find("kalvor line"), std::string::npos) << batch.err;
}

TEST(SolveCommand, ATerminalGetsTheSolvedLineAndAPipeItsRows) {
  const ScratchDir dir;
  const std::string file = dir.write("line.csv", line_file);
  const TmuxSession session(
      kalvor_from_shell("solve --for flow --outlet-pressure 70 --friction colebrook '" + file +
                        "'"),
      120, 25);
  ASSERT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
  EXPECT_NE(session.history().find("Line DISCHARGE   Solved for flow: "), std::string::npos)
      << session.history();
  const ProcessResult csv = run_process(
      {"bash", "-c",
       "cat '" + file + "' | " +
           kalvor_command_line("solve --for inlet-pressure --outlet-pressure 50 -") + " | cat"});
  EXPECT_EQ(csv.exit_status, 0) << csv.err;
  const std::vector<OutputRow> rows = rows_of(csv.out);
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  // The option is spelled with a hyphen, the cell with an underscore.
  EXPECT_EQ(rows[0].at("solved_for"), "inlet_pressure");
  // The file states 100 psia; the solved inlet takes its place in the first segment's row.
  EXPECT_EQ(rows[0].at("pressure_psia"), rows[0].at("solved_value"));
  // The total row holds the pressure at the end of the line, which may not fall even slightly
  // below the target.
  EXPECT_GE(std::stod(rows[3].at("outlet_pressure_psia")), 50);
}

TEST(SolveCommand, UnitsSiTakesTheTargetInKpa) {
  const ScratchDir dir;
  const std::string file = dir.write(
      "si.csv", "nominal_size_dn,length_m,fluid_type,flow,flow_units\n50,300,liquid,20,m3/h\n");
  const ProcessResult csv =
      run_process({KALVOR_BINARY, "solve", "--units", "si", "--for", "inlet-pressure",
                   "--outlet-pressure", "300", "--friction", "colebrook", file});
  EXPECT_EQ(csv.exit_status, 0) << csv.err;
  const std::vector<OutputRow> rows = rows_of(csv.out);
  // With a single segment and no line column there is no total row, so the outlet is read from the
  // segment itself.
  ASSERT_EQ(rows.size(), 1u) << csv.out;
  EXPECT_EQ(rows[0].at("solved_value"), rows[0].at("pressure_kpa"));
  // The solved outlet lies at the target or less than 0.001 kPa above it. A 300 taken as psi would
  // come out near 2068 kPa.
  const double outlet_kpa = std::stod(rows[0].at("outlet_pressure_kpa"));
  EXPECT_GE(outlet_kpa, 300);
  EXPECT_LT(outlet_kpa, 300.001);
}

TEST(SolveCommand, TheQuantityAndTheTargetAreRequired) {
  // Each element names its type because a range-for cannot deduce one from nested braces. The
  // cases are no quantity, no target, an unknown quantity and a negative pressure.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{KALVOR_BINARY, "solve", "--outlet-pressure", "50"},
        std::vector<std::string>{KALVOR_BINARY, "solve", "--for", "flow"},
        std::vector<std::string>{KALVOR_BINARY, "solve", "--for", "speed", "--outlet-pressure",
                                 "50"},
        std::vector<std::string>{KALVOR_BINARY, "solve", "--for", "flow", "--outlet-pressure",
                                 "-1"}}) {
    const ProcessResult run = run_process(arguments);
    EXPECT_EQ(run.exit_status, 2) << arguments[2];
    EXPECT_TRUE(run.err.starts_with("kalvor: ")) << run.err;
  }
}

}  // namespace
