// The real program in the middle of a field edit, when the terminal is shrunk and enlarged again,
// when the job is suspended and resumed, and when it is terminated or hung up on.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e/tmux_session.h"

namespace {

// All that the user sees: the text, the colours and attributes, and where the cursor is.
struct Picture {
  std::vector<std::string> text;
  std::vector<std::string> attributes;
  std::string cursor;
  friend bool operator==(const Picture&, const Picture&) = default;
};

Picture picture_of(const TmuxSession& session) {
  return {session.screen(), session.screen_with_attributes(),
          session.pane_format("#{cursor_x},#{cursor_y}")};
}

// The size field of the piping screen begins at row 7, column 48; its help window is open.
constexpr int size_row = 7;
constexpr int size_col = 48;

// From the title screen to the piping screen, then "1.2" typed into the size field.
void type_into_size_field(const TmuxSession& session) {
  ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
  session.press({"Escape"});
  ASSERT_TRUE(session.wait_for_text("Available Pipe Sizes")) << session.dump();
  session.type("1.2");
  ASSERT_TRUE(session.wait_for_text_at(size_row, size_col, "1.2  ")) << session.dump();
  ASSERT_EQ(session.pane_format("#{cursor_x},#{cursor_y}"), "50,6") << "just right of the text";
}

// The field goes on taking keys where it left off.
void expect_field_edit_goes_on(const TmuxSession& session) {
  session.type("5");
  EXPECT_TRUE(session.wait_for_text_at(size_row, size_col, "1.25 ")) << session.dump();
}

// Starts kalvor from an interactive shell, so that job control works.
void start_from_shell(const TmuxSession& session) {
  ASSERT_TRUE(session.wait_for_text("PROMPT> ")) << session.dump();
  session.type(kalvor_command_line());
  session.press({"Enter"});
}

TEST(FieldEditInTerminal, ShrinkingBelowTheScreenAndBackRestoresItExactly) {
  TmuxSession session{kalvor_from_shell()};
  ASSERT_NO_FATAL_FAILURE(type_into_size_field(session));
  const Picture before = picture_of(session);
  struct Size {
    int width, height;
  };
  for (const Size small : {Size{79, 25}, Size{80, 24}, Size{40, 10}}) {
    session.resize(small.width, small.height);
    const std::string notice =
        "this one is " + std::to_string(small.width) + " x " + std::to_string(small.height) + ".";
    ASSERT_TRUE(session.wait_for_text(notice)) << session.dump();
    session.resize(80, 25);
    EXPECT_TRUE(session.wait_until([&] { return picture_of(session) == before; }))
        << small.width << " x " << small.height << "\n"
        << session.dump();
  }
  ASSERT_NO_FATAL_FAILURE(expect_field_edit_goes_on(session));
}

TEST(FieldEditInTerminal, CtrlZAndFgBringTheWholeScreenBack) {
  TmuxSession session{interactive_shell()};
  ASSERT_NO_FATAL_FAILURE(start_from_shell(session));
  ASSERT_NO_FATAL_FAILURE(type_into_size_field(session));
  const Picture before = picture_of(session);

  session.press({"C-z"});
  ASSERT_TRUE(session.wait_for_output("Stopped")) << session.history();
  EXPECT_EQ(session.pane_format("#{alternate_on}"), "0");
  session.type("echo suspended-$((40 + 2))");
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_for_output("suspended-42")) << session.history();

  session.type("fg");
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_until([&] { return picture_of(session) == before; })) << session.dump();
  EXPECT_EQ(session.pane_format("#{alternate_on}"), "1");
  ASSERT_NO_FATAL_FAILURE(expect_field_edit_goes_on(session));
}

// The shell gets the terminal back as it gave it: its own screen, and the line editing, echo
// included, that the program had switched off.
TEST(FieldEditInTerminal, TerminationAndHangUpGiveTheShellItsTerminalBack) {
  struct Case {
    int signal_number;
    const char* status_line;
  };
  for (const Case c : {Case{SIGTERM, "STATUS:143"}, Case{SIGHUP, "STATUS:129"}}) {
    TmuxSession session{interactive_shell()};
    ASSERT_NO_FATAL_FAILURE(start_from_shell(session));
    ASSERT_NO_FATAL_FAILURE(type_into_size_field(session));
    ASSERT_EQ(kill(session.child_pid(), c.signal_number), 0);
    ASSERT_TRUE(session.wait_until([&] { return session.pane_format("#{alternate_on}") == "0"; }))
        << session.dump();

    session.type("printf 'STATUS:%s\\n' $?");
    session.press({"Enter"});
    EXPECT_TRUE(session.wait_for_output(c.status_line)) << session.history();
    EXPECT_TRUE(session.wait_for_output("PROMPT> printf 'STATUS:%s\\n' $?"))
        << "the typed command is echoed\n"
        << session.history();

    session.type(
        "printf 'FLAGS:'; stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(icanon|echo)$' | "
        "tr '\\n' ' '; printf 'END\\n'");
    session.press({"Enter"});
    EXPECT_TRUE(session.wait_for_output("FLAGS:icanon echo END")) << session.history();
  }
}

}  // namespace
