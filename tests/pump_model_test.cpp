#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/npsh.h"
#include "model/operating_point.h"
#include "model/pump_curve.h"

namespace {

PumpCurve curve_through(std::vector<PumpPoint> points) {
  PumpCurve curve;
  EXPECT_EQ(pump_curve_of(points, curve), PumpCurveFault::none);
  return curve;
}

struct HeadCase {
  const char* form;
  std::vector<PumpPoint> points;
  PumpCurveForm expected_form;
  double flow;
  double head_ft;  // by hand from the form's formula
};

// One point (100, 90): H = 90 (4/3 - (1/3)(Q/100)^2). Three points (0, 100), (100, 92),
// (400, 36): C = ln(64/8) / ln 4 = 1.5, B = 8 / 100^1.5 = 0.008, so H(225) = 100 - 0.008 * 3375.
// Straight lines between two or four points.
const HeadCase head_cases[] = {
    {"design point at no flow", {{100, 90}}, PumpCurveForm::design_point, 0, 120},
    {"design point at its flow", {{100, 90}}, PumpCurveForm::design_point, 100, 90},
    {"design point at half its flow", {{100, 90}}, PumpCurveForm::design_point, 50, 112.5},
    {"design point at twice its flow", {{100, 90}}, PumpCurveForm::design_point, 200, 0},
    {"three points between", {{0, 100}, {100, 92}, {400, 36}}, PumpCurveForm::power, 225, 73},
    {"three points at one", {{0, 100}, {100, 92}, {400, 36}}, PumpCurveForm::power, 400, 36},
    {"three quadratic", {{0, 100}, {100, 90}, {200, 60}}, PumpCurveForm::power, 150, 77.5},
    {"two points", {{0, 100}, {200, 20}}, PumpCurveForm::piecewise, 50, 80},
    {"four points, second span",
     {{0, 100}, {100, 95}, {200, 80}, {300, 50}},
     PumpCurveForm::piecewise,
     150,
     87.5},
    {"four points, last span",
     {{0, 100}, {100, 95}, {200, 80}, {300, 50}},
     PumpCurveForm::piecewise,
     250,
     65},
};

TEST(PumpCurve, EachFormGivesItsFormulasHead) {
  for (const HeadCase& c : head_cases) {
    SCOPED_TRACE(c.form);
    const PumpCurve curve = curve_through(c.points);
    EXPECT_EQ(curve.form, c.expected_form);
    EXPECT_NEAR(pump_head_ft(curve, c.flow), c.head_ft, 1e-12 * 120);
  }
}

TEST(PumpCurve, ADesignPointsThirdsAreExact) {
  const PumpCurve curve = curve_through({{300, 150}});
  EXPECT_EQ(shutoff_head_ft(curve), 200);
  EXPECT_EQ(last_flow(curve), 600);
  EXPECT_EQ(pump_head_ft(curve, 300), 150);
}

TEST(PumpCurve, NoCurveGoesBeyondItsLastPoint) {
  EXPECT_TRUE(std::isnan(pump_head_ft(curve_through({{100, 90}}), 200.0001)));
  EXPECT_TRUE(std::isnan(pump_head_ft(curve_through({{0, 100}, {100, 92}, {400, 36}}), 401)));
  EXPECT_TRUE(std::isnan(pump_head_ft(curve_through({{0, 100}, {200, 20}}), 200.5)));
  EXPECT_TRUE(std::isnan(pump_head_ft(curve_through({{0, 100}, {200, 20}}), -1)));
  EXPECT_EQ(last_flow(curve_through({{0, 100}, {100, 95}, {200, 80}, {300, 50}})), 300);
  EXPECT_EQ(shutoff_head_ft(curve_through({{0, 100}, {100, 95}, {200, 80}, {300, 50}})), 100);
}

struct FaultCase {
  const char* name;
  std::vector<PumpPoint> points;
  PumpCurveFault fault;
};

const FaultCase fault_cases[] = {
    {"no point", {}, PumpCurveFault::no_points},
    {"design point at no flow", {{0, 100}}, PumpCurveFault::not_above_zero},
    {"design point of no head", {{100, 0}}, PumpCurveFault::not_above_zero},
    {"first flow not 0", {{10, 100}, {100, 90}}, PumpCurveFault::first_flow_not_zero},
    {"a flat head", {{0, 100}, {100, 100}}, PumpCurveFault::head_not_falling},
    {"a rising head", {{0, 100}, {50, 110}, {100, 90}}, PumpCurveFault::head_not_falling},
    {"a repeated flow", {{0, 100}, {100, 90}, {100, 80}}, PumpCurveFault::flow_not_rising},
    {"a head below 0", {{0, 100}, {100, -5}}, PumpCurveFault::not_above_zero},
    {"thirteen points", std::vector<PumpPoint>(13, PumpPoint{0, 1}), PumpCurveFault::no_points},
    // B = Hd / (3 Qd^2): Qd^2 underflows to 0, or overflows.
    {"a design flow of 1e-300", {{1e-300, 90}}, PumpCurveFault::not_representable},
    {"a design flow of 1e300", {{1e300, 90}}, PumpCurveFault::not_representable},
    // C = ln(50 / 1) / ln(1.0000001) = 3.9e7, so that 1000^C overflows.
    {"three flows too close for a power",
     {{0, 100}, {1000, 99}, {1000.0001, 50}},
     PumpCurveFault::not_representable},
    // 100 - 1e-300 rounds to 100: the ratio is 1 and C = 0, a curve of no head past shutoff.
    {"three heads too far apart for a power",
     {{0, 100}, {100, 1e-300}, {300, 0}},
     PumpCurveFault::not_representable},
};

TEST(PumpCurve, RefusesPointsThatMakeNoCurve) {
  for (const FaultCase& c : fault_cases) {
    SCOPED_TRACE(c.name);
    PumpCurve curve;
    EXPECT_EQ(pump_curve_of(c.points, curve), c.fault);
  }
}

// Debian's python3-iapws 1.5, IAPWS97(T=..., x=0).P in psia (tools/make-pump-references.py).
struct VapourCase {
  double temperature_f;
  double vapour_psia;
};
const VapourCase vapour_cases[] = {
    {40, 0.12173485226914316},
    {60, 0.25638962428727524},
    {100, 0.9504393307788125},
    {212, 14.709434089638583},
};

TEST(Npsh, WatersVapourPressureIsIf97s) {
  for (const VapourCase& c : vapour_cases) {
    SCOPED_TRACE(c.temperature_f);
    EXPECT_NEAR(water_vapour_pressure_psia(c.temperature_f), c.vapour_psia, 1e-9 * c.vapour_psia);
  }
  EXPECT_TRUE(std::isnan(water_vapour_pressure_psia(31)));
  EXPECT_TRUE(std::isnan(water_vapour_pressure_psia(706)));
}

TEST(Npsh, ColdWaterAtTheSuction) {
  // 60 F water at 14.696 psia, 62.37 lb/ft3 and 6 ft/s:
  // (14.696 - 0.2563896) 144 / 62.37 + 36 / 64.348 = 33.8977 ft (the script's figure).
  const double pv = water_vapour_pressure_psia(60);
  EXPECT_NEAR(npsh_available_ft(14.696, pv, 62.37, 6), 33.89766372106227, 1e-9);
  EXPECT_NEAR(npsh_available_ft(20, 20, 62.4, 0), 0, 1e-15);
}

// A pump of H = 120 - 0.003 Q^2 (design point 100 gpm, 90 ft: B = 90 / (3 * 100^2)) against a
// system of 40 + 0.0035 Q^2: they cross where 80 = 0.0065 Q^2, Q = sqrt(80000 / 6.5).
TEST(OperatingPoint, FindsWhereTheCurvesCross) {
  const PumpCurve pump = curve_through({{100, 90}});
  const auto meets = [&](double q) { return pump_head_ft(pump, q) >= 40 + 0.0035 * q * q; };
  const OperatingPoint point = operating_point(true, last_flow(pump), meets);
  ASSERT_EQ(point.end, OperatingPointEnd::found);
  const double crossing = std::sqrt(80000 / 6.5);
  EXPECT_NEAR(point.flow, crossing, 1e-12 * 200);
  EXPECT_LE(point.flow, crossing);
  EXPECT_LE(point.evaluations, 60);
}

TEST(OperatingPoint, SaysWhyThereIsNone) {
  const PumpCurve pump = curve_through({{100, 90}});
  EXPECT_EQ(operating_point(false, 200, [](double) { return true; }).end,
            OperatingPointEnd::below_destination);
  // A system of 10 + 0.0001 Q^2 needs 14 ft at 200 gpm, where the pump gives none: they cross
  // within the curve. Of 0.5 ft and no friction, they never do.
  EXPECT_EQ(operating_point(true, 200,
                            [&](double q) { return pump_head_ft(pump, q) >= 10 + 0.0001 * q * q; })
                .end,
            OperatingPointEnd::found);
  const PumpCurve piecewise = curve_through({{0, 100}, {200, 20}});
  EXPECT_EQ(
      operating_point(true, 200, [&](double q) { return pump_head_ft(piecewise, q) >= 0.5; }).end,
      OperatingPointEnd::beyond_the_curve);
}

}  // namespace
