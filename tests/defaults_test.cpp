// The defaults as the screens' notes and the batch column list state them, against the values a
// pass takes for an input that is not given.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "batch/batch_run.h"
#include "cases/case_columns.h"
#include "model/defaults.h"
#include "number_value.h"
#include "screens/fluid_screen.h"
#include "screens/piping_screen.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/headless.h"

namespace {

// The number a note's "{...}" holds.
double note_value(int row, int col1, int col2) {
  const std::string note = row_text(row, col1, col2);
  EXPECT_TRUE(note.starts_with('{') && note.ends_with('}')) << note;
  return number_value(note.substr(1));
}

TEST(Defaults, TheScreensNotesStateThePassDefaults) {
  reset_headless_program();
  show_piping_screen();
  EXPECT_EQ(note_value(8, 65, 68), default_schedule);
  EXPECT_EQ(note_value(9, 65, 73), default_roughness_ft);
  EXPECT_EQ(note_value(10, 65, 70), default_length_without_pipe_ft);
  show_fluid_screen();
  EXPECT_EQ(note_value(9, 55, 58), default_temperature_f);
  EXPECT_EQ(note_value(11, 55, 59), default_liquid_viscosity_cst);
}

// Each column is left empty in a row that gives only what is required, and the value the row
// writes for it is the one its column note documents.
TEST(Defaults, AnEmptyCellTakesTheDocumentedDefault) {
  const struct {
    const char* column;
    const char* fluid_type;
    // How the note states this fluid's default, when it does not begin with it, and its number.
    const char* stated;
    double documented;
  } cases[] = {
      {"schedule", "liquid", "", 0},
      {"roughness_ft", "liquid", "", 0},
      {"length_ft", "liquid", "", 0},
      {"gate_valves", "liquid", "", 0},
      {"other_k", "liquid", "", 0},
      {"temperature_f", "liquid", "", 0},
      {"elevation_change_ft", "liquid", "", 0},
      {"viscosity", "liquid", "liquid 1 cSt", 1},
      {"viscosity", "gas", "gas 0.019 cP", 0.019},
      {"specific_gravity", "liquid", "or 1", 1},
      {"density_lb_ft3", "liquid", "or 62.37", 62.37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " of a " + c.fluid_type);
    const InputColumn* column = input_column_named(c.column);
    ASSERT_NE(column, nullptr);
    const std::string note(column->note.default_text);
    double documented = number_value(note);
    if (*c.stated != 0) {
      EXPECT_NE(note.find(c.stated), std::string::npos) << note;
      documented = c.documented;
    }
    // A gas needs a density; the cell under test is the first and is empty.
    std::string header = std::string(c.column) + ",nominal_size_in,fluid_type,flow,flow_units";
    std::string cells = ",2," + std::string(c.fluid_type) + ",10,GPM";
    if (std::string(c.fluid_type) == "gas") {
      header += ",density_lb_ft3";
      cells += ",0.1";
    }
    const std::vector<OutputRow> rows = rows_of(run_batch_on(header + "\n" + cells + "\n").out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].at("status"), "refused") << rows[0].at("message");
    EXPECT_EQ(number_value(rows[0].at(c.column)), documented) << note;
  }
}

// The default inlet pressure, written, would be read back as a stated one: its cell stays empty,
// and the pass's loss ratio shows the pressure it used.
TEST(Defaults, AnEmptyPressureTakesItsDefaultAndIsWrittenEmpty) {
  const std::string note(input_column_named("pressure_psia")->note.default_text);
  EXPECT_EQ(note, "14.7; written empty");
  const std::vector<OutputRow> rows = rows_of(
      run_batch_on("pressure_psia,nominal_size_in,fluid_type,flow,flow_units\n,2,liquid,10,GPM\n")
          .out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("pressure_psia"), "");
  EXPECT_NEAR(number_value(rows[0].at("pressure_loss_psi")) /
                  number_value(rows[0].at("pressure_loss_ratio")),
              number_value(note), 1e-12);
}

}  // namespace
