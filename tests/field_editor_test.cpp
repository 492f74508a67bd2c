#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/windows.h"
#include "driver/traps.h"
#include "entry/field_editor.h"
#include "entry/key_codes.h"
#include "services/restart.h"
#include "support/attributes.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "video_memory.h"

namespace {

constexpr int field_row = 10;

const std::vector<PcKey> enter{keys::enter};
const std::vector<PcKey> backspace{keys::backspace};
const std::vector<PcKey> up{keys::up};

std::vector<PcKey> backspaces(int count) {
  return std::vector<PcKey>(count, keys::backspace);
}

class FieldEditor : public ::testing::Test {
 protected:
  void SetUp() override { reset_headless_program(); }

  // Edits one field on the script; true when an exit key ended it, false when the script ran
  // out in the middle of the editing.
  bool edit(const std::vector<PcKey>& script, int width, int column, EntryKind kind,
            bool digits_only = false) {
    memory_platform::add_keys(script);
    try {
      change = edit_field(field_exit_keys(), width, column, field_row, kind, digits_only, text,
                          real, integer, exit_key);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  void expect_attribute(int first_col, int last_col, std::uint8_t attribute) const {
    for (int col = first_col; col <= last_col; ++col)
      EXPECT_EQ(attribute_at(field_row, col), attribute) << "column " << col;
  }

  Text text;
  double real = 0;
  std::int16_t integer = 0;
  Text exit_key;
  FieldChange change = FieldChange::none;
};

const PcKey delete_key = PcKey::extended(pc_code::del);

// A real field of width 8 at column 48: integer cells 48 to 52, point at 53, decimals 54 and 55.
TEST_F(FieldEditor, RealFieldEditsCalculatorStyle) {
  const struct {
    std::string what;
    double value;
    std::vector<PcKey> script;
    std::string shown;
    int cursor_col;
  } cases[] = {
      {"default", 1000, {}, " 1000.00", 53},
      {"digit enters at the point", 1000, typed("5"), "10005.00", 53},
      {"digit beyond the integer part", 1000, typed("59"), "10005.00", 53},
      {"integer part backed out", 1000, typed("59") + backspaces(5), "     .00", 53},
      {"new integer part", 1000, typed("59") + backspaces(5) + typed("25"), "   25.00", 53},
      {"first decimal", 1000, backspaces(4) + typed("25.5"), "   25.50", 55},
      {"second decimal stays under cursor", 1000, typed(".57"), " 1000.57", 55},
      {"third decimal ignored", 1000, typed(".579"), " 1000.57", 55},
      {"zero shows blanks and point", 0, {}, "     .00", 53},
      {"below one shows a zero", 0.5, {}, "    0.50", 53},
      {"that zero is not a digit", 0.5, typed("3"), "    3.50", 53},
      {"decimal replaced", 12.57, typed(".3"), "   12.37", 55},
      {"decimal backed out writes zero", 12.57, typed(".3") + backspace, "   12.07", 54},
      {"second decimal backed out", 1000, typed(".57") + backspace, " 1000.50", 55},
      {"negative shows its sign", -2.5, {}, "   -2.50", 53},
      {"back from decimals to the point", 12.5, typed(".") + backspace, "   12.50", 53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    real = c.value;
    EXPECT_FALSE(edit(c.script, 8, 48, EntryKind::real));
    EXPECT_EQ(row_text(field_row, 48, 55), c.shown);
    EXPECT_EQ(video.cursor_row, field_row);
    EXPECT_EQ(video.cursor_col, c.cursor_col);
    expect_attribute(48, 55, attributes::edited_field);
    EXPECT_EQ(real, c.value) << "stored only when the field ends";
    EXPECT_EQ(memory_platform::beeps(), 0);
  }
}

TEST_F(FieldEditor, RealFieldStoresTheDigitsWhenItEnds) {
  const struct {
    std::string what;
    int width;
    double value;
    std::vector<PcKey> script;
    double stored;
    std::string shown;
  } cases[] = {
      {"retyped", 8, 1000, typed("59") + backspaces(5) + typed("25.5") + enter, 25.5, "   25.50"},
      {"left at once keeps every digit", 8, 14.696, enter, 14.696, "   14.70"},
      {"left by Up keeps it too", 8, 14.696, up, 14.696, "   14.70"},
      {"ignored digit rebuilds", 5, 14.696, typed("9") + enter, 14.69, "14.69"},
      {"Backspace on empty part rebuilds", 8, 0.696, backspace + enter, 0.69, "    0.69"},
      {"zero ends blank", 8, 0, enter, 0, "        "},
      {"digits typed into zero", 8, 0, typed("3.2") + enter, 3.2, "    3.20"},
      {"below one", 8, 0.5, typed("3") + enter, 3.5, "    3.50"},
      {"cut decimals", 8, 12.57, typed(".3") + backspace + enter, 12, "   12.00"},
      {"point alone keeps a whole number", 8, 7, typed(".") + enter, 7, "    7.00"},
      {"point alone on zero", 8, 0, typed(".") + enter, 0, "        "},
      {"backed out to zero", 8, 40, backspaces(2) + enter, 0, "        "},
      {"negative loses its sign", 8, -2.5, typed(".") + enter, 2.5, "    2.50"},
      {"tiny value in exponent form", 8, 1e-20, typed(".") + enter, 0, "        "},
      {"integer digit after the decimals", 8, 25.5, typed(".") + backspace + typed("1") + enter,
       251.5, "  251.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    real = c.value;
    ASSERT_TRUE(edit(c.script, c.width, 48, EntryKind::real));
    EXPECT_EQ(real, c.stored);
    EXPECT_EQ(row_text(field_row, 48, 47 + c.width), c.shown);
    expect_attribute(48, 47 + c.width, attributes::screen_text);
    EXPECT_EQ(video.current_attribute, attributes::screen_text);
    EXPECT_EQ(video.cursor_col, 48 + c.width);
    EXPECT_EQ(memory_platform::keys_left(), 0);
  }
}

// Delete empties any field, whatever part of it is being edited; what is typed after it counts as
// typed, a key that changes nothing does not. The letter S, whose code the PC gives Delete too,
// stays a character.
TEST_F(FieldEditor, SaysWhatTheKeysDidAndDeleteEmptiesTheField) {
  const struct {
    std::string what;
    EntryKind kind;
    double value;
    std::string default_text;
    std::vector<PcKey> script;
    double stored;
    std::string stored_text;
    FieldChange change;
    std::string shown;
  } cases[] = {
      {"real", EntryKind::real, 358.4349808537347, "", std::vector{delete_key} + enter, 0, "",
       FieldChange::cleared, "        "},
      {"real while editing", EntryKind::real, 0, "", typed("12") + std::vector{delete_key} + enter,
       0, "", FieldChange::cleared, "        "},
      {"real in its decimals", EntryKind::real, 14.7, "",
       typed(".5") + std::vector{delete_key} + enter, 0, "", FieldChange::cleared, "        "},
      {"real typed after it", EntryKind::real, 14.7, "",
       std::vector{delete_key} + typed("50") + enter, 50, "", FieldChange::typed, "   50.00"},
      {"real untouched", EntryKind::real, 14.696, "", enter, 14.696, "", FieldChange::none,
       "   14.70"},
      {"text", EntryKind::text, 0, "0.85", std::vector{delete_key} + enter, 0, "",
       FieldChange::cleared, "        "},
      {"text typed after it", EntryKind::text, 0, "0.85",
       std::vector{delete_key} + typed("1") + enter, 0, "1", FieldChange::typed, "1       "},
      {"letter S", EntryKind::text, 0, "", typed("s") + enter, 0, "S", FieldChange::typed,
       "S       "},
      {"a character a full field refuses", EntryKind::choice, 0, "1", typed("2") + enter, 0, "1",
       FieldChange::none, "1"},
      {"choice", EntryKind::choice, 0, "2", std::vector{delete_key} + enter, 0, "",
       FieldChange::cleared, " "},
      {"integer", EntryKind::integer, 0, "", std::vector{delete_key} + enter, 0, "",
       FieldChange::cleared, "        "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    real = c.value;
    integer = 40;
    text = std::string_view(c.default_text);
    const int width = c.kind == EntryKind::choice ? 1 : 8;
    ASSERT_TRUE(edit(c.script, width, 48, c.kind));
    EXPECT_EQ(change, c.change);
    const bool numeric = c.kind == EntryKind::real || c.kind == EntryKind::integer;
    EXPECT_EQ(c.kind == EntryKind::integer ? integer : real, c.stored);
    EXPECT_EQ(numeric ? c.stored_text : std::string(text.view()), c.stored_text);
    EXPECT_EQ(row_text(field_row, 48, 47 + width), c.shown);
    EXPECT_EQ(memory_platform::keys_left(), 0);
  }
}

TEST_F(FieldEditor, DeleteShowsTheEmptyFieldWhileItIsEdited) {
  real = 358.43;
  memory_platform::add_keys({delete_key});
  EXPECT_THROW(edit_field(field_exit_keys(), 7, 45, field_row, EntryKind::real, false, text, real,
                          integer, exit_key),
               ScriptEnded);
  EXPECT_EQ(row_text(field_row, 45, 51), "    .00") << "as a real field of 0";
  EXPECT_EQ(video.cursor_col, 49) << "on the point";
}

TEST_F(FieldEditor, RealFieldEndsOnTheExitKeyItReports) {
  real = 0;
  ASSERT_TRUE(edit(typed("5") + up, 8, 48, EntryKind::real));
  EXPECT_EQ(real, 5);
  EXPECT_EQ(exit_key, key_up);
  ASSERT_TRUE(edit({keys::esc}, 8, 48, EntryKind::real));
  EXPECT_EQ(exit_key, key_esc);
}

TEST_F(FieldEditor, RealDefaultTooWideForTheFieldStaysInItsCells) {
  real = 123456;  // six integer digits in a field of two
  EXPECT_FALSE(edit(backspace, 5, 70, EntryKind::real));
  expect_attribute(69, 69, attributes::never_written);
  expect_attribute(75, 75, attributes::never_written);
  EXPECT_EQ(video.cursor_col, 72);
  ASSERT_TRUE(edit(backspace + enter, 5, 70, EntryKind::real));
  EXPECT_EQ(real, 12345);
  expect_attribute(69, 69, attributes::never_written);
  expect_attribute(75, 75, attributes::never_written);
  EXPECT_EQ(row_text(field_row + 1, 1, 80), std::string(80, ' '));
}

TEST_F(FieldEditor, RealDefaultInExponentFormKeepsItsDigits) {
  real = 1e20;
  ASSERT_TRUE(edit(backspace + enter, 8, 48, EntryKind::real));
  EXPECT_EQ(real, 1e19);
  EXPECT_EQ(row_text(field_row, 48, 55), "%1E+19  ");
  expect_attribute(56, 56, attributes::never_written);
}

// Text-kind fields at column 48.
TEST_F(FieldEditor, IntegerFieldEditsItsDigits) {
  const struct {
    std::string what;
    std::int16_t value;
    std::vector<PcKey> script;
    std::string shown;
    int cursor_col;
    int beeps;
  } cases[] = {
      {"default", 40, {}, "40 ", 50, 0},
      {"digit appended", 40, typed("0"), "400", 51, 0},
      {"full field beeps", 40, typed("01"), "400", 51, 1},
      {"backed out", 40, typed("01") + backspaces(2), "4  ", 49, 1},
      {"zero is empty", 0, {}, "   ", 48, 0},
      {"Backspace on empty is silent", 0, backspace, "   ", 48, 0},
      {"no point or letters", 0, typed("1.a-2"), "12 ", 50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    integer = c.value;
    EXPECT_FALSE(edit(c.script, 3, 48, EntryKind::integer));
    EXPECT_EQ(row_text(field_row, 48, 50), c.shown);
    EXPECT_EQ(video.cursor_col, c.cursor_col);
    expect_attribute(48, 50, attributes::edited_field);
    EXPECT_EQ(memory_platform::beeps(), c.beeps);
  }
}

TEST_F(FieldEditor, IntegerFieldStoresTheNumberOfItsDigits) {
  const struct {
    std::string what;
    std::int16_t value;
    std::vector<PcKey> script;
    std::int16_t stored;
    std::string shown;
  } cases[] = {
      {"edited", 40, typed("01") + backspaces(2) + enter, 4, "4  "},
      {"zero left at once", 0, enter, 0, "   "},
      {"emptied", 12, backspaces(2) + enter, 0, "   "},
      {"leading zero", 0, typed("07") + up, 7, "07 "},
      {"negative loses its sign", -5, enter, 5, "5  "},
      {"too wide a default is kept", 12345, enter, 12345, "123"},
      {"beyond the range is held at the largest", -32768, enter, 32767, "327"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    integer = c.value;
    ASSERT_TRUE(edit(c.script, 3, 48, EntryKind::integer));
    EXPECT_EQ(integer, c.stored);
    EXPECT_EQ(row_text(field_row, 48, 50), c.shown);
    expect_attribute(48, 50, attributes::screen_text);
    expect_attribute(51, 51, attributes::never_written);
  }
}

TEST_F(FieldEditor, TextFieldEditsInPlace) {
  const struct {
    std::string what;
    bool digits_only;
    int width;
    std::string default_text;
    std::vector<PcKey> script;
    bool ends;
    std::string result;
    std::string shown;
    int cursor_col;
    int beeps;
  } cases[] = {
      {"capitals", false, 5, "", typed("ab\x84"), false, "AB\x8E", "AB\x8E  ", 51, 0},
      {"appended to the default", false, 5, "1", typed("/2"), false, "1/2", "1/2  ", 51, 0},
      {"full field", false, 3, "", typed("xyz"), false, "XYZ", "XYZ", 51, 0},
      {"beyond full beeps", false, 3, "", typed("xyzw"), false, "XYZ", "XYZ", 51, 1},
      {"backed out", false, 5, "SCH40", backspaces(2), false, "SCH", "SCH  ", 51, 0},
      {"Backspace on empty", false, 5, "", backspace, false, "", "     ", 48, 0},
      {"Tab is data", false, 5, "", {keys::tab}, false, "\t", "\t    ", 49, 0},
      {"digits only", true, 5, "", typed("1a.2"), false, "12", "12   ", 50, 0},
      {"left at once", false, 5, "abc", enter, true, "abc", "abc  ", 53, 0},
      {"left by Up", true, 5, "7", typed("8") + up, true, "78", "78   ", 53, 0},
      {"letter H is data", false, 5, "", typed("h") + enter, true, "H", "H    ", 53, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    text = std::string_view(c.default_text);
    EXPECT_EQ(edit(c.script, c.width, 48, EntryKind::text, c.digits_only), c.ends);
    EXPECT_EQ(text.view(), c.result);
    EXPECT_EQ(row_text(field_row, 48, 47 + c.width), c.shown);
    EXPECT_EQ(video.cursor_col, c.cursor_col);
    expect_attribute(48, 47 + c.width, c.ends ? attributes::screen_text : attributes::edited_field);
    expect_attribute(48 + c.width, 48 + c.width, attributes::never_written);
    EXPECT_EQ(memory_platform::beeps(), c.beeps);
  }
}

// The help window (rows 5 to 14, columns 20 to 59) covers the fields at column 48 of row 10.
TEST_F(FieldEditor, EditingGoesOnWhereItWasAfterTheHelp) {
  const struct {
    std::string what;
    EntryKind kind;
    int width;
    std::vector<PcKey> typed_before, typed_after;
    std::string shown_after_the_help;
    int cursor_col_after_the_help;
    std::string shown_at_the_end;
    double stored_real;
    std::string stored_text;
  } cases[] = {
      {"real", EntryKind::real, 8, typed("5"), typed(".7") + enter, "  125.00", 53, "  125.70",
       125.7, "A"},
      {"text", EntryKind::text, 5, typed("b"), typed("c") + enter, "AB   ", 50, "ABC  ", 12, "ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    install_key_traps();
    real = 12;
    text = "A";
    // The keys after the help come from a source, which first looks at the field.
    std::string after_the_help;
    int cursor_col_after_the_help = 0;
    std::uint8_t attribute_after_the_help = 0;
    std::size_t next_key = 0;
    memory_platform::use_key_source([&](PcKey& key) {
      if (next_key == 0) {
        EXPECT_EQ(windows.window_count, 0);
        after_the_help = row_text(field_row, 48, 47 + c.width);
        cursor_col_after_the_help = video.cursor_col;
        attribute_after_the_help = video.current_attribute;
      }
      if (next_key == c.typed_after.size()) return false;
      key = c.typed_after[next_key++];
      return true;
    });
    ASSERT_TRUE(edit(c.typed_before + std::vector{keys::f1, keys::esc}, c.width, 48, c.kind));
    memory_platform::use_key_source(nullptr);
    EXPECT_EQ(after_the_help, c.shown_after_the_help);
    EXPECT_EQ(cursor_col_after_the_help, c.cursor_col_after_the_help);
    EXPECT_EQ(attribute_after_the_help, attributes::edited_field);
    EXPECT_EQ(real, c.stored_real);
    EXPECT_EQ(text.view(), c.stored_text);
    EXPECT_EQ(row_text(field_row, 48, 47 + c.width), c.shown_at_the_end);
    expect_attribute(48, 47 + c.width, attributes::screen_text);
  }
}

// F10 and any answer but "x" start the pass again in the middle of the field.
TEST_F(FieldEditor, ARestartAbandonsTheField) {
  const struct {
    std::string what;
    EntryKind kind;
    std::vector<PcKey> typed_before;
    double stored_real;
    std::int16_t stored_integer;
  } cases[] = {
      {"real keeps its old value", EntryKind::real, typed("5.7"), 14.696, 40},
      {"integer keeps its old value", EntryKind::integer, typed("0"), 14.696, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    install_key_traps();
    real = 14.696;
    integer = 40;
    memory_platform::add_keys(c.typed_before + std::vector{keys::f10, keys::enter});
    EXPECT_THROW(edit_field(field_exit_keys(), 5, 48, field_row, c.kind, false, text, real, integer,
                            exit_key),
                 RestartPass);
    EXPECT_EQ(real, c.stored_real);
    EXPECT_EQ(integer, c.stored_integer);
  }
}

TEST_F(FieldEditor, ARestartLeavesATextFieldWithWhatWasTyped) {
  install_key_traps();
  text = "AB";
  memory_platform::add_keys(typed("c") + std::vector{keys::f10, keys::enter});
  EXPECT_THROW(edit_field(field_exit_keys(), 5, 48, field_row, EntryKind::text, false, text, real,
                          integer, exit_key),
               RestartPass);
  EXPECT_EQ(text.view(), "ABC");
}

TEST_F(FieldEditor, TextDefaultLongerThanTheFieldShowsOnlyWhatFits) {
  text = "ABCDEF";
  EXPECT_FALSE(edit(typed("x"), 3, 48, EntryKind::text));
  EXPECT_EQ(memory_platform::beeps(), 1) << "already full";
  EXPECT_EQ(row_text(field_row, 48, 50), "ABC");
  EXPECT_EQ(video.cursor_col, 51);
  ASSERT_TRUE(edit(backspaces(4) + enter, 3, 48, EntryKind::text));
  EXPECT_EQ(text.view(), "AB");
  EXPECT_EQ(row_text(field_row, 48, 50), "AB ");
  expect_attribute(51, 56, attributes::never_written);
}

}  // namespace
