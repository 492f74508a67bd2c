#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "driver/help_window.h"
#include "fields/fluid_fields.h"
#include "fields/manual_pipe_fields.h"
#include "fields/piping_fields.h"
#include "fields/project_fields.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "support/water_case.h"

namespace {

// The help window takes rows 5 to 14 and columns 20 to 59, its frame included: a line written
// from column 22 keeps a blank before the frame up to 36 characters, a centred one has the 38
// columns inside the frame.
constexpr int longest_line = 36;
constexpr int longest_centred_line = 38;
static_assert(help_line_width == longest_line);

const std::span<const ScreenField> screens[] = {project_fields, piping_fields, manual_pipe_fields,
                                                fluid_fields};

TEST(HelpWindow, EveryFieldsHelpFitsTheWindowAndSaysWhatItShould) {
  for (const std::span<const ScreenField> fields : screens) {
    for (const ScreenField& field : fields) {
      const std::string name(field_name(field));
      SCOPED_TRACE(name);
      const HelpLines lines = help_lines(&field);
      EXPECT_FALSE(name.empty());
      EXPECT_LE(lines.front().size(), longest_centred_line);
      for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), longest_line);
      EXPECT_TRUE(field.help.unit.starts_with("Unit: ")) << field.help.unit;
      EXPECT_FALSE(field.help.defaults.empty());
      EXPECT_FALSE(field.help.typical.empty());
      EXPECT_TRUE(lines[help_rows - 3].starts_with("Keys: "));
      EXPECT_NE(lines[help_rows - 2].find("Delete"), std::string_view::npos);
    }
  }
  for (const std::string_view line : help_lines(nullptr)) EXPECT_LE(line.size(), longest_line);
}

TEST(HelpWindow, AFieldsNameIsItsLabelWithoutTheLeaders) {
  EXPECT_EQ(field_name(fluid_fields[1]), "Inlet Temperature [F]");
  EXPECT_EQ(field_name(fluid_fields[0]), "Type of Fluid");
  EXPECT_EQ(field_name(piping_fields[piping_fields.size() - 1]), "Resistance Coeffiecient, K");
}

using Script = std::vector<PcKey>;

// F1 over each place a key is read: the rows inside the frame, from row 6.
TEST(HelpWindow, F1ShowsTheHelpOfTheFieldBeingEditedOrTheKeys) {
  const Script next = {keys::enter};
  const Script to_the_fluid = Script{keys::enter, keys::esc} + typed("2") + next + next + next +
                              typed("1000") + Script{keys::esc};
  const struct {
    std::string what;
    Script script;
    std::string row_6;
    std::string row_7;
  } cases[] = {
      {"the project identifier", Script{keys::enter, keys::f1}, "Project Identifier",
       "Unit: text, up to 25 characters"},
      {"a fitting's count",
       Script{keys::enter, keys::esc} + next + next + next + next + Script{keys::f1},
       "Gate Valve, 100% Open", "Unit: a count, 0 to 999"},
      {"the inlet temperature", to_the_fluid + next + Script{keys::f1}, "Inlet Temperature [F]",
       "Unit: degrees F"},
      {"the results' key wait", water_case_keys() + Script{keys::f1},
       "Up/Down/Enter  previous/next field", "Esc            leaves the screen"},
      {"the quit prompt",
       Script{keys::enter, keys::f10} + typed("n") + Script{keys::f1, keys::enter},
       "Up/Down/Enter  previous/next field", "Esc            leaves the screen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_headless_program();
    std::string row_6;
    std::string row_7;
    memory_platform::on_poll([&] {
      if (row_text(5, 32, 45) != "Help Screen #1" || !row_7.empty()) return;
      row_6 = row_text(6, 21, 58);
      row_7 = row_text(7, 22, 21 + static_cast<int>(c.row_7.size()));
    });
    run_program_with(c.script);
    EXPECT_EQ(row_7, c.row_7);
    EXPECT_NE(row_6.find(c.row_6), std::string::npos) << row_6;
  }
}

}  // namespace
