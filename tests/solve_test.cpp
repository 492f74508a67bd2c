// Solving for a flow or an inlet pressure: each answer put back in meets the target, and a value
// 1e-6 past it does not; the targets no flow or pressure reaches are refused with the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "solve/solve_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/line_in_memory.h"

namespace {

BatchOutcome run_solve_on(const std::string& csv, SolveFor quantity, double target_psia,
                          UnitSystem units = UnitSystem::us) {
  SolveOptions options;
  options.line.units = units;
  options.line.friction = FrictionMethod::colebrook;
  options.quantity = quantity;
  options.outlet_pressure_psia = target_psia;
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  const int status = run_solve(in, "cases.csv", out, errors, options);
  std::fclose(in);
  return {status, read_and_close(out), read_and_close(errors)};
}

std::string digits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A line of three segments of water and one of two of air, their first flow or pressure a
// placeholder.
std::string liquid_line(const std::string& flow_lb_hr, const std::string& pressure = "100") {
  return "line,nominal_size_in,length_ft,elevation_change_ft,fluid_type,pressure_psia,flow,"
         "flow_units\n"
         "W,4,100,0,liquid," +
         pressure + "," + flow_lb_hr +
         ",lb/hr\n"
         "W,3,50,20,,,,\n"
         "W,4,80,-5,,,,\n";
}

std::string gas_case(const std::string& pressure, const std::string& flow = "100") {
  return "nominal_size_in,length_ft,fluid_type,pressure_psia,specific_gravity,flow,flow_units\n"
         "2,1000,gas," +
         pressure + ",1," + flow + ",icfm\n";
}

double line_outlet(const std::string& csv) {
  LineOptions options;
  options.friction = FrictionMethod::colebrook;
  const BatchOutcome run = run_line_on(csv, options);
  const std::vector<OutputRow> rows = rows_of(run.out);
  if (rows.back().at("status") == "refused") return 0;
  return std::stod(rows.back().at("outlet_pressure_psia"));
}

TEST(Solve, FlowOfALineMeetsTheTargetAndAMillionthMoreDoesNot) {
  const double target = 70;
  const BatchOutcome run = run_solve_on(liquid_line("150000"), SolveFor::flow, target);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].at("solved_for"), "flow");
  const double flow = std::stod(rows[0].at("solved_value"));
  EXPECT_EQ(std::stod(rows[0].at("flow")), flow);
  EXPECT_GE(std::stod(rows[3].at("outlet_pressure_psia")), target);
  EXPECT_GE(line_outlet(liquid_line(digits(flow))), target);
  EXPECT_LT(line_outlet(liquid_line(digits(flow * (1 + 1e-6)))), target);
}

TEST(Solve, InletPressureOfAGasMeetsTheTargetAndAMillionthLessDoesNot) {
  const double target = 50;
  const BatchOutcome run = run_solve_on(gas_case("100"), SolveFor::inlet_pressure, target);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("solved_for"), "inlet_pressure");
  const double inlet = std::stod(rows[0].at("solved_value"));
  // The ICFM of the row's stated state is its mass flow at every inlet pressure tried.
  EXPECT_EQ(rows[0].at("flow_units"), "lb/hr");
  const std::string mass = rows[0].at("flow");
  const auto outlet_at = [&](double psia) {
    const std::string csv =
        "line,nominal_size_in,length_ft,fluid_type,pressure_psia,specific_gravity,flow,"
        "flow_units\nG,2,1000,gas," +
        digits(psia) + ",1," + mass + ",lb/hr\n";
    return line_outlet(csv);
  };
  EXPECT_GE(outlet_at(inlet), target);
  EXPECT_LT(outlet_at(inlet * (1 - 1e-6)), target);
}

// The inlet pressure a liquid needs is found whatever its row's pressure; its flow from a
// pressure the row must state.
TEST(Solve, ALiquidsInletPressureNeedsNoPressureOfTheRow) {
  const std::string water =
      "nominal_size_in,length_ft,fluid_type,flow,flow_units\n2,1000,liquid,100,gpm\n";
  const BatchOutcome inlet = run_solve_on(water, SolveFor::inlet_pressure, 20);
  EXPECT_EQ(inlet.status, 0) << inlet.out;
  EXPECT_GE(std::stod(rows_of(inlet.out)[0].at("outlet_pressure_psia")), 20);
  const BatchOutcome flow = run_solve_on(water, SolveFor::flow, 20);
  EXPECT_EQ(flow.status, 1);
  EXPECT_EQ(rows_of(flow.out)[0].at("message"),
            "pressure_psia OF SEGMENT 1 IS THE LINE'S INLET PRESSURE; A LIQUID LINE NEEDS IT");
}

// The classic factor steps with the flow, but the answer still meets the target.
TEST(Solve, TheClassicFactorsAnswerMeetsTheTargetToo) {
  SolveOptions options;
  options.outlet_pressure_psia = 70;
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  const std::string csv = liquid_line("150000");
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  EXPECT_EQ(run_solve(in, "cases.csv", out, stderr, options), 0);
  std::fclose(in);
  const std::vector<OutputRow> rows = rows_of(read_and_close(out));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_GE(std::stod(rows[3].at("outlet_pressure_psia")), 70);
}

TEST(Solve, TargetsNoFlowOrPressureReachesAreRefusedWithTheReason) {
  const struct {
    std::string csv;
    SolveFor quantity;
    double target;
    const char* message;
    UnitSystem units = UnitSystem::us;
  } cases[] = {
      {gas_case("100"), SolveFor::flow, 200, "THE LINE CANNOT DELIVER 200 PSIA FROM 100 PSIA"},
      {gas_case("100"), SolveFor::flow, 1, "CHOKED BEFORE REACHING 1 PSIA"},
      {gas_case("100"), SolveFor::inlet_pressure, 1, "CHOKED BEFORE REACHING 1 PSIA"},
      {liquid_line("150000"), SolveFor::inlet_pressure, 20000,
       "THE LINE CANNOT DELIVER 20000 PSIA FROM 10000 PSIA"},
      // In kPa at one decimal, trailing zeros dropped: 200 psia is 1378.95 kPa, 100 psia 689.48.
      {"nominal_size_dn,length_m,fluid_type,pressure_kpa,specific_gravity,flow,flow_units\n"
       "50,300,gas,689.4757293168361,1,10,kg/h\n",
       SolveFor::flow, 200, "THE LINE CANNOT DELIVER 1379 KPA FROM 689.5 KPA", UnitSystem::si},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const BatchOutcome run = run_solve_on(c.csv, c.quantity, c.target, c.units);
    EXPECT_EQ(run.status, 1);
    const std::vector<OutputRow> rows = rows_of(run.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].at("status"), "refused");
    EXPECT_EQ(rows[0].at("message"), c.message);
  }
}

// A row that no inlet pressure makes computable shows its own refusal, as it does when solved for
// its flow, not a pressure it cannot deliver.
TEST(Solve, ARowRefusedAtEveryPressureShowsItsOwnReason) {
  const std::string reason = "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT";
  for (const SolveFor quantity : {SolveFor::flow, SolveFor::inlet_pressure}) {
    const BatchOutcome run = run_solve_on(liquid_line("1e300"), quantity, 20);
    EXPECT_EQ(run.status, 1);
    const std::vector<OutputRow> rows = rows_of(run.out);
    ASSERT_EQ(rows.size(), 4u) << run.out;
    EXPECT_EQ(rows[0].at("message"), reason);
    EXPECT_EQ(rows[3].at("message"), "SEGMENT 1 IS REFUSED");
  }
}

}  // namespace
