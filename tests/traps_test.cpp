#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/cursor_output.h"
#include "display/windows.h"
#include "driver/traps.h"
#include "job.h"
#include "platform/keyboard.h"
#include "services/line_input.h"
#include "services/restart.h"
#include "services/screen_frame.h"
#include "support/attributes.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "video_memory.h"

namespace {

using Screen = std::array<Cell, screen_rows * screen_cols>;
using Script = std::vector<PcKey>;

enum class Outcome { returned, restarted, ended, still_waiting };

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
  const char* names[] = {"returned", "restarted", "ended", "still waiting"};
  return out << names[static_cast<int>(outcome)];
}

template <typename Activity>
Outcome outcome_of(Activity activity) {
  try {
    activity();
    return Outcome::returned;
  } catch (const RestartPass& restart) {
    EXPECT_EQ(restart.target, PassStep::show_piping_screen);
    return Outcome::restarted;
  } catch (const ProgramEnd&) {
    return Outcome::ended;
  } catch (const ScriptEnded&) {
    return Outcome::still_waiting;
  }
}

constexpr int help_animation_frames = 5;  // the help window grows in five boxes

bool help_window_on_top() {
  const WindowRecord& top = windows.window_stack[windows.window_count];
  return windows.window_count > 0 && top.top_row == 5 && top.left_col == 20 && top.height == 10 &&
         top.width == 40;
}

// Counts the help windows opened, by the frames of their animation.
class HelpCounter {
 public:
  HelpCounter() {
    memory_platform::on_animation_frame([this] {
      if (!help_window_on_top()) return;
      ++frames_;
      if (windows.window_count > 1) ++frames_over_another_window_;
    });
  }
  ~HelpCounter() { memory_platform::on_animation_frame(nullptr); }
  HelpCounter(const HelpCounter&) = delete;
  HelpCounter& operator=(const HelpCounter&) = delete;
  int shown() const { return frames_ / help_animation_frames; }
  int shown_over_another_window() const {
    return frames_over_another_window_ / help_animation_frames;
  }

 private:
  int frames_ = 0;
  int frames_over_another_window_ = 0;
};

// A screen like the ones the program shows: light grey on blue, banner and key line.
void draw_a_screen() {
  set_colour(7, 1, 1);
  clear_screen();
  show_key_line();
  job.screen_title = "MORA KALVOR RESULTS";
  draw_header();
  for (int row = 7; row <= 22; ++row) {
    locate(row, 3);
    write_text("screen text on row " + std::to_string(row));
  }
}

class Traps : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_headless_program();
    install_key_traps();
    draw_a_screen();
  }
};

TEST_F(Traps, InstallingLabelsF1HelpAndF10QuitOnly) {
  EXPECT_EQ(soft_key_labels[0], "HELP");
  EXPECT_EQ(soft_key_labels[9], "QUIT");
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(soft_key_labels[k].empty()) << k;
}

struct TrapCase {
  const char* rule;
  bool installed;
  Script script;
  Outcome outcome;
  std::optional<PcKey> key_read;  // what the key reader got, when it returned
  int helps_shown;
  int keys_left;
};

TEST(TrapRules, KeyScriptsAtAKeyReader) {
  const PcKey a = PcKey::plain('a'), b = PcKey::plain('b'), c = PcKey::plain('c');
  // clang-format off
  const TrapCase cases[] = {
      {"before installing, F1 is an ordinary key",
       false, {keys::f1}, Outcome::returned, keys::f1, 0, 0},
      {"before installing, F10 is an ordinary key",
       false, {keys::f10}, Outcome::returned, keys::f10, 0, 0},
      {"F1 shows the help; the key that closes it is not passed on",
       true, {keys::f1, a, b}, Outcome::returned, b, 1, 0},
      {"F1 over the help does not close it; the help comes again after",
       true, {keys::f1, keys::f1, a, b, c}, Outcome::returned, c, 2, 0},
      {"F10 over the help brings the quit prompt; X ends",
       true, {keys::f1, keys::f10, PcKey::plain('X'), keys::enter}, Outcome::ended, {}, 1, 0},
      {"F10 over the help and Enter alone restart",
       true, {keys::f1, keys::f10, keys::enter}, Outcome::restarted, {}, 1, 0},
      {"F1 typed in the quit prompt runs after Enter, before the answer ends the program",
       true, {keys::f10, PcKey::plain('x'), keys::f1, keys::enter, a}, Outcome::ended, {}, 1, 0},
      {"several F1 presses in the quit prompt count as one",
       true, {keys::f10, keys::f1, keys::f1, keys::f1, keys::enter, a, b}, Outcome::restarted,
       {}, 1, 1},
      {"extended keys other than the trapped ones reach the reader",
       true, {keys::f2}, Outcome::returned, keys::f2, 0, 0},
      {"the help waits for a key like any reader",
       true, {keys::f1}, Outcome::still_waiting, {}, 1, 0},
  };
  // clang-format on
  for (const TrapCase& c : cases) {
    SCOPED_TRACE(c.rule);
    reset_headless_program();
    if (c.installed) install_key_traps();
    draw_a_screen();
    const HelpCounter helps;
    memory_platform::add_keys(c.script);
    std::optional<PcKey> key_read;
    EXPECT_EQ(outcome_of([&] { key_read = wait_for_key(); }), c.outcome);
    EXPECT_EQ(key_read, c.key_read);
    EXPECT_EQ(helps.shown(), c.helps_shown);
    EXPECT_EQ(helps.shown_over_another_window(), 0) << "F1 never interrupts its own help";
    EXPECT_EQ(memory_platform::keys_left(), c.keys_left);
  }
}

TEST_F(Traps, TheHelpWindowShowsItsTextsOverTheScreen) {
  memory_platform::add_keys({keys::f1});
  EXPECT_EQ(outcome_of(wait_any_key), Outcome::still_waiting);
  EXPECT_EQ(windows.window_count, 1);
  struct Line {
    int row, col;
    std::string text;
  };
  // With no field being edited, as at a key wait, the help is that of the keys.
  const Line lines[] = {{5, 32, "Help Screen #1"},
                        {6, 22, "Up/Down/Enter  previous/next field"},
                        {7, 22, "Esc            leaves the screen"},
                        {8, 22, "Backspace      deletes the last one"},
                        {9, 22, "Delete         empties the field"},
                        {10, 22, "F1             help on the field"},
                        {11, 22, "F5             sizes, on the results"},
                        {12, 22, "F10            quit or restart"},
                        {13, 26, "Strike Any Key to Continue"}};
  for (const Line& line : lines) {
    EXPECT_EQ(row_text(line.row, line.col, line.col + line.text.size() - 1), line.text);
    EXPECT_EQ(attribute_at(line.row, line.col), attributes::window);
  }
  EXPECT_EQ(character_at(5, 20), 201);
  EXPECT_EQ(character_at(14, 59), 188);
  EXPECT_EQ(attribute_at(15, 18), attributes::shadow) << "lower-left shadow";
}

TEST_F(Traps, AfterTheHelpTheInterruptedKeyWaitGoesOnOverAnUnchangedScreen) {
  std::optional<Screen> waiting;
  memory_platform::on_poll([&] {
    if (!waiting) waiting = video.cells;
  });
  memory_platform::add_keys({keys::f1, PcKey::plain('a'), PcKey::plain('b')});
  wait_any_key();
  EXPECT_EQ(memory_platform::keys_left(), 0) << "the help took 'a', the key wait 'b'";
  ASSERT_TRUE(waiting);
  EXPECT_EQ(video.cells, *waiting);
  EXPECT_EQ(windows.window_count, 0);
}

TEST_F(Traps, TheQuitPromptStandsOnRow23InWhite) {
  memory_platform::add_keys({keys::f10, PcKey::plain('y')});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::still_waiting);
  EXPECT_EQ(row_text(23, 15, 61), "Hit 'X' to EXIT, or any other key to restart? y");
  EXPECT_EQ(attribute_at(23, 15), attributes::quit_prompt);
  EXPECT_EQ(attribute_at(23, 61), attributes::quit_prompt);
  EXPECT_EQ(video.cursor_row, 23);
  EXPECT_EQ(video.cursor_col, 62);
}

TEST_F(Traps, TheQuitPromptComesUpBelowTheHelpWindow) {
  memory_platform::add_keys({keys::f1, keys::f10});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::still_waiting);
  EXPECT_EQ(row_text(23, 15, 60), "Hit 'X' to EXIT, or any other key to restart? ");
  EXPECT_EQ(row_text(5, 32, 45), "Help Screen #1");
  EXPECT_EQ(windows.window_count, 1);
}

TEST_F(Traps, AnF10PressedInTheQuitPromptBringsItAgainAfterTheRestart) {
  memory_platform::add_keys({keys::f10, keys::f10, keys::enter});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::restarted);
  draw_a_screen();
  memory_platform::add_keys({PcKey::plain('X'), keys::enter});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::ended);
}

TEST_F(Traps, BothTrapsWorkAgainAfterARestart) {
  memory_platform::add_keys({keys::f10, keys::enter});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::restarted);
  const HelpCounter helps;
  memory_platform::add_keys(
      {keys::f1, PcKey::plain('a'), keys::f10, PcKey::plain('x'), keys::enter});
  EXPECT_EQ(outcome_of(wait_for_key), Outcome::ended);
  EXPECT_EQ(helps.shown(), 1);
}

struct QuitCase {
  std::string typed;
  Outcome outcome;
};

TEST_F(Traps, TheQuitAnswerXEndsTheProgramAnyOtherRestartsThePass) {
  const QuitCase cases[] = {
      {"x", Outcome::ended},     {"X", Outcome::ended},           {" x", Outcome::ended},
      {"\t X", Outcome::ended},  {"x ", Outcome::restarted},      {"xx", Outcome::restarted},
      {"Y", Outcome::restarted}, {"", Outcome::restarted},        {"\"x\"", Outcome::ended},
      {"x,y", Outcome::ended},   {"\"x,y\"", Outcome::restarted}, {"exit", Outcome::restarted},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE("typed: [" + c.typed + "]");
    reset_headless_program();
    install_key_traps();
    draw_a_screen();
    memory_platform::add_keys(typed(c.typed) + Script{keys::enter});
    EXPECT_EQ(outcome_of(quit_key_handler), c.outcome);
    EXPECT_EQ(memory_platform::keys_left(), 0);
  }
}

TEST_F(Traps, EndingClearsTheScreenToLightGreyOnBlue) {
  memory_platform::add_keys({PcKey::plain('x'), keys::enter});
  EXPECT_EQ(outcome_of(quit_key_handler), Outcome::ended);
  EXPECT_EQ(video.current_attribute, attributes::screen_text);
  EXPECT_EQ(video.border_colour, 1);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
  EXPECT_EQ(attribute_at(12, 40), attributes::screen_text);
}

TEST(StartUpTraps, F1AndF10OnTheTitleScreenJustDismissIt) {
  for (const PcKey& key : {keys::f1, keys::f10}) {
    reset_headless_program();
    const HelpCounter helps;
    EXPECT_FALSE(run_program_with({key}));
    EXPECT_EQ(helps.shown(), 0);
    EXPECT_EQ(memory_platform::keys_left(), 0);
    EXPECT_EQ(soft_key_labels[0], "HELP") << "the title screen is over";
  }
}

TEST(StartUpTraps, AHundredRestartsFromInsideTheHelpLeaveTheProgramAsInTheFirstPass) {
  reset_headless_program();
  const int restarts = 100;
  Script script = {keys::enter};  // leaves the title screen
  for (int k = 0; k < restarts; ++k) script = script + Script{keys::f1, keys::f10, keys::enter};
  script = script + Script{keys::f1, keys::f10, PcKey::plain('X'), keys::enter};

  int help_frames = 0, help_frames_elsewhere = 0;
  memory_platform::on_animation_frame([&] {
    if (!help_window_on_top()) return;
    ++help_frames;
    // The first help comes on the project screen, alone; the others on the piping screen, over
    // the help window of its first field (8 x 35 with its shadow: 9 x 37 cells, kept twice).
    const bool alone = windows.window_count == 1 && windows.window_stack[1].save_offset == 0 &&
                       windows.window_stack[2].save_offset == 925;
    const bool over_sizes_help = windows.window_count == 2 &&
                                 windows.window_stack[1].top_row == 12 &&
                                 windows.window_stack[2].save_offset == 2 * 9 * 37 + 1;
    if (!(alone || over_sizes_help) || windows.refused_windows != 0) ++help_frames_elsewhere;
  });
  EXPECT_TRUE(run_program_with(script));
  EXPECT_EQ(help_frames, (restarts + 1) * help_animation_frames);
  EXPECT_EQ(help_frames_elsewhere, 0)
      << "every help is saved where the first one of its screen was";
  EXPECT_EQ(memory_platform::keys_left(), 0);
}

struct AnswerCase {
  std::string line, answer;
};

TEST(LineInput, TheAnswerOfATypedLine) {
  const AnswerCase cases[] = {
      {"x", "x"},
      {"  \t x", "x"},
      {"x  ", "x  "},
      {"a,b", "a"},
      {"  a b ,c", "a b "},
      {",x", ""},
      {"", ""},
      {" \t ", ""},
      {"\"x\"", "x"},
      {"\"a,b\" rest", "a,b"},
      {" \"quoted", "quoted"},
      {"\"\"x", ""},
      {"a\"b\",c", "a\"b\""},
  };
  for (const AnswerCase& c : cases)
    EXPECT_EQ(answer_of_line(c.line).view(), c.answer) << "[" << c.line << "]";
}

struct EditCase {
  const char* name;
  Script script;  // Enter is added
  std::string answer;
  std::string echo;  // columns 21 to 30 of row 10
};

TEST(LineInput, TypingAndEditingTheLine) {
  const PcKey bs = keys::backspace;
  const EditCase cases[] = {
      {"typed text", typed("abc"), "abc", "abc       "},
      {"backspace deletes the last character", typed("ab") + Script{bs} + typed("c"), "ac",
       "ac        "},
      {"left deletes the last character", typed("ab") + Script{keys::left} + typed("c"), "ac",
       "ac        "},
      {"esc deletes the whole line", typed("abcd") + Script{keys::esc} + typed("x"), "x",
       "x         "},
      {"deleting with nothing typed keeps the prompt",
       Script{bs, keys::left, keys::esc} + typed("a"), "a", "a         "},
      {"other extended keys are ignored",
       typed("a") + Script{keys::right, keys::up, keys::home, keys::f2, keys::pgdn} + typed("b"),
       "ab", "ab        "},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_headless_program();
    set_colour(14, 1);
    locate(10, 11);
    memory_platform::add_keys(c.script + Script{keys::enter});
    Text answer;
    line_input("PROMPT..", answer);  // with "? ", columns 11 to 20
    EXPECT_EQ(answer.view(), c.answer);
    EXPECT_EQ(row_text(10, 11, 20), "PROMPT..? ");
    EXPECT_EQ(row_text(10, 21, 30), c.echo);
    EXPECT_EQ(attribute_at(10, 21), attributes::yellow_on_blue) << "echoed in the current colour";
    EXPECT_EQ(video.cursor_row, 11);
    EXPECT_EQ(video.cursor_col, 1);
  }
}

TEST(LineInput, ALineKeepsAtMost255Characters) {
  reset_headless_program();
  locate(1, 1);
  memory_platform::add_keys(typed(std::string(300, 'k')) + Script{keys::enter});
  Text answer;
  line_input("", answer);
  EXPECT_EQ(answer.view(), std::string(255, 'k'));
  EXPECT_EQ(row_text(4, 1, 20), std::string(17, 'k') + std::string(3, ' '));  // 78 + 80 + 80 + 17
}

TEST(LineInput, DeletingGoesBackOverTheEndOfARow) {
  const auto type_from_column_80 = [](const Script& script) {
    reset_headless_program();
    locate(10, 70);
    memory_platform::add_keys(script);
    Text answer;
    outcome_of([&] { line_input("ABCDEFGH", answer); });  // with "? ", columns 70 to 79
    return answer;
  };
  type_from_column_80(typed("xyz") + Script{keys::backspace, keys::backspace});
  EXPECT_EQ(character_at(10, 80), 'x');
  EXPECT_EQ(row_text(11, 1, 3), "   ");
  EXPECT_EQ(video.cursor_row, 11);
  EXPECT_EQ(video.cursor_col, 1);

  const Text answer =
      type_from_column_80(typed("xyz") + Script{keys::backspace, keys::backspace, keys::backspace} +
                          typed("q") + Script{keys::enter});
  EXPECT_EQ(answer.view(), "q");
  EXPECT_EQ(row_text(10, 70, 80), "ABCDEFGH? q") << "the prompt is never erased";
}

TEST(LineInput, TrappedKeysTypedMeanwhileRunOnlyAfterEnter) {
  reset_headless_program();
  install_key_traps();
  locate(20, 1);
  // Each frame of the help's animation sees where the cursor is: below the line after Enter.
  std::vector<int> cursor_rows_at_help;
  memory_platform::on_animation_frame([&] { cursor_rows_at_help.push_back(video.cursor_row); });
  memory_platform::add_keys(
      {keys::f1, PcKey::plain('a'), keys::f1, keys::enter, PcKey::plain('k')});
  Text answer;
  line_input("", answer);
  EXPECT_EQ(answer.view(), "a");
  EXPECT_EQ(cursor_rows_at_help, std::vector<int>(help_animation_frames, 21))
      << "one help, after Enter";
  EXPECT_EQ(memory_platform::keys_left(), 0);
}

}  // namespace
