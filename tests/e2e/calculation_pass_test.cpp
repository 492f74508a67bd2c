// A whole calculation typed key by key in the real terminal, and a refused fluid definition.
#include <gtest/gtest.h>

#include "e2e/tmux_session.h"

namespace {

// Starts kalvor and goes through the title and project screens to the piping screen.
class CalculationInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
    session.press({"Enter"});
    ASSERT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
    session.press({"Escape"});
    ASSERT_TRUE(session.wait_for_text("Available Pipe Sizes")) << session.dump();
  }

  void enter(int times = 1) const {
    for (int k = 0; k < times; ++k) session.press({"Enter"});
  }

  // An Escape is let alone until its screen has gone: a key right after it would make it Alt.
  void leave_screen_for(const std::string& next_title) const {
    session.press({"Escape"});
    ASSERT_TRUE(session.wait_for_text(next_title)) << session.dump();
  }

  TmuxSession session{kalvor_from_shell()};
};

TEST_F(CalculationInTerminal, WaterInTwoInchPipeAndTheNextPassWithEveryEntryKept) {
  session.type("2");
  enter(3);  // size; schedule and roughness left to their defaults
  session.type("1000");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  session.type("1");
  enter(7);  // liquid; temperature, pressure, viscosity and its units, gravity, density left
  session.type("100");
  enter();
  session.type("1");
  leave_screen_for("MORA KALVOR RESULTS");

  // The last line written: once it is there, so is the whole screen.
  EXPECT_TRUE(session.wait_for_text_at(22, 44, "Velocity [f/s]..........:    9.56"))
      << session.dump();
  EXPECT_EQ(session.text_at(18, 5, 30), "Reynolds Number ..:     152993");
  EXPECT_EQ(session.text_at(18, 44, 26), "Friction Factor ..: 0.0208");
  EXPECT_EQ(session.text_at(20, 5, 35), "Friction Head, Hf [ft] ..:    171.4");
  EXPECT_EQ(session.text_at(21, 5, 35), "Pressure Loss [psi]......:     74.2");
  EXPECT_EQ(session.text_at(22, 5, 35), "Hydraulic Horsepower ....:      4.3");

  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("KALVOR:  PIPING SYSTEM DEFINITION")) << session.dump();
  EXPECT_TRUE(session.wait_for_text_at(7, 48, "2    ")) << "the size field shows its text";
  EXPECT_EQ(session.text_at(8, 47, 4), " 40 ");
  EXPECT_EQ(session.text_at(9, 48, 8), "0.000150");
  EXPECT_EQ(session.text_at(10, 47, 6), " 1000 ");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  EXPECT_TRUE(session.wait_for_text_at(8, 46, "1")) << session.dump();
  EXPECT_EQ(session.text_at(16, 45, 5), " 100 ");
  EXPECT_EQ(session.text_at(17, 46, 1), "1");
}

// Saturated steam at 150 psia, then the same line at 50 psia: the second pass is saturated at its
// own pressure, not at the first's temperature. By python3-iapws saturation is at 358.434981 F,
// 0.331698 lb/ft3 and 0.0150312 cP at 150 psia, at 280.992895 F, 0.117411 lb/ft3 and 0.0135601 cP
// at 50 psia. The pressure is retyped after Delete, the key that empties a field.
TEST_F(CalculationInTerminal, SteamAtAnotherPressureOnTheNextPassIsSaturatedThere) {
  session.type("2");
  enter(3);
  session.type("200");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  session.type("3");
  enter(2);  // steam; the temperature left to the steam tables
  session.type("150");
  enter(5);  // viscosity and its units, gravity and density left to the steam tables
  session.type("4000");
  enter();
  session.type("3");
  leave_screen_for("MORA KALVOR RESULTS");
  ASSERT_TRUE(session.wait_for_text_at(22, 44, "Velocity [f/s]..........:  143.75"))
      << session.dump();
  EXPECT_EQ(session.text_at(16, 44, 37), "Density [lb/ft^3].:  .331698         ");
  EXPECT_EQ(session.text_at(17, 5, 39), "Inlet Temp [F]....:  358.435           ");
  EXPECT_EQ(session.text_at(17, 44, 35), "Viscosity ........:     0.0150 [cp]");

  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("KALVOR:  PIPING SYSTEM DEFINITION")) << session.dump();
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  // The supplied values fit their fields and leave the defaults' notes alone.
  ASSERT_TRUE(session.wait_for_text_at(9, 45, " 358.43   {60}")) << session.dump();
  EXPECT_EQ(session.text_at(11, 45, 15), " .015031  {1.0}");
  EXPECT_EQ(session.text_at(14, 45, 6), " .3317");
  enter(2);
  session.press({"DC"});
  session.type("50");
  leave_screen_for("MORA KALVOR RESULTS");
  ASSERT_TRUE(session.wait_for_text_at(22, 44, "Velocity [f/s]")) << session.dump();
  EXPECT_TRUE(session.wait_for_text_at(17, 5, "Inlet Temp [F]....:  280.993 ")) << session.dump();
  EXPECT_EQ(session.text_at(16, 44, 28), "Density [lb/ft^3].:  .117411");
  EXPECT_EQ(session.text_at(17, 44, 35), "Viscosity ........:     0.0136 [cp]");
}

// A gas of specific gravity 0.6 at the default 60 F: by the gas law its density is
// 144 * P * 28.9647 * 0.6 / (1545.35 * (60 + 460)) lb/ft3, 0.311424 at 100 psia and half that,
// 0.155712, at 50 psia.
TEST_F(CalculationInTerminal, AGasAtAnotherPressureOnTheNextPassHasItsDensityThere) {
  session.type("2");
  enter(3);
  session.type("200");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  session.type("2");
  enter(2);
  session.type("100");
  enter(3);
  session.type("0.6");
  enter(2);
  session.type("300");
  enter();
  session.type("4");
  leave_screen_for("MORA KALVOR RESULTS");
  ASSERT_TRUE(session.wait_for_text_at(16, 44, "Density [lb/ft^3].:  .311424 ")) << session.dump();

  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("KALVOR:  PIPING SYSTEM DEFINITION")) << session.dump();
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  enter(2);
  session.press({"BSpace", "BSpace", "BSpace"});
  session.type("50");
  leave_screen_for("MORA KALVOR RESULTS");
  EXPECT_TRUE(session.wait_for_text_at(16, 44, "Density [lb/ft^3].:  .155712 ")) << session.dump();
}

// A liquid's density follows its specific gravity retyped: 62.37 lb/ft3 for each unit of it.
TEST_F(CalculationInTerminal, ALiquidsRetypedGravityGivesItsDensity) {
  session.type("2");
  enter(3);
  session.type("200");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  session.type("1");
  enter(5);
  session.type("0.85");
  enter(2);
  session.type("100");
  enter();
  session.type("1");
  leave_screen_for("MORA KALVOR RESULTS");
  ASSERT_TRUE(session.wait_for_text_at(16, 44, "Density [lb/ft^3].:  53.0145 ")) << session.dump();

  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("KALVOR:  PIPING SYSTEM DEFINITION")) << session.dump();
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  enter(5);
  session.press({"DC"});
  session.type("0.9");
  leave_screen_for("MORA KALVOR RESULTS");
  EXPECT_TRUE(session.wait_for_text_at(16, 44, "Density [lb/ft^3].:  56.133 ")) << session.dump();
}

TEST_F(CalculationInTerminal, AFluidWithoutFlowRateIsRefusedWithItsMessage) {
  session.type("2");
  leave_screen_for("KALVOR:  FLUID DEFINITION");
  session.type("1");
  session.press({"Up"});
  session.type("1");
  leave_screen_for("A FLOW RATE IS REQUIRED");
  EXPECT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();

  session.press({"Enter"});
  EXPECT_TRUE(session.wait_until_gone("A FLOW RATE IS REQUIRED")) << session.dump();
  EXPECT_TRUE(session.wait_for_text("KALVOR:  FLUID DEFINITION")) << session.dump();
  EXPECT_TRUE(session.wait_for_text_at(8, 46, "1")) << session.dump();
  EXPECT_EQ(session.text_at(17, 46, 1), "1");
}

}  // namespace
