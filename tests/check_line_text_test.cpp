// The check line of each rule, in either system: its level's prefix, its words and its figures
// with the units of the system, as the results screen and the check column write them.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "job.h"
#include "model/check_rules.h"
#include "model/checks.h"
#include "model/result_columns.h"
#include "model/si_flow_units.h"
#include "model/unit_choices.h"
#include "screens/check_line_text.h"

namespace {

TEST(CheckLineText, EachRuleWritesItsPrefixWordsAndFiguresInTheSystemsUnits) {
  JobVariables pass;
  pass.inlet_pressure_psia = 100;
  pass.velocity_fps = 20;
  pass.reynolds_number = 3000;
  // A liquid's density and 1.12 cSt (1.12 cP) left for steam at 150 psia, typed at 250 F.
  pass.density_lb_ft3 = 62.37;
  pass.kinematic_viscosity_cst = 1.12;
  // A pump's NPSH: 12.34 ft = 3.761 m available, 15 ft = 4.572 m required, a margin of 0.823.
  pass.npsh_available_ft = 12.34;
  pass.npsh_required_ft = 15;
  pass.fluid_derivation.steam = {.in_range = true,
                                 .density_lb_ft3 = 0.3627,
                                 .viscosity_cp = 0.015,
                                 .typed_below_saturation = true,
                                 .typed_temperature_f = 250,
                                 .saturation_temperature_f = 358.4349808537347};
  ResultsFigures figures;
  figures.total_pressure_change_psi = 120;
  figures.outlet_pressure_psia = 50;
  CheckResults checks;
  checks.pressure_loss_ratio = 0.5;
  checks.judged_velocity_fps = 20;
  checks.erosional_velocity_fps = 10;
  // 100 psia = 689.4757 kPa, 120 psi = 827.3709 kPa, 50 psia = 344.7379 kPa; 20 ft/s = 6.096
  // m/s, 10 ft/s = 3.048 m/s, 15 ft/s = 4.572 m/s; 250 F = 121.11 C, 358.435 F = 181.353 C;
  // 62.37 lb/ft3 = 999.07 kg/m3, 0.3627 lb/ft3 = 5.8099 kg/m3 (x 16.018463), at three
  // significant digits; cP is mPa s.
  const struct {
    CheckLine line;
    const char* us;
    const char* si;
  } cases[] = {
      {CheckLine::npsh_below_required,
       "WARNING: NPSH AVAILABLE 12.3 FT IS BELOW THE 15 FT REQUIRED",
       "WARNING: NPSH AVAILABLE 3.8 M IS BELOW THE 4.6 M REQUIRED"},
      {CheckLine::loss_above_inlet_pressure,
       "WARNING: LOSS OF 120.0 PSI IS MORE THAN THE INLET PRESSURE OF 100.0 PSIA",
       "WARNING: LOSS OF 827.4 KPA IS MORE THAN THE INLET PRESSURE OF 689.5 KPA"},
      {CheckLine::choked_flow,
       "WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM 100.0 PSIA",
       "WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM 689.5 KPA"},
      {CheckLine::compressible_flow,
       "WARNING: LOSS IS 50% OF INLET PRESSURE - ISOTHERMAL OUTLET 50.0 PSIA",
       "WARNING: LOSS IS 50% OF INLET PRESSURE - ISOTHERMAL OUTLET 344.7 KPA"},
      {CheckLine::steam_below_saturation,
       "CAUTION: STEAM AT 250.0 F IS BELOW SATURATION 358.4 F - TAKEN AS SATURATED",
       "CAUTION: STEAM AT 121.1 C IS BELOW SATURATION 181.4 C - TAKEN AS SATURATED"},
      {CheckLine::typed_density_far_from_steam_tables,
       "CAUTION: TYPED DENSITY 62.4 LB/FT3 IS FAR FROM THE STEAM TABLES' 0.363 LB/FT3",
       "CAUTION: TYPED DENSITY 999 KG/M3 IS FAR FROM THE STEAM TABLES' 5.81 KG/M3"},
      {CheckLine::typed_viscosity_far_from_steam_tables,
       "CAUTION: TYPED VISCOSITY 1.12 CP IS FAR FROM THE STEAM TABLES' 0.0150 CP",
       "CAUTION: TYPED VISCOSITY 1.12 CP IS FAR FROM THE STEAM TABLES' 0.0150 CP"},
      {CheckLine::npsh_margin_below_standard,
       "CAUTION: NPSH MARGIN 0.82 IS BELOW 1.1 (ANSI/HI 9.6.1)",
       "CAUTION: NPSH MARGIN 0.82 IS BELOW 1.1 (ANSI/HI 9.6.1)"},
      {CheckLine::average_density,
       "CAUTION: LOSS IS 50% OF INLET PRESSURE - ISOTHERMAL OUTLET 50.0 PSIA",
       "CAUTION: LOSS IS 50% OF INLET PRESSURE - ISOTHERMAL OUTLET 344.7 KPA"},
      {CheckLine::above_erosional,
       "CAUTION: VELOCITY 20.0 FT/S IS ABOVE THE EROSIONAL VELOCITY 10.0 FT/S",
       "CAUTION: VELOCITY 6.1 M/S IS ABOVE THE EROSIONAL VELOCITY 3.0 M/S"},
      {CheckLine::above_liquid_limit, "CAUTION: LIQUID VELOCITY 20.0 FT/S IS ABOVE 15 FT/S",
       "CAUTION: LIQUID VELOCITY 6.1 M/S IS ABOVE 4.57 M/S"},
      {CheckLine::critical_zone,
       "CAUTION: REYNOLDS NUMBER 3000 IS IN THE CRITICAL ZONE - FRICTION UNCERTAIN",
       "CAUTION: REYNOLDS NUMBER 3000 IS IN THE CRITICAL ZONE - FRICTION UNCERTAIN"},
      {CheckLine::laminar_through_fittings,
       "CAUTION: LAMINAR FLOW (RE 3000) - FITTING K VALUES ARE FOR TURBULENT FLOW",
       "CAUTION: LAMINAR FLOW (RE 3000) - FITTING K VALUES ARE FOR TURBULENT FLOW"},
  };
  ASSERT_EQ(std::size(cases), check_rules().size());
  for (const auto& c : cases) {
    checks.line = c.line;
    EXPECT_EQ(check_line_text(checks, pass, figures).view(), c.us);
    EXPECT_EQ(check_line_text(checks, pass, figures, UnitSystem::si).view(), c.si);
  }
  checks.line = CheckLine::none;
  EXPECT_TRUE(check_line_text(checks, pass, figures).empty());
}

// Row 24 holds every line at its widest figures, in both systems: each figure is tried at values
// that fill its template, overflow it, and need the most digits its significant form shows.
TEST(CheckLineText, EveryLineFitsRow24AtItsWidestFigures) {
  constexpr double values[] = {1e300,    -1e300,   99999.94, -9999.94, 999999.4, -99999.4,
                               123456.7, 0.000125, 0.0125,   -0.0125,  1e-300,   9.9996,
                               99.996,   0.99996,  -1.5,     0};
  for (const UnitSystem system : {UnitSystem::us, UnitSystem::si}) {
    for (const CheckRule& rule : check_rules()) {
      std::size_t width = prefix_of(rule.level).size() + 2 + rule.text.size();
      for (std::size_t i = 0; i < rule.figures.size() && rule.figures[i].value != nullptr; ++i) {
        std::size_t widest = 0;
        for (const double value : values)
          widest =
              std::max(widest, check_figure_text(rule.figures[i], value, system).view().size());
        width += widest - 1;  // in place of its '@'
      }
      EXPECT_LE(width, std::size_t{check_line_width}) << rule.text;
    }
  }
}

// A property's figure keeps three significant digits within six characters.
TEST(CheckLineText, APropertyFigureKeepsThreeDigitsWithinSixCharacters) {
  const CheckFigure figure = {nullptr, Quantity::none, "######", false, 3};
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.015, "0.0150"},   {1.12, "1.12"},      {62.37, "62.4"},
               {0.3627, "0.363"},   {999.6, "1000"},     {123456, "123456"},
               {1234567, ">99999"}, {0.00012, "0.0001"}, {9.9996, "10.0"}};
  for (const auto& c : cases)
    EXPECT_EQ(check_figure_text(figure, c.value, UnitSystem::us).view(), c.text) << c.value;
}

// The writers put the program's own texts without quoting or escaping them: each must need none,
// at the widest figures too.
TEST(PlainTexts, TheProgramsOwnTextsNeedNoQuotingOrEscaping) {
  JobVariables pass;
  pass.inlet_pressure_psia = 1e9;
  pass.velocity_fps = -1e9;
  pass.reynolds_number = 1e12;
  ResultsFigures figures;
  figures.total_pressure_change_psi = -1e9;
  figures.isothermal_outlet_pressure_psia = 1e9;
  CheckResults checks;
  checks.pressure_loss_ratio = 1e9;
  checks.judged_velocity_fps = 1e9;
  checks.erosional_velocity_fps = 1e9;
  for (const CheckRule& rule : check_rules()) {
    checks.line = rule.line;
    for (const UnitSystem system : {UnitSystem::us, UnitSystem::si}) {
      const Text line = check_line_text(checks, pass, figures, system);
      EXPECT_TRUE(is_plain_text(line.view())) << line.view();
    }
  }
  for (const auto choices : {std::span<const UnitChoice>(fluid_type_choices),
                             std::span<const UnitChoice>(viscosity_unit_choices),
                             std::span<const UnitChoice>(flow_unit_choices)})
    for (const UnitChoice& choice : choices) EXPECT_TRUE(is_plain_text(choice.name)) << choice.name;
  for (const SiFlowUnit& unit : si_flow_units) EXPECT_TRUE(is_plain_text(unit.name)) << unit.name;
  for (const CheckLevel level : {CheckLevel::none, CheckLevel::caution, CheckLevel::warning})
    EXPECT_TRUE(is_plain_text(text_of(level)));
  for (const Compressibility verdict : {Compressibility::ok, Compressibility::average_density,
                                        Compressibility::compressible, Compressibility::choked})
    EXPECT_TRUE(is_plain_text(text_of(verdict)));
  for (const VelocityCheck verdict :
       {VelocityCheck::ok, VelocityCheck::above_erosional, VelocityCheck::above_liquid_limit})
    EXPECT_TRUE(is_plain_text(text_of(verdict)));
  for (const FlowRegime regime : {FlowRegime::laminar, FlowRegime::critical, FlowRegime::turbulent})
    EXPECT_TRUE(is_plain_text(text_of(regime)));
  EXPECT_FALSE(is_plain_text("A, B"));
  EXPECT_FALSE(is_plain_text("\"QUOTED\""));
  EXPECT_FALSE(is_plain_text("\xC3\xA9"));
}

}  // namespace
