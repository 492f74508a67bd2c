// Whatever the values, a screen's fields keep to their cells: every cell outside them stays as the
// screen draws it with nothing entered.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <string>

#include "fields/fluid_fields.h"
#include "fields/manual_pipe_fields.h"
#include "fields/piping_fields.h"
#include "fields/project_fields.h"
#include "job.h"
#include "screens/fluid_screen.h"
#include "screens/manual_pipe.h"
#include "screens/piping_screen.h"
#include "screens/project_screen.h"
#include "support/headless.h"
#include "video_memory.h"

namespace {

constexpr int passes = 400;

// The fields must be the ones that show draws: they decide both which job members get random
// values and which cells are left out of the comparison.
struct InputScreen {
  std::string name;
  std::span<const ScreenField> fields;
  void (*show)();
};

const InputScreen input_screens[] = {
    {"project", project_fields, show_project_screen},
    {"piping", piping_fields, show_piping_screen},
    {"manual pipe", manual_pipe_fields, show_manual_pipe_screen},
    {"fluid", fluid_fields, show_fluid_screen},
};

// A value of any kind a pass may leave: typed ones, steam tables' 15 digits, tiny and huge ones,
// negative ones, and values that are no number at all.
double random_value(std::mt19937& random) {
  const double values[] = {0,
                           1,
                           60,
                           14.7,
                           9999.99,
                           999999.99,
                           358.4349808537347,
                           0.015031228665369564,
                           0.331697713722468,
                           53.0145,
                           1e-20,
                           1.5e20,
                           -2.5,
                           -123456.789,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
  // The upper bound is inclusive, so with 17 listed values the index runs from 0 to 17. Index 17
  // fits no entry and falls through to a random power of ten between 1e-12 and 1e12.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(values));
  if (const std::size_t i = pick(random); i < std::size(values)) return values[i];
  std::uniform_real_distribution<double> exponent(-12, 12);
  return std::pow(10.0, exponent(random));
}

Text random_text(std::mt19937& random) {
  // A length of 0 is possible, so empty text is tried too. The characters run from space to tilde,
  // the printable ASCII range.
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> character(' ', '~');
  Text text;
  for (int i = length(random); i > 0; --i) text.push_back(static_cast<char>(character(random)));
  return text;
}

void give_random_values(std::span<const ScreenField> fields, std::mt19937& random) {
  std::uniform_int_distribution<int> count(0, std::numeric_limits<std::int16_t>::max());
  // A variant holds one alternative at a time, so at most one of the three get_if branches writes.
  // The number member is a separate pointer and may be null, so it is tested on its own.
  for (const ScreenField& field : fields) {
    if (const auto real = std::get_if<double JobVariables::*>(&field.variable))
      job.** real = random_value(random);
    if (const auto integer = std::get_if<std::int16_t JobVariables::*>(&field.variable))
      job.** integer = static_cast<std::int16_t>(count(random));
    if (const auto text = std::get_if<Text JobVariables::*>(&field.variable))
      job.** text = random_text(random);
    if (field.number != nullptr) job.*field.number = random_value(random);
  }
}

// The cells from a field's label's end to its field's end, where its value is shown.
std::array<std::array<bool, screen_cols + 1>, screen_rows + 1> value_cells(
    std::span<const ScreenField> fields) {
  // The extra row and column let the one-based screen positions index the array directly.
  std::array<std::array<bool, screen_cols + 1>, screen_rows + 1> cells{};
  // The gap between label and field counts as part of the value. A label of 10 characters at
  // column 5 with a field at column 20 of width 8 marks columns 15 to 27.
  for (const ScreenField& field : fields)
    for (int col = field.label_col + static_cast<int>(field.label.size());
         col < field.field_col + field.width; ++col)
      cells[field.row][col] = true;
  return cells;
}

TEST(ScreenFields, NoValueRunsOutOfItsField) {
  std::mt19937 random(25);
  for (const InputScreen& screen : input_screens) {
    SCOPED_TRACE(screen.name);
    reset_headless_program();
    screen.show();
    // The baseline has to be taken after the reset and before the first random value, or it would
    // hold entered values.
    const auto empty_screen = video.cells;
    const auto in_a_field = value_cells(screen.fields);
    // There is no reset between passes, so each pass starts from the job values the last one left
    // and overwrites those of this screen's fields.
    for (int pass = 0; pass < passes; ++pass) {
      give_random_values(screen.fields, random);
      screen.show();
      for (int row = 1; row <= screen_rows; ++row) {
        for (int col = 1; col <= screen_cols; ++col) {
          if (in_a_field[row][col]) continue;
          // One-based row and column become a zero-based index, row by row: row 1, column 1 gives
          // 0, and row 2, column 1 gives screen_cols.
          const std::size_t cell = static_cast<std::size_t>((row - 1) * screen_cols + col - 1);
          ASSERT_EQ(video.cells[cell], empty_screen[cell])
              << "row " << row << ", column " << col << ", pass " << pass;
        }
      }
    }
  }
}

}  // namespace
