// F1 and F10 through the real terminal, and Alt+1 and Alt+0 standing in for them where the
// terminal emulator keeps the function keys for itself.
#include <gtest/gtest.h>

#include "e2e/tmux_session.h"

namespace {

// Starts kalvor and leaves the title screen, after which both keys are trapped everywhere.
class FunctionKeysInTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
    session.press({"Enter"});
  }

  TmuxSession session{kalvor_from_shell()};
};

class HelpKey : public FunctionKeysInTerminal {};
class QuitKey : public FunctionKeysInTerminal {};

// A character typed first shows that the project identifier's field is being edited.
TEST_P(HelpKey, OpensTheHelpWindowAndAnyKeyClosesIt) {
  ASSERT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
  session.type("A");
  ASSERT_TRUE(session.wait_for_text_at(10, 38, "A")) << session.dump();
  session.press({GetParam()});
  ASSERT_TRUE(session.wait_for_text_at(5, 32, "Help Screen #1")) << session.dump();
  EXPECT_EQ(session.text_at(5, 20, 1), "╔");
  EXPECT_EQ(session.text_at(5, 59, 1), "╗");
  EXPECT_EQ(session.text_at(14, 20, 1), "╚");
  EXPECT_EQ(session.text_at(14, 59, 1), "╝");
  // The help of the field being edited, the project screen's first.
  EXPECT_EQ(session.text_at(7, 22, 31), "Unit: text, up to 25 characters");
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_until_gone("Help Screen #1")) << session.dump();
}

TEST_P(QuitKey, AsksAndXEndsTheProgram) {
  session.press({GetParam()});
  ASSERT_TRUE(session.wait_for_text_at(23, 15, "Hit 'X' to EXIT, or any other key to restart? "))
      << session.dump();
  session.type("x");
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
  EXPECT_TRUE(session.wait_for_output("RESTORED")) << session.history();
}

INSTANTIATE_TEST_SUITE_P(FunctionKeyAndAltDigit, HelpKey, ::testing::Values("F1", "M-1"));
INSTANTIATE_TEST_SUITE_P(FunctionKeyAndAltDigit, QuitKey, ::testing::Values("F10", "M-0"));

}  // namespace
