#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver/traps.h"
#include "job.h"
#include "model/defaults.h"
#include "model/tables.h"
#include "screens/fluid_derivation.h"
#include "screens/results_screen.h"
#include "services/restart.h"
#include "support/attributes.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "support/water_case.h"
#include "video_memory.h"

namespace {

// An 80-column row with the texts placed at their (1-based) columns and blanks elsewhere.
std::string row_of(const std::vector<std::pair<int, std::string>>& placed) {
  std::string row(80, ' ');
  for (const auto& [col, text] : placed) row.replace(col - 1, text.size(), text);
  return row;
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Shows the results on a one-key script and checks that the pass then restarts at the piping
// screen.
void show_results_and_strike_a_key() {
  memory_platform::add_keys({keys::enter});
  try {
    show_results();
    ADD_FAILURE() << "no restart";
  } catch (const RestartPass& restart) {
    EXPECT_EQ(restart.target, PassStep::show_piping_screen);
  }
  EXPECT_EQ(memory_platform::keys_left(), 0);
}

class ResultsScreen : public ::testing::Test {
 protected:
  // 100 GPM of water through 1000 ft of 2-inch schedule 40 pipe, calculated.
  void SetUp() override {
    reset_headless_program();
    load_built_in_tables();
    job.project_id = "REFINERY";
    job.pipeline_id = "LINE 7";
    job.fluid_id = "WATER";
    enter_water_case();
    calculate();
  }

  // As a pass does, the default pressure of the pass before, unchanged, is supplied again: it
  // was never typed.
  static void calculate() {
    if (job.fluid_derivation.pressure == PropertySource::default_value &&
        job.inlet_pressure_psia == default_pressure_psia)
      job.inlet_pressure_psia = 0;
    derive_fluid_properties();
    compute_hydraulics();
  }

  // The figures the checks judge, as a gas line of 100 psia might leave them. Its isothermal
  // outlet is nearly its inlet: so short a line loses almost nothing on the way.
  // A gas line of next to no length: its isothermal outlet is its inlet, and a lift of
  // loss * 144 / density ft at that density loses it the pressure loss.
  static void make_gas_line(double loss_psi, double velocity_fps, double density_lb_ft3) {
    job.fluid_type = "2";
    job.elevation_change_ft = loss_psi * 144 / density_lb_ft3;
    job.inlet_pressure_psia = 100;
    job.pressure_loss_psi = loss_psi;
    job.velocity_fps = velocity_fps;
    job.density_lb_ft3 = density_lb_ft3;
    job.total_equivalent_length_ft = 1e-9;
    job.straight_length_ft = 1e-9;
  }
};

TEST_F(ResultsScreen, ShowsEveryLineAtItsRowAndColumn) {
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS");
  const std::vector<std::pair<int, std::string>> rows[] = {
      {{25, "PROJECT ID ...: REFINERY"}},
      {{25, "PIPELINE ID ..: LINE 7"}},
      {{10, "Nominal Pipe Size [in] .........:  2 "}, {55, "\xBF  Pipe ID [in]"}},
      {{10, "Pipe Schedule ..................:  40 "}, {55, "\xD9    2.067"}},
      {{10, "Absolute Roughness [FT] ........: 0.000150"}},
      {{10, "Straight Pipe [ft] .............:  1000.00"}},
      {{10, "Equiv. Length of Fittings [ft] .:     0.00"}},
      {{10, "Total Equiv. Length of Pipe [ft]:  1000.00"}},
      {},
      {{25, "FLUID ID .....: WATER"}},
      {{5, "Flow Rate ........:  100  [GPM]"}, {44, "Density [lb/ft^3].:  62.37 "}},
      {{5, "Inlet Temp [F]....:  60 "}, {44, "Viscosity ........:     1.0000 [cs]"}},
      {{5, "Reynolds Number ..:     152993"}, {44, "Friction Factor ..: 0.0208"}},
      {},
      {{5, "Friction Head, Hf [ft] ..:    171.4"}, {44, "Friction Head / 100 ft..:   17.14"}},
      {{5, "Pressure Loss [psi]......:     74.2"}, {44, "Delta PSI / 100 ft .....:    7.42"}},
      {{5, "Hydraulic Horsepower ....:      4.3"}, {44, "Velocity [f/s]..........:    9.56"}},
  };
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
    EXPECT_EQ(row_text(6 + i), row_of(rows[i])) << "row " << 6 + i;
  EXPECT_EQ(row_text(23, 23, 48), "Strike Any Key to Continue");
  EXPECT_EQ(attribute_at(18, 30), attributes::screen_text) << "values in light grey on blue";
  EXPECT_EQ(row_text(25, 1, 1), "1") << "function-key line shown";
}

TEST_F(ResultsScreen, EmptyIdentifiersLeaveTheirLabelsAlone) {
  job.project_id = "";
  job.pipeline_id = "";
  job.fluid_id = "";
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(6), row_of({{25, "PROJECT ID ...: "}}));
  EXPECT_EQ(row_text(7), row_of({{25, "PIPELINE ID ..: "}}));
  EXPECT_EQ(row_text(15), row_of({{25, "FLUID ID .....: "}}));
}

TEST_F(ResultsScreen, UnitLabelsFollowTheChoices) {
  const struct {
    const char* flow_units;
    const char* flow_label;
    const char* viscosity_units;
    const char* viscosity_label;
  } cases[] = {
      // Each empty choice follows one with a label: no label of an earlier pass may stay.
      {"1", "[GPM]", "1", "[cp]"}, {"2", "[BPH]", "2", "[cs]"}, {"3", "[lb/hr]", "3", "[SSU]"},
      {"4", "[SCFM]", "", ""},     {"5", "[ICFM]", "", ""},     {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow_units);
    job.flow_units = c.flow_units;
    job.viscosity_units = c.viscosity_units;
    show_results_and_strike_a_key();
    EXPECT_EQ(row_text(16, 25, 40), padded(std::string(" 100  ") + c.flow_label, 16));
    EXPECT_EQ(row_text(17, 64, 80), padded(std::string("    1.0000 ") + c.viscosity_label, 17));
  }
}

// The cap is the screen's alone: the job keeps the friction factor as calculated.
TEST_F(ResultsScreen, FrictionFactorAbove9Point99IsShownCappedAt9Point999) {
  const struct {
    double friction_factor;
    const char* shown;
  } cases[] = {{12.8, "9.9990"}, {9.99, "9.9900"}, {0.064, "0.0640"}};
  for (const auto& c : cases) {
    job.friction_factor = c.friction_factor;
    show_results_and_strike_a_key();
    EXPECT_EQ(row_text(18, 64, 69), c.shown);
    EXPECT_EQ(job.friction_factor, c.friction_factor);
  }
}

TEST_F(ResultsScreen, ManualPipeShowsItsRoundedOutsideDiameterAsNominalSize) {
  const struct {
    double outside_diameter_in;
    const char* shown;
    double stored;
  } cases[] = {{2.375, " 2 ", 2}, {4.5, " 4 ", 4}, {5.5, " 6 ", 6}};
  for (const auto& c : cases) {
    job.nominal_pipe_size_in = 0;
    job.pipe_outside_diameter_in = c.outside_diameter_in;
    show_results_and_strike_a_key();
    EXPECT_EQ(row_text(8, 44, 46), c.shown);
    EXPECT_EQ(job.nominal_pipe_size_in, c.stored) << "the next pass starts from it";
  }
}

TEST_F(ResultsScreen, ValueThatDoesNotFitItsTemplateShowsPercentAndFreeFormat) {
  job.pressure_loss_psi = 1234567;
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(21, 32, 43), "%1234567    ") << "nine characters for an eight-wide template";
  EXPECT_EQ(row_text(21, 44, 80), "Delta PSI / 100 ft .....: %123456.7  ");
}

// 18094.8585337 ft per 100 ft overflows "####.##": its "%" and free format stop at column 80.
TEST_F(ResultsScreen, AnOverflowedValueStopsAtTheLastColumn) {
  job.friction_head_ft = 180948.585337;
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(20, 44, 80), "Friction Head / 100 ft..: %18094.8585");
  EXPECT_EQ(row_text(21, 1, 31), "    Pressure Loss [psi]......: ");
}

TEST_F(ResultsScreen, NoPipeAndNoFittingsShowTheThousandFeetAsFittings) {
  job.straight_length_ft = 0;
  calculate();
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(11, 44, 51), "    0.00");
  EXPECT_EQ(row_text(12, 44, 51), " 1000.00");
  EXPECT_EQ(row_text(13, 44, 51), " 1000.00");
}

// Each line centred as the banner title: from column 41 - L / 2, an exact half to the even column.
TEST_F(ResultsScreen, Row24ShowsTheFirstCheckThatFails) {
  const struct {
    const char* name;
    void (*change)();
    const char* text;
    int column;
    std::uint8_t attribute;
  } cases[] = {
      {"100 GPM of water: nothing to say", [] {}, "", 1, attributes::screen_text},
      // The water line loses 74.2254 psi; from a stated 50 psia that leaves nothing.
      {"water losing more than its inlet pressure",
       [] {
         job.inlet_pressure_psia = 50;
         calculate();
       },
       "WARNING: LOSS OF 74.2 PSI IS MORE THAN THE INLET PRESSURE OF 50.0 PSIA", 6,
       attributes::check_warning},
      // G = 0.5 * 1000 = 500 lb/(s ft2) would reach the isothermal speed of sound at
      // 500 * sqrt(14400 / (0.5 * 32.174)) = 14960 lbf/ft2, above the inlet's 14400.
      {"gas line that is choked",
       [] {
         make_gas_line(5, 1000, 0.5);
         job.total_equivalent_length_ft = 1000;
       },
       "WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM 100.0 PSIA", 6,
       attributes::check_warning},
      {"laminar flow through fittings",
       [] {
         job.reynolds_number = 1500;
         job.total_equivalent_length_ft = 1100;
       },
       "CAUTION: LAMINAR FLOW (RE 1500) - FITTING K VALUES ARE FOR TURBULENT FLOW", 4,
       attributes::check_caution},
      // 100 * 89 / 200 = 44.5, a half that goes away from zero; 73 characters.
      {"loss 44.5 % of the inlet pressure",
       [] {
         make_gas_line(89, 10, 4);
         job.inlet_pressure_psia = 200;
       },
       "WARNING: LOSS IS 45% OF INLET PRESSURE - ISOTHERMAL OUTLET 111.0 PSIA", 6,
       attributes::check_warning},
      {"gas losing more than its inlet pressure", [] { make_gas_line(1005, 10, 4); },
       "WARNING: LOSS OF 1005.0 PSI IS MORE THAN THE INLET PRESSURE OF 100.0 PSIA", 4,
       attributes::check_warning},
      {"loss 25 % of the inlet pressure", [] { make_gas_line(25, 10, 4); },
       "CAUTION: LOSS IS 25% OF INLET PRESSURE - ISOTHERMAL OUTLET 75.0 PSIA", 7,
       attributes::check_caution},
      // Ve = 100 / sqrt(0.25) = 200 ft/s; 212.35 is a half in its decimal form.
      {"gas above its erosional velocity", [] { make_gas_line(5, 212.35, 0.25); },
       "CAUTION: VELOCITY 212.4 FT/S IS ABOVE THE EROSIONAL VELOCITY 200.0 FT/S", 6,
       attributes::check_caution},
      // So thin a gas (Ve = 100 / sqrt(1E-5) ft/s) is still below its isothermal speed of sound,
      // sqrt(14400 / 1E-5 * 32.174) = 215,000 ft/s.
      {"gas far above its erosional velocity", [] { make_gas_line(5, 150000, 1e-5); },
       "CAUTION: VELOCITY >99999.9 FT/S IS ABOVE THE EROSIONAL VELOCITY 31622.8 FT/S", 3,
       attributes::check_caution},
      // 220 / 7.481 / 60 ft3/s through pi / 4 * (2.067 / 12)^2 ft2 is 21.03 ft/s.
      {"220 GPM of water",
       [] {
         job.flow_rate = 220;
         calculate();
       },
       "CAUTION: LIQUID VELOCITY 21.0 FT/S IS ABOVE 15 FT/S", 16, attributes::check_caution},
      {"Reynolds number 2344.5",
       [] {
         job.velocity_fps = 0.5;
         job.reynolds_number = 2344.5;
       },
       "CAUTION: REYNOLDS NUMBER 2345 IS IN THE CRITICAL ZONE - FRICTION UNCERTAIN", 4,
       attributes::check_caution},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.change();
    show_results_and_strike_a_key();
    const std::string text = c.text;
    EXPECT_EQ(row_text(24), row_of({{c.column, text}}));
    for (int col = 1; col <= 80; ++col) {
      const bool in_text = col >= c.column && col < c.column + static_cast<int>(text.size());
      EXPECT_EQ(attribute_at(24, col), in_text ? c.attribute : attributes::screen_text) << col;
    }
    // Nothing has scrolled: the banner, the last results row and the key wait stay in place.
    EXPECT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS");
    EXPECT_EQ(row_text(22, 5, 31), "Hydraulic Horsepower ....: ");
    EXPECT_EQ(row_text(23, 23, 48), "Strike Any Key to Continue");
    EXPECT_EQ(attribute_at(23, 23), attributes::blinking_prompt);
    EXPECT_EQ(row_text(25, 1, 1), "1");
  }
}

TEST_F(ResultsScreen, TheHelpWindowRestoresTheCheckLine) {
  install_key_traps();
  make_gas_line(89, 10, 4);
  std::vector<Cell> before_help;
  bool help_shown = false;
  memory_platform::on_poll([&] {
    if (before_help.empty()) before_help.assign(video.cells.begin(), video.cells.end());
    if (row_text(5, 32, 45) == "Help Screen #1") help_shown = true;
  });
  memory_platform::add_keys({keys::f1, PcKey::plain('a')});
  EXPECT_THROW(show_results(), ScriptEnded) << "the key wait goes on after the help";
  ASSERT_TRUE(help_shown);
  ASSERT_NE(row_text(24).find("WARNING: LOSS IS 89%"), std::string::npos);
  EXPECT_TRUE(std::equal(video.cells.begin(), video.cells.end(), before_help.begin()));
}

// Saturated steam at 150 psia through the 2-inch schedule 40 pipe, the rest of the water case:
// what the water's pass supplied is not given.
void define_steam_line(double flow_lb_hr, double length_ft) {
  job.inlet_temperature_f = 0;
  job.viscosity = 0;
  job.viscosity_units = "";
  job.specific_gravity = 0;
  job.density_lb_ft3 = 0;
  job.fluid_type = "3";
  job.inlet_pressure_psia = 150;
  job.flow_rate = flow_lb_hr;
  job.flow_units = "3";
  job.straight_length_ft = length_ft;
}

// Supplied values show their first six significant digits; by python3-iapws saturated steam at
// 150 psia is at 358.434980889937 F and 0.331697713722468 lb/ft3. Typed ones show in full.
TEST_F(ResultsScreen, SuppliedFluidInputsShowSixDigitsAndTypedOnesAllOfTheirs) {
  define_steam_line(4000, 200);
  calculate();
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(16, 44), padded("Density [lb/ft^3].:  .331698", 37));
  EXPECT_EQ(row_text(17, 5, 43), padded("Inlet Temp [F]....:  358.435", 39));
  SetUp();
  job.inlet_temperature_f = 68.123456789;
  job.density_lb_ft3 = 62.3012345;
  calculate();
  show_results_and_strike_a_key();
  EXPECT_EQ(row_text(16, 44), padded("Density [lb/ft^3].:  62.3012345 ", 37));
  EXPECT_EQ(row_text(17, 5, 43), padded("Inlet Temp [F]....:  68.123456789 ", 39));
}

// When no check line applies row 24 tells the outlet pressure, in the screen's colours. The water
// line loses 74.2254 psi. The steam line by python3-fluids (isothermal_gas, Colebrook) with
// python3-iapws: 1000 lb/hr, Re 203285, fd 0.020494, from 150 psia to 148.895 psia. A line of L
// characters is centred from column 41 - L / 2, a half to the even column.
TEST_F(ResultsScreen, RowTwentyFourTellsTheOutletPressureWhenNoCheckApplies) {
  const struct {
    std::string name;
    void (*change)();
    std::string text;
    int column;
  } cases[] = {
      {"water at the default pressure", [] {}, "", 1},
      {"water from a stated 100 psia",
       [] {
         job.inlet_pressure_psia = 100;
         calculate();
       },
       "OUTLET PRESSURE 25.8 PSIA", 28},
      {"steam from 150 psia",
       [] {
         define_steam_line(1000, 200);
         calculate();
       },
       "OUTLET PRESSURE 148.9 PSIA (ISOTHERMAL)", 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.change();
    show_results_and_strike_a_key();
    EXPECT_EQ(row_text(24), row_of({{c.column, c.text}}));
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(attribute_at(24, col), attributes::screen_text);
  }
}

}  // namespace
