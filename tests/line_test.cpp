// Lines of segments: the reducers' K against Crane's formulas in python3-fluids, a liquid and a
// gas line against their segments worked out one by one (tools/make-line-references.py), and the
// rules of what a later segment gives and inherits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_run.h"
#include "model/transition_k.h"
#include "sizing/size_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/line_in_memory.h"

namespace {

// std::stod throws on a cell that does not start with a number, an empty one included, so a row
// without results ends the test with an exception instead of being compared as 0.
double number(const OutputRow& row, const std::string& column) {
  return std::stod(row.at(column));
}

// Leaves the format at its default, which the tests read back with rows_of; the one test that
// wants JSON Lines changes its own copy.
LineOptions colebrook_csv() {
  LineOptions options;
  options.friction = FrictionMethod::colebrook;
  return options;
}

TEST(TransitionK, CraneContractionAndEnlargementAtTheSmallerBore) {
  const std::vector<OutputRow> cases = rows_of(test_data_file("transition_k.csv"));
  // Without the exact count, an empty or shortened file would let the loop below pass with little
  // or nothing compared. A row added to the file needs this number changed too.
  ASSERT_EQ(cases.size(), 28u);
  for (const OutputRow& c : cases) {
    const double angle = number(c, "angle_deg");
    SCOPED_TRACE(c.at("upstream_bore_in") + " to " + c.at("downstream_bore_in") + " at " +
                 c.at("angle_deg"));
    const TransitionK k =
        transition_k(number(c, "upstream_bore_in"), number(c, "downstream_bore_in"), angle);
    EXPECT_NEAR(k.upstream, number(c, "upstream_k"), 1e-14);
    EXPECT_NEAR(k.downstream, number(c, "downstream_k"), 1e-14);
  }
  // At 45 degrees Crane's gentle forms: 0.8 sin(22.5) (1 - 0.25) and 2.6 sin(22.5) (1 - 0.25)^2.
  const double sine = 0.38268343236508977;
  // From 2 in to 1 in the bore ratio squared is 0.25, so K = 0.8 x 0.38268 x 0.75 = 0.2296, held
  // by the downstream side. Reversed, the factor is 0.75^2 = 0.5625 and K = 0.5597, held by the
  // upstream side: the smaller bore both times.
  EXPECT_NEAR(transition_k(2, 1, 45).downstream, 0.8 * sine * 0.75, 1e-15);
  EXPECT_NEAR(transition_k(1, 2, 45).upstream, 2.6 * sine * 0.5625, 1e-15);
  // With equal bores the factor 1 - 1 is exactly 0 even at the sudden angle, so the comparison
  // needs no tolerance.
  const TransitionK same = transition_k(2.067, 2.067, sudden_angle_deg);
  EXPECT_EQ(same.upstream + same.downstream, 0);
}

// Each segment's inlet, density, reducer K and outlet as the references give them.
void expect_references(const std::string& line_file, const std::string& line, double tolerance) {
  // The references hold for Colebrook friction, so the run must use the same method or the outlets
  // would not agree.
  const BatchOutcome run = run_line_on(test_data_file(line_file), colebrook_csv());
  EXPECT_EQ(run.status, exit_all_computed) << run.errors;
  const std::vector<OutputRow> rows = rows_of(run.out);
  std::vector<OutputRow> references;
  // Keeps the file's order, since the loop below pairs references with output rows by index.
  for (const OutputRow& r : rows_of(test_data_file("line_references.csv")))
    if (r.at("line") == line) references.push_back(r);
  // The output has one row for each segment and then a total, hence the + 1. A failed ASSERT
  // returns from this helper alone; the calling test goes on with its next statement.
  ASSERT_EQ(rows.size(), references.size() + 1);
  for (std::size_t i = 0; i < references.size(); ++i) {
    const OutputRow& row = rows[i];
    const OutputRow& reference = references[i];
    SCOPED_TRACE(line + " segment " + reference.at("segment"));
    EXPECT_EQ(row.at("segment"), reference.at("segment"));
    EXPECT_NE(row.at("status"), "refused");
    // An absolute tolerance, because K is 0 where no reducer comes before the segment and a
    // relative one would shrink to 0 there.
    EXPECT_NEAR(number(row, "transition_k"), number(reference, "transition_k"), 1e-14);
    const double inlet = number(reference, "inlet_psia");
    // The tolerance is relative: at an inlet of 100 psia, 1e-9 allows 1e-7 psi.
    EXPECT_NEAR(number(row, "segment_inlet_pressure_psia"), inlet, tolerance * inlet);
    const double density = number(reference, "density_lb_ft3");
    EXPECT_NEAR(number(row, "segment_density_lb_ft3"), density, tolerance * density);
    const double outlet = number(reference, "outlet_psia");
    EXPECT_NEAR(number(row, "outlet_pressure_psia"), outlet, tolerance * outlet);
  }
  const OutputRow& total = rows.back();
  EXPECT_EQ(total.at("segment"), "total");
  const double outlet = number(references.back(), "outlet_psia");
  EXPECT_NEAR(number(total, "outlet_pressure_psia"), outlet, tolerance * outlet);
  // The change is the first inlet less the last outlet, so a fall in pressure counts as positive.
  EXPECT_NEAR(number(total, "total_pressure_change_psi"),
              number(references.front(), "inlet_psia") - outlet, tolerance * outlet);
}

TEST(Line, LiquidOfThreeSegmentsWithAContractionAndAnEnlargementAsWorkedOutByHand) {
  expect_references("line_liquid.csv", "PUMP", 1e-13);
  const std::vector<OutputRow> rows =
      rows_of(run_line_on(test_data_file("line_liquid.csv"), colebrook_csv()).out);
  const OutputRow& total = rows.back();
  EXPECT_EQ(number(total, "length_ft"), 230);
  EXPECT_EQ(number(total, "elevation_change_ft"), 15);
  // The distance runs on from segment to segment, so the last segment's equals the length in the
  // total row.
  EXPECT_EQ(number(rows[2], "distance_ft"), 230);
  // A later segment leaves the fluid it inherits empty.
  EXPECT_EQ(rows[1].at("fluid_type"), "");
  EXPECT_EQ(rows[1].at("pressure_psia"), "");
  EXPECT_EQ(rows[1].at("flow"), "");
}

TEST(Line, GasOfTwoSegmentsAsIsothermalGasGivesThemOneByOne) {
  expect_references("line_gas.csv", "AIR", 1e-9);
}

TEST(Line, OutputReadsBackAsTheSameLines) {
  const std::string first = run_line_on(test_data_file("line_liquid.csv"), colebrook_csv()).out;
  // The text fed back holds a total row and computed columns. Equal bytes show that the total is
  // not taken for another segment and that computed cells do not disturb the results.
  const BatchOutcome again = run_line_on(first, colebrook_csv());
  EXPECT_EQ(again.status, exit_all_computed) << again.errors;
  EXPECT_EQ(again.out, first);
  LineOptions jsonl = colebrook_csv();
  jsonl.format = LineFormat::jsonl;
  EXPECT_EQ(run_line_on(test_data_file("line_gas.csv"), jsonl).status, exit_all_computed);
}

const std::string line_header =
    "line,nominal_size_in,length_ft,reducer_angle_deg,fluid_type,pressure_psia,flow,flow_units\n";
// Its cells follow the columns of line_header, with the reducer angle left empty because no
// segment comes before it. The two strings must change together.
const std::string first_segment = "A,3,100,,liquid,100,200,gpm\n";

TEST(Line, LaterSegmentsInheritTheFluidAndRefuseItsCells) {
  // Each text is appended to the first segment, so its rows need the same eight columns. In the
  // second case the fault is in segment 3, yet segments 1 and 2 must be refused as well.
  const struct {
    const char* later_segments;
    const char* message;
  } cases[] = {
      {"A,2,50,,,90,,\n", "pressure_psia OF SEGMENT 2 IS THE OUTLET OF SEGMENT 1; LEAVE IT EMPTY"},
      {"A,2,50,,,,,\nA,2,50,,,,300,\n", "flow OF SEGMENT 3 IS THE FIRST SEGMENT'S; LEAVE IT EMPTY"},
      {"A,2,50,,gas,,,\n", "fluid_type OF SEGMENT 2 IS THE FIRST SEGMENT'S; LEAVE IT EMPTY"},
      {"A,2,50,200,,,,\n",
       "reducer_angle_deg OF SEGMENT 2 IS NOT AN ANGLE ABOVE 0 AND AT MOST 180 "
       "DEGREES"},
      {"A,2,-5,,,,,\n", "SEGMENT 2: "},
      {"A,2.2,50,,,,,\n", "SEGMENT 2: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.later_segments);
    const BatchOutcome run = run_line_on(line_header + first_segment + c.later_segments);
    EXPECT_EQ(run.status, exit_some_refused);
    const std::vector<OutputRow> rows = rows_of(run.out);
    // The first segment, one later segment and the total make 3 rows; the case with two later
    // segments makes 4.
    ASSERT_GE(rows.size(), 3u);
    // The whole line is refused, every row with the first reason.
    for (const OutputRow& row : rows) {
      EXPECT_EQ(row.at("status"), "refused");
      // rfind from position 0 tests only how the message begins, so "SEGMENT 2: " fixes the
      // segment and leaves the rest of the wording open.
      EXPECT_EQ(row.at("message").rfind(c.message, 0), 0u) << row.at("message");
    }
  }
  const BatchOutcome reducer_first =
      run_line_on(line_header + "A,3,100,30,liquid,100,200,gpm\nA,2,50,,,,,\n");
  EXPECT_EQ(rows_of(reducer_first.out)[0].at("message"),
            "reducer_angle_deg OF SEGMENT 1 HAS NO REDUCER BEFORE IT; LEAVE IT EMPTY");
}

TEST(Line, ALiquidLineNeedsItsInletPressure) {
  const BatchOutcome run = run_line_on(
      "line,nominal_size_in,length_ft,fluid_type,flow,flow_units\nA,2,1000,liquid,100,gpm\n"
      "A,2,10,,,\n");
  EXPECT_EQ(run.status, exit_some_refused);
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("message"),
            "pressure_psia OF SEGMENT 1 IS THE LINE'S INLET PRESSURE; A LIQUID LINE NEEDS IT");
  // Unlike a bad cell in a later segment, whose reason is repeated on every row, this refusal
  // gives its reason on segment 1 only, and the later rows point back to it.
  EXPECT_EQ(rows[1].at("message"), "NOT REACHED: SEGMENT 1 IS REFUSED");
  EXPECT_EQ(rows[2].at("status"), "refused");
  EXPECT_EQ(rows[2].at("message"), "SEGMENT 1 IS REFUSED");
}

TEST(Line, ALineEndsAtARowOfAnotherNameAndARowWithoutANameIsALineOfItsOwn) {
  const BatchOutcome run = run_line_on(line_header + first_segment + "A,2,50,,,,,\n" +
                                       ",3,10,,liquid,50,100,gpm\nB,3,10,,liquid,50,100,gpm\n");
  EXPECT_EQ(run.status, exit_all_computed) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  // Line A gives rows 0 to 2 (two segments and a total), the nameless row gives 3 and 4, and B
  // gives 5 and 6.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[2].at("segment"), "total");
  EXPECT_EQ(rows[3].at("segment"), "1");
  EXPECT_EQ(rows[4].at("segment"), "total");
  EXPECT_EQ(rows[5].at("line"), "B");
}

TEST(Line, AChokedSegmentEndsTheLine) {
  // The test appends rows to this text, so the file must end with a newline and keep its column
  // order.
  const std::string gas = test_data_file("line_gas.csv");
  // A third segment of 3/4 in pipe chokes; a fourth is not reached.
  const BatchOutcome run = run_line_on(gas + "AIR,0.75,40,100,,,,,,,,\nAIR,2,40,10,,,,,,,,\n");
  EXPECT_EQ(run.status, exit_some_refused);
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].at("flow_is_choked"), "yes");
  EXPECT_EQ(rows[3].at("status"), "refused");
  EXPECT_EQ(rows[3].at("message"), "NOT REACHED: SEGMENT 3 IS CHOKED");
  // The total stays a warning although segment 4 is refused, whereas a liquid line refused at
  // segment 1 has its total refused too.
  EXPECT_EQ(rows[4].at("status"), "warning");
}

TEST(Line, BatchAndSizeRefuseAFileOfLines) {
  const BatchOutcome batch = run_batch_on(line_header + first_segment);
  EXPECT_EQ(batch.status, exit_bad_input);
  EXPECT_NE(batch.errors.find("kalvor line"), std::string::npos) << batch.errors;
  std::FILE* in = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  const std::string lines = line_header + first_segment;
  std::fwrite(lines.data(), 1, lines.size(), in);
  // Writing leaves the position at the end of the file; without the rewind run_size would find
  // nothing to read.
  std::rewind(in);
  EXPECT_EQ(run_size(in, "line.csv", stdout, errors, SizeOptions{}), exit_bad_input);
  std::fclose(in);
  // read_and_close closes the errors file, so only the input is closed by hand above.
  EXPECT_NE(read_and_close(errors).find("kalvor line"), std::string::npos);
}

}  // namespace

namespace {

// Saturated steam at 150 psia into a smaller branch: the second segment is the steam tables at
// its inlet pressure and the line's temperature, as a single case of that state is.
TEST(Line, SteamTakesTheTablesAtEachInletAndTheLinesTemperature) {
  const BatchOutcome run = run_line_on(
      "line,nominal_size_in,schedule,length_ft,fluid_type,pressure_psia,flow,flow_units\n"
      "S,4,80,200,steam,150,9000,lb/hr\nS,3,80,150,,,,\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  // Inlet and temperature are kept as the text of their cells and pasted into the single case, so
  // no further rounding comes between the two runs.
  const std::string inlet = rows[1].at("segment_inlet_pressure_psia");
  const std::string temperature = rows[0].at("temperature_f");
  const BatchOutcome single = run_batch_on(
      "nominal_size_in,schedule,length_ft,fluid_type,temperature_f,pressure_psia,flow,"
      "flow_units\n3,80,150,steam," +
      temperature + "," + inlet + ",9000,lb/hr\n");
  const std::vector<OutputRow> expected = rows_of(single.out);
  // The state passed in 15 digits: the same to those digits.
  for (const auto& [segment_column, case_column] :
       {std::pair{"segment_density_lb_ft3", "density_lb_ft3"},
        std::pair{"velocity_fps", "velocity_fps"}}) {
    const double value = number(expected[0], case_column);
    EXPECT_NEAR(number(rows[1], segment_column), value, 1e-13 * value) << case_column;
  }
  // Superheated: less dense than saturated steam at the same pressure.
  const BatchOutcome saturated = run_batch_on(
      "nominal_size_in,schedule,length_ft,fluid_type,pressure_psia,flow,flow_units\n3,80,150,"
      "steam," +
      inlet + ",9000,lb/hr\n");
  // The line's temperature is that of saturation at 150 psia, which lies above saturation at the
  // lower inlet pressure of segment 2. Taking saturated steam there would make the two densities
  // equal.
  EXPECT_LT(number(rows[1], "segment_density_lb_ft3"),
            number(rows_of(saturated.out)[0], "density_lb_ft3"));
}

// A gas's typed density scales with the pressure, rho2 = rho1 P2 / P1.
TEST(Line, ATypedGasDensityIsIsothermal) {
  const BatchOutcome run = run_line_on(
      "line,nominal_size_in,length_ft,fluid_type,pressure_psia,density_lb_ft3,viscosity,"
      "viscosity_units,flow,flow_units\n"
      "G,2,300,gas,100,0.5,0.012,cP,3000,lb/hr\nG,2,300,,,,,,,\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  const double inlet = number(rows[1], "segment_inlet_pressure_psia");
  // The density is typed for 100 psia, so an inlet of 90 psia would give 0.5 x 90 / 100 = 0.45
  // lb/ft3.
  EXPECT_NEAR(number(rows[1], "segment_density_lb_ft3"), 0.5 * inlet / 100, 1e-15);
  // Both segments are of the same size, and one segment's outlet is the next one's inlet, so the
  // two cells must read as exactly the same number.
  EXPECT_EQ(number(rows[0], "outlet_pressure_psia"), inlet);
}

}  // namespace
