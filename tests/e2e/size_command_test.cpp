// `kalvor size` as the real binary runs it: a table on a terminal, CSV into a pipe, and the
// exit statuses of bad limits and bad input.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/scratch_dir.h"

namespace {

// 3000 GPM of water through 1000 ft, in schedule 10: 1/8 to 36 in.
const std::string cases =
    "pipeline,fluid,schedule,length_ft,fluid_type,flow,flow_units\n"
    "COOLING,RIVER WATER,10,1000,liquid,3000,GPM\n";

TEST(SizeCommand, ATerminalGetsTheTable) {
  const ScratchDir dir;
  const std::string file = dir.write("cases.csv", cases);
  const TmuxSession session(kalvor_from_shell("size --max-velocity 5 '" + file + "'"), 180, 25);
  ASSERT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
  const std::string shown = session.history();
  for (const char* line : {
           "Case 1: COOLING, RIVER WATER, 3000 GPM",
           " Size  Sch      ID  Velocity  Outlet V  Reynolds  Friction          Loss     "
           "Loss/100ft   Judged/100ft  Outlet P  Check    Meets",
           "   18   10  17.500      4.00      4.00    542118    0.0143          1.05          "
           "0.105          0.105         -  ok       yes    <- smallest that meets the limits",
       })
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
  EXPECT_EQ(shown.find("case,project"), std::string::npos) << "no CSV on a terminal";
}

TEST(SizeCommand, APipeGetsCsvAndTheSameRowsAsJsonLinesOnRequest) {
  const ScratchDir dir;
  const std::string file = dir.write("cases.csv", cases);
  const ProcessResult csv = run_process(
      {"bash", "-c", "cat '" + file + "' | " + kalvor_command_line("size -") + " | cat"});
  EXPECT_EQ(csv.exit_status, 0) << csv.err;
  EXPECT_EQ(csv.err, "");
  const std::vector<OutputRow> rows = rows_of(csv.out);
  ASSERT_EQ(rows.size(), 30u) << csv.out;
  EXPECT_EQ(rows[0].at("nominal_size_in"), "0.125");
  EXPECT_EQ(rows[18].at("nominal_size_in"), "14");
  EXPECT_EQ(rows[18].at("inside_diameter_in"), "13.5");
  EXPECT_EQ(rows[29].at("nominal_size_in"), "36");
  // No limits: the first size without a check meets, 10 in (ID 10.42) at 11.3 ft/s; 8 in (ID
  // 8.329) runs at 17.7 ft/s, above 15.
  EXPECT_EQ(rows[16].at("nominal_size_in"), "10");
  EXPECT_EQ(rows[16].at("smallest_meeting"), "yes");

  const ProcessResult jsonl = run_process({KALVOR_BINARY, "size", "--format", "jsonl", file});
  EXPECT_EQ(jsonl.exit_status, 0);
  EXPECT_EQ(lines_of(jsonl.out).size(), 30u) << jsonl.out;
  EXPECT_TRUE(jsonl.out.starts_with("{\"case\":1,")) << jsonl.out;
}

// The same line in SI: 3000 GPM of the program's gallons is 681.37 m3/h, and 5 ft/s is
// 1.524 m/s; 18 in, DN 450, is the smallest size at most that fast.
TEST(SizeCommand, UnitsSiTakesTheLimitsInSiAndShowsDnWithNps) {
  const ScratchDir dir;
  const std::string file = dir.write("si.csv",
                                     "pipeline,fluid,schedule,length_m,fluid_type,flow,flow_units\n"
                                     "COOLING,RIVER WATER,10,304.8,liquid,681.3662,m3/h\n");
  const ProcessResult table = run_process({KALVOR_BINARY, "size", "--units", "si", "--format",
                                           "table", "--max-velocity", "1.524", file});
  EXPECT_EQ(table.exit_status, 0) << table.err;
  EXPECT_NE(table.out.find("Case 1: COOLING, RIVER WATER, 681.3662 m3/h"), std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("450 (18)   10  444.5      1.22"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("yes    <- smallest that meets the limits"), std::string::npos);
  const ProcessResult us_limit =
      run_process({KALVOR_BINARY, "size", "--units", "si", "--max-loss-per-100ft", "2", file});
  EXPECT_EQ(us_limit.exit_status, 2);
  EXPECT_TRUE(us_limit.err.starts_with("kalvor: --max-loss-per-100ft is for --units us;"))
      << us_limit.err;
}

TEST(SizeCommand, BadLimitsAndBadInputExitAsBatchDoes) {
  const ScratchDir dir;
  const ProcessResult limit = run_process({KALVOR_BINARY, "size", "--max-velocity", "0"});
  EXPECT_EQ(limit.exit_status, 2);
  EXPECT_EQ(limit.err,
            "kalvor: --max-velocity: a number above 0, not 0\n"
            "Run 'kalvor --help' for more information.\n");
  const ProcessResult unknown =
      run_process({KALVOR_BINARY, "size", dir.write("bad.csv", "pipeline,colour\nA,red\n")});
  EXPECT_EQ(unknown.exit_status, 2);
  EXPECT_TRUE(unknown.err.starts_with(dir.path("bad.csv") + ":1: unknown column \"colour\""))
      << unknown.err;
  const ProcessResult refused =
      run_process({KALVOR_BINARY, "size", "--schedule", "45", dir.write("cases.csv", cases)});
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_NE(refused.out.find(",refused,NO PIPE SIZE OF SCHEDULE 45 IN THE PIPE TABLE,,"),
            std::string::npos)
      << refused.out;
}

}  // namespace
