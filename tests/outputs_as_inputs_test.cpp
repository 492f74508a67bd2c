// A batch output or a record read as a case file: its output-only columns are left out and its
// results computed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

// 100 GPM of water through 1000 ft of 2-inch schedule 40 pipe with two gate valves.
const std::string water_case =
    "pipeline,nominal_size_in,length_ft,gate_valves,fluid_type,flow,flow_units\n"
    "WATER,2,1000,2,liquid,100,GPM\n";

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// A CSV text of unquoted cells with every row's cell of a column replaced.
std::string with_cell(const std::string& csv, const std::string& column, const std::string& cell) {
  const std::vector<std::string> lines = lines_of(csv);
  const std::vector<std::string> header = split(lines.at(0));
  const auto at =
      static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
  EXPECT_LT(at, header.size()) << column;
  std::string changed = lines[0] + "\n";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> cells = split(lines[i]);
    cells.at(at) = cell;
    for (std::size_t c = 0; c < cells.size(); ++c) changed += (c > 0 ? "," : "") + cells[c];
    changed += "\n";
  }
  return changed;
}

TEST(OutputsAsInputs, ABatchOutputGivesTheSameRowsWithItsResultsComputedAgain) {
  const BatchOutcome first = run_batch_on(water_case);
  ASSERT_EQ(first.status, exit_all_computed) << first.errors;
  const BatchOutcome again = run_batch_on(first.out);
  EXPECT_EQ(again.status, exit_all_computed) << again.errors;
  EXPECT_EQ(again.out, first.out);

  // Results, check, status and message that the input states are not trusted.
  std::string tampered = with_cell(first.out, "velocity_fps", "999");
  tampered = with_cell(tampered, "check", "CAUTION: MADE UP");
  tampered = with_cell(tampered, "status", "warning");
  tampered = with_cell(tampered, "message", "not so");
  const BatchOutcome recomputed = run_batch_on(tampered);
  EXPECT_EQ(recomputed.status, exit_all_computed) << recomputed.errors;
  EXPECT_EQ(recomputed.out, first.out);
}

// The output writes a table pipe's dimensions too, at 15 digits: 1.5 in schedule 40 has the inside
// diameter 1.9 - 2 x 0.145 = 1.6099999999999999, written 1.61. Fed back, the pipe is the table's,
// not a manual pipe of 1.61 in, and every digit of the row comes back.
TEST(OutputsAsInputs, ATablePipeFedBackIsTheTablePipe) {
  const std::string cases =
      "nominal_size_in,schedule,length_ft,fluid_type,density_lb_ft3,flow,flow_units\n"
      "1.5,40,400,liquid,,100,GPM\n"
      "1.5,40,400,gas,0.3,700,SCFM\n"
      "6,80,2000,liquid,,900,GPM\n"
      // Pipes only the standard tables have, by a named schedule and beyond 24 in, and rows of
      // other methods, whose cells keep them.
      "3,std,400,liquid,,300,GPM\n"
      "36,XS,2000,liquid,,20000,GPM\n"
      "0.25,80s,50,liquid,,1,GPM\n";
  const BatchOutcome first =
      run_batch_on(cases, BatchFormat::csv, BatchHeader::written, UnitSystem::us,
                   {FrictionMethod::colebrook, FittingsMethod::two_k});
  ASSERT_EQ(first.status, exit_all_computed) << first.errors;
  ASSERT_NE(first.out.find(",1.61,"), std::string::npos) << "the rounded inside diameter";
  ASSERT_NE(first.out.find(",XS,"), std::string::npos) << "the named schedule";
  const BatchOutcome again = run_batch_on(first.out);
  EXPECT_EQ(again.out, first.out);
}

// The largest length a cell can give, 1.7976931348623157e308 ft, is written in 15 digits that are
// a number too, so that the row fed back is computed and gives it back; in JSON Lines a parser
// reads it as a finite number.
TEST(OutputsAsInputs, TheLargestNumberIsWrittenAsANumberACaseFileTakes) {
  const std::string cases =
      "nominal_size_in,length_ft,fluid_type,flow,flow_units\n"
      "2,1.7976931348623157e308,liquid,10,GPM\n";
  const BatchOutcome first = run_batch_on(cases);
  ASSERT_EQ(first.status, exit_all_computed) << first.errors;
  const std::vector<OutputRow> rows = rows_of(first.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("length_ft"), "1.79769313486231e+308");
  const BatchOutcome again = run_batch_on(first.out);
  EXPECT_EQ(again.status, exit_all_computed) << again.out;
  EXPECT_EQ(rows_of(again.out).at(0).at("length_ft"), "1.79769313486231e+308");
  const BatchOutcome json = run_batch_on(cases, BatchFormat::jsonl);
  EXPECT_NE(json.out.find("\"length_ft\":1.79769313486231e+308,"), std::string::npos) << json.out;
}

TEST(OutputsAsInputs, ARecordWithItsTimeColumnIsACaseFile) {
  const BatchOutcome first = run_batch_on(water_case);
  const std::vector<std::string> lines = lines_of(first.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::string record =
      "time," + lines[0] + "\n" + "2026-12-22T05:11:48+01:00," + lines[1] + "\n";
  const BatchOutcome run = run_batch_on(record);
  EXPECT_EQ(run.status, exit_all_computed) << run.errors;
  EXPECT_EQ(run.out, first.out);
}

TEST(OutputsAsInputs, AnUnknownColumnIsStillRefused) {
  const BatchOutcome run = run_batch_on("pipeline,velocity_ft_s\nA,1\n");
  EXPECT_EQ(run.status, exit_bad_input);
  EXPECT_NE(run.errors.find("unknown column \"velocity_ft_s\""), std::string::npos) << run.errors;
}

}  // namespace
