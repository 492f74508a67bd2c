// Keys as other terminals send them, reaching the real program through a real terminal.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/tmux_session.h"

namespace {

const std::string help_title = "Help Screen #1";

void leave_title_screen(const TmuxSession& session) {
  ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
}

void go_to_piping_screen(const TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(leave_title_screen(session));
  session.press({"Escape"});
  ASSERT_TRUE(session.wait_for_text("Available Pipe Sizes")) << session.dump();
}

TEST(KeysInTerminal, PuttysF1OpensTheHelpAndTypesNothing) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_NO_FATAL_FAILURE(leave_title_screen(session));
  session.type("\x1b[11~");
  ASSERT_TRUE(session.wait_for_text_at(5, 32, help_title)) << session.dump();
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_until_gone(help_title)) << session.dump();
  EXPECT_EQ(session.dump().find("[11~"), std::string::npos) << session.dump();
}

TEST(KeysInTerminal, TheKeypadInApplicationModeTypesItsDigitsAndPoint) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_NO_FATAL_FAILURE(go_to_piping_screen(session));
  session.type("\x1bOq\x1bOn\x1bOr");  // keypad 1 . 2
  EXPECT_TRUE(session.wait_for_text_at(7, 48, "1.2  ")) << session.dump();
}

TEST(KeysInTerminal, ControlCharactersAreDataShownAsTheirGlyphs) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_NO_FATAL_FAILURE(leave_title_screen(session));
  session.press({"C-a", "b"});
  EXPECT_TRUE(session.wait_for_text("☺B")) << session.dump();
}

TEST(KeysInTerminal, CtrlSDoesNotFreezeTheScreen) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
  session.press({"C-s", "Enter"});
  EXPECT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
}

// Esc leaves the piping screen (a 2 in pipe size); the 1 typed 40 ms later, while the fluid
// screen's windows grow, is the fluid type, not Alt+1.
TEST(KeysInTerminal, AnEscAndADigitTypedApartStayTwoKeys) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_NO_FATAL_FAILURE(go_to_piping_screen(session));
  session.type("2");
  ASSERT_TRUE(session.wait_for_text_at(7, 48, "2  ")) << session.dump();
  session.press({"Escape"});
  std::this_thread::sleep_for(40ms);
  session.type("1");
  ASSERT_TRUE(session.wait_for_text("KALVOR:  FLUID DEFINITION")) << session.dump();
  EXPECT_TRUE(session.wait_for_text_at(8, 46, "1")) << session.dump();
  EXPECT_EQ(session.dump().find(help_title), std::string::npos) << session.dump();
}

}  // namespace
