#include <gtest/gtest.h>

#include <string>

#include "job.h"
#include "platform/pc_keys.h"
#include "screens/fluid_screen.h"
#include "support/attributes.h"
#include "support/headless.h"
#include "support/memory_platform.h"

namespace {

class FluidScreen : public ::testing::Test {
 protected:
  void SetUp() override { reset_headless_program(); }

  static void enter_until_waiting(const std::vector<PcKey>& keys) {
    show_fluid_screen();
    memory_platform::add_keys(keys);
    EXPECT_THROW(enter_fluid_fields(), ScriptEnded);
  }
};

TEST_F(FluidScreen, FirstPassShowsEmptyChoicesAndZeros) {
  show_fluid_screen();
  EXPECT_EQ(row_text(3, 28, 52), "KALVOR:  FLUID DEFINITION");
  EXPECT_EQ(row_text(7, 55, 78), "(Choices) and {Defaults}");
  EXPECT_EQ(row_text(8, 15, 48), "Type of Fluid................:    ");
  EXPECT_EQ(row_text(8, 50, 72), "(1=Liq, 2=Gas, 3=Steam)");
  EXPECT_EQ(row_text(9, 15, 47), "Inlet Temperature [F]........: 0 ");
  EXPECT_EQ(row_text(9, 55, 58), "{60}");
  EXPECT_EQ(row_text(10, 15, 47), "Inlet Pressure [psia]........: 0 ");
  EXPECT_EQ(row_text(11, 15, 47), "Viscosity....................: 0 ");
  EXPECT_EQ(row_text(11, 55, 59), "{1.0}");
  EXPECT_EQ(row_text(12, 15, 47), "Viscosity Units..............:   ");
  EXPECT_EQ(row_text(12, 55, 73), "(1=CP, 2=CS, 3=SSU)");
  EXPECT_EQ(row_text(13, 15, 51), "Specific Gravity.............:0.0000 ");
  EXPECT_EQ(row_text(13, 55, 66), "\xBF   ONLY ONE");
  EXPECT_EQ(row_text(14, 15, 47), "Density [lb/ft^3]............: 0 ");
  EXPECT_EQ(row_text(14, 55, 66), "\xD9   REQUIRED");
  EXPECT_EQ(row_text(16, 15, 47), "Flow Rate....................: 0 ");
  EXPECT_EQ(row_text(17, 15, 47), "Flow Units...................:   ");
  EXPECT_EQ(row_text(17, 55, 76), "(1=GPM, 2=BPH, 3=lb/hr");
  EXPECT_EQ(row_text(18, 55, 70), " 4=SCFM, 5=ICFM)");
  EXPECT_EQ(row_text(23, 25, 48), "Strike [ESC] to Continue");
  EXPECT_EQ(attribute_at(23, 25), attributes::blinking_prompt);
  EXPECT_EQ(character_at(25, 73), '0') << "the function-key line is shown";
}

TEST_F(FluidScreen, ShowsTheValuesOfThePassBefore) {
  job.fluid_type = "1";
  job.inlet_temperature_f = 60;
  job.inlet_pressure_psia = 14.7;
  job.viscosity = 1;
  job.viscosity_units = "2";
  job.specific_gravity = 0.85;
  job.density_lb_ft3 = 53.0145;
  job.flow_rate = 100;
  job.flow_units = "1";
  show_fluid_screen();
  EXPECT_EQ(row_text(8, 45, 47), " 1 ");
  EXPECT_EQ(row_text(9, 45, 48), " 60 ");
  EXPECT_EQ(row_text(10, 45, 50), " 14.7 ");
  EXPECT_EQ(row_text(11, 45, 47), " 1 ");
  EXPECT_EQ(row_text(12, 46, 46), "2");
  EXPECT_EQ(row_text(13, 45, 50), "0.8500");
  EXPECT_EQ(row_text(14, 45, 53), " 53.01   ") << "rounded to the six cells of its field";
  EXPECT_EQ(row_text(16, 45, 49), " 100 ");
  EXPECT_EQ(row_text(17, 46, 46), "1");
}

TEST_F(FluidScreen, UpOnTheFirstFieldGoesToTheLastAndEnterOrDownOnTheLastToTheFirst) {
  enter_until_waiting({keys::up});
  EXPECT_EQ(attribute_at(17, 46), attributes::edited_field) << "flow units edited";
  EXPECT_EQ(attribute_at(8, 46), attributes::screen_text);

  for (const PcKey& forward : {keys::enter, keys::down}) {
    SetUp();
    enter_until_waiting({keys::up, forward});
    EXPECT_EQ(attribute_at(8, 46), attributes::edited_field) << "type of fluid edited";
  }
}

TEST_F(FluidScreen, SpecificGravityShowsFourDecimalsOrItsOverflowMarker) {
  const struct {
    double specific_gravity;
    std::string shown;
  } cases[] = {{0.85, "0.8500 "}, {9.99994, "9.9999 "}, {10, "%10    "}, {12.5, "%12.5  "}};
  for (const auto& c : cases) {
    SetUp();
    job.specific_gravity = c.specific_gravity;
    show_fluid_screen();
    EXPECT_EQ(row_text(13, 45, 51), c.shown) << c.specific_gravity;
    EXPECT_EQ(row_text(13, 55, 66), "\xBF   ONLY ONE") << c.specific_gravity;
  }
}

TEST_F(FluidScreen, EveryFieldStoresIntoItsVariableAndTheTextsBecomeNumbers) {
  show_fluid_screen();
  const std::vector<PcKey> next = {keys::enter};
  memory_platform::add_keys(typed("2") + next + typed("100") + next + typed("50") + next +
                            typed("0.019") + next + typed("1") + next + typed("0.85XY") + next +
                            typed("0.2") + next + typed("1500") + next + typed("4") +
                            std::vector{keys::esc});
  enter_fluid_fields();
  EXPECT_EQ(job.fluid_type, "2");
  EXPECT_EQ(job.inlet_temperature_f, 100);
  EXPECT_EQ(job.inlet_pressure_psia, 50);
  EXPECT_EQ(job.viscosity_text, "0.019");
  EXPECT_EQ(job.viscosity, 0.019);
  EXPECT_EQ(job.viscosity_units, "1");
  EXPECT_EQ(job.specific_gravity_text, "0.85XY");
  EXPECT_EQ(job.specific_gravity, 0.85);
  EXPECT_EQ(job.density_lb_ft3, 0.2);
  EXPECT_EQ(job.flow_rate, 1500);
  EXPECT_EQ(job.flow_units, "4");
  EXPECT_EQ(memory_platform::beeps(), 0);
}

TEST_F(FluidScreen, EscEndsAtOnceAndTheTextsAreReadAgain) {
  job.density_text = "ABC";
  job.density_lb_ft3 = 62.37;  // derived on the pass before
  job.flow_rate = 100;
  show_fluid_screen();
  memory_platform::add_keys({keys::esc});
  enter_fluid_fields();
  EXPECT_EQ(job.density_lb_ft3, 0) << "letters alone give 0";
  EXPECT_EQ(job.flow_rate, 100);
}

// The marks of the temperature, the pressure and the viscosity units: set by typing, cleared by
// Delete, kept by a field passed through; leaving the screen forgets a value without its mark.
TEST_F(FluidScreen, TypingSetsAFieldsMarkAndDeleteClearsIt) {
  const PcKey delete_key = PcKey::extended(pc_code::del);
  const std::vector<PcKey> next = {keys::enter};
  const std::vector<PcKey> done = {keys::esc};
  job.inlet_temperature_f = 358.4349808537347;  // supplied by the pass before
  job.inlet_pressure_psia = 150;
  job.inlet_pressure_typed = true;
  job.viscosity_units = "1";  // supplied
  show_fluid_screen();
  memory_platform::add_keys(next + next + std::vector{delete_key} + next + next + typed("2") +
                            std::vector{keys::backspace} + typed("2") + done);
  EXPECT_NO_THROW(enter_fluid_fields());
  EXPECT_FALSE(job.inlet_temperature_typed);
  EXPECT_EQ(job.inlet_temperature_f, 0) << "passed through, so supplied again";
  EXPECT_FALSE(job.inlet_pressure_typed);
  EXPECT_EQ(job.inlet_pressure_psia, 0) << "emptied by Delete";
  EXPECT_TRUE(job.viscosity_units_typed) << "the 2 refused with a beep, the one after taken";
  EXPECT_EQ(job.viscosity_units, "2");

  show_fluid_screen();
  memory_platform::add_keys(next + typed("70") + next + typed("50") + done);
  EXPECT_NO_THROW(enter_fluid_fields());
  EXPECT_TRUE(job.inlet_temperature_typed);
  EXPECT_EQ(job.inlet_temperature_f, 70);
  EXPECT_TRUE(job.inlet_pressure_typed);
  EXPECT_EQ(job.inlet_pressure_psia, 50);
}

TEST_F(FluidScreen, AChoiceOutsideItsListIsRefusedWithABeep) {
  enter_until_waiting(typed("4") + std::vector{keys::enter});
  EXPECT_EQ(memory_platform::beeps(), 1);
  EXPECT_EQ(job.fluid_type, "");
  EXPECT_EQ(attribute_at(8, 46), attributes::edited_field) << "the type is asked again";
}

}  // namespace

namespace {

using Script = std::vector<PcKey>;

TEST(FluidInAPass, AGasGivenNoViscosityShowsTheDefaultAndItsUnitsNextPass) {
  const Script next = {keys::enter};
  const Script done = {keys::esc};
  const Script title_and_project = {keys::enter, keys::esc};
  const Script piping = typed("2") + next + next + next + typed("1000") + done;
  const Script gas = typed("2") + next + next + next + next + next + next + typed("0.0764") + next +
                     typed("100") + next + typed("4") + done;
  const Script results_then_piping = {keys::enter, keys::esc};
  reset_headless_program();
  EXPECT_FALSE(run_program_with(title_and_project + piping + gas + results_then_piping));
  EXPECT_EQ(row_text(3, 28, 52), "KALVOR:  FLUID DEFINITION");
  EXPECT_EQ(row_text(11, 45, 50), " .019 ");
  EXPECT_EQ(row_text(12, 46, 46), "1");
  EXPECT_EQ(job.viscosity_text, "") << "the typed text stays empty";
}

// A value the program supplied on one pass is supplied again on the next, from what was typed
// then: the second pass changes one typed input and keeps every other field as it was.
TEST(FluidInAPass, SuppliedValuesAreSuppliedAgainFromTheNextPassesInputs) {
  const Script next = {keys::enter};
  const Script done = {keys::esc};
  const Script title_and_project = {keys::enter, keys::esc};
  const Script piping = typed("2") + next + next + next + typed("200") + done;
  const Script results_then_piping = {keys::enter, keys::esc};
  // From the pressure field, the field and its calculator-style retyping.
  const Script three_digits_out = {keys::backspace, keys::backspace, keys::backspace};
  const struct {
    std::string what;
    Script first_fluid;
    Script second_fluid;
    double temperature_f;
    double density_lb_ft3;
    double viscosity;
  } cases[] = {
      // IAPWS-IF97 by python3-iapws: saturated steam at 50 psia (0.344738 MPa) is at 280.99 F,
      // 0.117411 lb/ft3 and 0.0135601 cP.
      {"steam from 150 to 50 psia",
       typed("3") + next + next + typed("150") + next + next + next + next + next + typed("4000") +
           next + typed("3") + done,
       next + next + three_digits_out + typed("50") + done, 280.99289519831945, 0.11741089448736158,
       0.013560102780518496},
      // The gas law at the default 60 F: half the pressure, half the 100 psia density of SG 0.6,
      // 144 * 100 * 28.9647 * 0.6 / (1545.35 * (60 + 460)), air at 28.9647 lb/lbmol.
      {"gas from 100 to 50 psia",
       typed("2") + next + next + typed("100") + next + next + next + typed("0.6") + next + next +
           typed("1000") + next + typed("4") + done,
       next + next + three_digits_out + typed("50") + done, 60,
       144 * 50 * 28.9647 * 0.6 / (1545.35 * 520), 0.019},
      {"liquid's specific gravity from 0.85 to 0.9",
       typed("1") + next + next + next + next + next + typed("0.85") + next + next + typed("100") +
           next + typed("1") + done,
       next + next + next + next + next + Script(4, keys::backspace) + typed("0.9") + done, 60,
       0.9 * 62.37, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_headless_program();
    EXPECT_FALSE(run_program_with(title_and_project + piping + c.first_fluid + results_then_piping +
                                  c.second_fluid));
    ASSERT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS");
    EXPECT_NEAR(job.inlet_temperature_f, c.temperature_f, 1e-9 * c.temperature_f);
    EXPECT_NEAR(job.density_lb_ft3, c.density_lb_ft3, 1e-6 * c.density_lb_ft3);
    EXPECT_NEAR(job.viscosity, c.viscosity, 1e-6 * c.viscosity);
    EXPECT_FALSE(job.inlet_temperature_typed);
  }
}

// A pressure typed on the screen is stated, a typed 14.7 too, on this pass and the next; the
// default 14.7 is stated on neither. 100 GPM of water loses 74.2254 psi per 1000 ft of 2 in pipe
// (the results screen's tests), 7.42254 psi in 100 ft: from 14.7 psia the outlet is 7.27746 psia,
// whose line of 24 characters is centred from column 41 - 24 / 2.
TEST(FluidInAPass, ATypedPressureIsStatedAndTheDefaultIsNot) {
  const Script next = {keys::enter};
  const Script done = {keys::esc};
  const Script title_and_project = {keys::enter, keys::esc};
  const Script piping = typed("2") + next + next + next + typed("100") + done;
  const Script results_then_piping = {keys::enter, keys::esc};
  const Script fluid_as_it_was = done;
  const std::string outlet_line = std::string(28, ' ') + "OUTLET PRESSURE 7.3 PSIA";
  const struct {
    std::string what;
    Script pressure;
    std::string row_24;
  } cases[] = {
      {"typed 14.7", typed("14.7"), outlet_line + std::string(80 - outlet_line.size(), ' ')},
      {"the default", {}, std::string(80, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Script water = typed("1") + next + next + c.pressure + next + next + next + next + next +
                         typed("100") + next + typed("1") + done;
    for (const bool second_pass : {false, true}) {
      reset_headless_program();
      Script script = title_and_project + piping + water;
      if (second_pass) script = script + results_then_piping + fluid_as_it_was;
      EXPECT_FALSE(run_program_with(script));
      ASSERT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS");
      EXPECT_EQ(row_text(24), c.row_24) << (second_pass ? "second pass" : "first pass");
    }
  }
}

}  // namespace
