#include <gtest/gtest.h>

#include "job.h"
#include "model/checks.h"

namespace {

constexpr double inlet_psia = 100;

struct Line {
  const char* fluid_type;
  double loss_psi;  // of the 100 psia inlet pressure
  double velocity_fps;
  double density_lb_ft3;  // 4 gives an erosional velocity of 100 / 2 = 50 ft/s
  double reynolds_number;
};

JobVariables pass_of(const Line& line) {
  JobVariables pass;
  pass.fluid_type = line.fluid_type;
  pass.inlet_pressure_psia = inlet_psia;
  pass.pressure_loss_psi = line.loss_psi;
  pass.velocity_fps = line.velocity_fps;
  pass.density_lb_ft3 = line.density_lb_ft3;
  pass.reynolds_number = line.reynolds_number;
  return pass;
}

TEST(Checks, EachVerdictOnBothSidesOfItsLimit) {
  using C = Compressibility;
  using V = VelocityCheck;
  using R = FlowRegime;
  using L = CheckLine;
  const struct {
    const char* name;
    Line line;
    C compressibility;
    V velocity_check;
    R flow_regime;
    L row_24_line;
  } cases[] = {
      {"gas at 0.0999 of P", {"2", 9.99, 10, 4, 1e5}, C::ok, V::ok, R::turbulent, L::none},
      {"gas at 0.1001 of P",
       {"2", 10.01, 10, 4, 1e5},
       C::average_density,
       V::ok,
       R::turbulent,
       L::average_density},
      {"gas at 0.3999 of P",
       {"2", 39.99, 10, 4, 1e5},
       C::average_density,
       V::ok,
       R::turbulent,
       L::average_density},
      {"gas at 0.4001 of P",
       {"2", 40.01, 10, 4, 1e5},
       C::compressible,
       V::ok,
       R::turbulent,
       L::compressible_flow},
      {"steam counts as a gas",
       {"3", 40.01, 10, 4, 1e5},
       C::compressible,
       V::ok,
       R::turbulent,
       L::compressible_flow},
      {"no ratio check for a liquid", {"1", 50, 10, 4, 1e5}, C::ok, V::ok, R::turbulent, L::none},
      {"gas just below Ve", {"2", 1, 49.99, 4, 1e5}, C::ok, V::ok, R::turbulent, L::none},
      {"gas just above Ve",
       {"2", 1, 50.01, 4, 1e5},
       C::ok,
       V::above_erosional,
       R::turbulent,
       L::above_erosional},
      {"no liquid limit for a gas", {"2", 1, 20, 4, 1e5}, C::ok, V::ok, R::turbulent, L::none},
      {"liquid at 14.9 ft/s, above its Ve of 12.7",
       {"1", 1, 14.9, 62.37, 1e5},
       C::ok,
       V::ok,
       R::turbulent,
       L::none},
      {"liquid at 15.1 ft/s",
       {"1", 1, 15.1, 62.37, 1e5},
       C::ok,
       V::above_liquid_limit,
       R::turbulent,
       L::above_liquid_limit},
      {"a fluid of no type counts as a liquid",
       {"", 1, 15.1, 62.37, 1e5},
       C::ok,
       V::above_liquid_limit,
       R::turbulent,
       L::above_liquid_limit},
      {"Re 1999", {"1", 1, 1, 62.37, 1999}, C::ok, V::ok, R::laminar, L::none},
      {"Re 2000", {"1", 1, 1, 62.37, 2000}, C::ok, V::ok, R::critical, L::critical_zone},
      {"Re 3999", {"1", 1, 1, 62.37, 3999}, C::ok, V::ok, R::critical, L::critical_zone},
      {"Re 4000", {"1", 1, 1, 62.37, 4000}, C::ok, V::ok, R::turbulent, L::none},
      // The first line that applies is the one shown.
      {"compressible before everything",
       {"2", 50, 60, 4, 3000},
       C::compressible,
       V::above_erosional,
       R::critical,
       L::compressible_flow},
      {"average density before erosion",
       {"2", 20, 60, 4, 3000},
       C::average_density,
       V::above_erosional,
       R::critical,
       L::average_density},
      {"erosion before the critical zone",
       {"2", 5, 60, 4, 3000},
       C::ok,
       V::above_erosional,
       R::critical,
       L::above_erosional},
      {"liquid limit before the critical zone",
       {"1", 1, 20, 62.37, 3000},
       C::ok,
       V::above_liquid_limit,
       R::critical,
       L::above_liquid_limit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const JobVariables pass = pass_of(c.line);
    const CheckResults checks = check_results(pass, results_figures(pass));
    EXPECT_EQ(checks.compressibility, c.compressibility);
    EXPECT_EQ(checks.velocity_check, c.velocity_check);
    EXPECT_EQ(checks.flow_regime, c.flow_regime);
    EXPECT_EQ(checks.line, c.row_24_line);
  }
}

TEST(Checks, RatioAndErosionalVelocityFollowTheirFormulas) {
  const struct {
    Line line;
    double ratio;
    double erosional_velocity_fps;
    double tolerance;
  } cases[] = {
      {{"2", 25, 10, 4, 1e5}, 0.25, 50, 1e-12},
      {{"3", 81, 10, 0.25, 1e5}, 0.81, 200, 1e-12},
      // 100 / sqrt(62.37) = 100 / 7.897468 = 12.66229
      {{"1", 7.42, 10, 62.37, 1e5}, 0.0742, 12.66229, 1e-5},
  };
  for (const auto& c : cases) {
    const CheckResults checks = check_results(pass_of(c.line), results_figures(pass_of(c.line)));
    EXPECT_NEAR(checks.pressure_loss_ratio, c.ratio, 1e-12);
    EXPECT_NEAR(checks.erosional_velocity_fps, c.erosional_velocity_fps, c.tolerance);
  }
}

TEST(Checks, VerdictsHaveTheirOutputTexts) {
  EXPECT_EQ(text_of(Compressibility::ok), "ok");
  EXPECT_EQ(text_of(Compressibility::average_density), "average-density");
  EXPECT_EQ(text_of(Compressibility::compressible), "compressible");
  EXPECT_EQ(text_of(VelocityCheck::ok), "ok");
  EXPECT_EQ(text_of(VelocityCheck::above_erosional), "above-erosional");
  EXPECT_EQ(text_of(VelocityCheck::above_liquid_limit), "above-liquid-limit");
  EXPECT_EQ(text_of(FlowRegime::laminar), "laminar");
  EXPECT_EQ(text_of(FlowRegime::critical), "critical");
  EXPECT_EQ(text_of(FlowRegime::turbulent), "turbulent");
}

// A gas line is judged at its outlet, where it is fastest: below the erosional velocity at the
// inlet, above it at the outlet. The outlet's density gives the erosional velocity there.
TEST(Checks, AGasIsJudgedAtItsOutletVelocity) {
  JobVariables pass = pass_of({"2", 5, 40, 4, 1e5});  // 40 ft/s, below 100 / sqrt(4) = 50
  ResultsFigures figures;
  figures.is_compressible = true;
  figures.has_outlet_velocity = true;
  figures.outlet_velocity_fps = 120;
  figures.outlet_density_lb_ft3 = 1;  // Ve = 100 ft/s at the outlet
  const CheckResults checks = check_results(pass, figures);
  EXPECT_EQ(checks.erosional_velocity_fps, 100);
  EXPECT_EQ(checks.judged_velocity_fps, 120);
  EXPECT_EQ(checks.velocity_check, VelocityCheck::above_erosional);
  EXPECT_EQ(checks.line, CheckLine::above_erosional);
}

}  // namespace
