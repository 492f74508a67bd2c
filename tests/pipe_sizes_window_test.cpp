// F5 on the results screen: the window of the pass at every size of its schedule, and the results
// screen as it was once the window has gone.
#include "screens/pipe_sizes_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "driver/traps.h"
#include "job.h"
#include "model/calculation.h"
#include "model/defaults.h"
#include "model/pipe_definition.h"
#include "model/tables.h"
#include "screens/fluid_derivation.h"
#include "screens/results_screen.h"
#include "services/restart.h"
#include "services/screen_frame.h"
#include "support/attributes.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "support/water_case.h"
#include "video_memory.h"

namespace {

// The window's place: rows 2 to 23 and columns 10 to 70 for 19 sizes, its shadow two columns to
// the left and a row below.
constexpr int top_row = 2;
constexpr int left_col = 10;
constexpr int right_col = 70;
constexpr std::uint8_t highlighted = 0x1F;  // white on blue

// Code page 437's double-line frame.
const std::string vertical = "\xBA";
std::string horizontal(int count) {
  return std::string(count, '\xCD');
}

std::string framed(const std::string& inside) {
  return vertical + inside + std::string(59 - inside.size(), ' ') + vertical;
}

std::string window_row(int row) {
  return row_text(row, left_col, right_col);
}

// 100 GPM of water, 0.22279 ft3/s, at V = Q / (pi / 4 * (ID / 12)^2): 105.58 ft/s in 0.5 in
// (ID 0.622), 15.76 ft/s in 1.5 in (ID 1.610) and 0.080 ft/s in 24 in (ID 22.626). A liquid above
// 15 ft/s has a CAUTION.
const std::vector<std::string> water_lines = {
    "      0.50    0.622          105.58       3777.18  CAUTION",
    "      0.75    0.824           60.16        870.30  CAUTION",
    "      1.00    1.049           37.12        247.01  CAUTION",
    "      1.25    1.380           21.45         59.32  CAUTION",
    "      1.50    1.610           15.76         26.67  CAUTION",
    "      2.00    2.067            9.56          7.42",
    "      2.50    2.469            6.70          3.05",
    "      3.00    3.068            4.34          1.01",
    "      4.00    4.026            2.52          0.26",
    "      5.00    5.047            1.60          0.09",
    "      6.00    6.065            1.11          0.04",
    "      8.00    7.981            0.64          0.01",
    "     10.00   10.020            0.41          0.00",
    "     12.00   11.938            0.29          0.00",
    "     14.00   13.124            0.24          0.00",
    "     16.00   15.000            0.18          0.00",
    "     18.00   16.876            0.14          0.00",
    "     20.00   18.814            0.12          0.00",
    "     24.00   22.626            0.08          0.00",
};

int results_shown = 0;

Text count_results() {
  ++results_shown;
  return {};
}

class SizesWindow : public ::testing::Test {
 protected:
  // 100 GPM of water through 1000 ft of 2-inch schedule 40 pipe, calculated.
  void SetUp() override {
    reset_headless_program();
    load_built_in_tables();
    enter_water_case();
    calculate();
    results_shown = 0;
  }
  void TearDown() override { set_results_recorder(nullptr); }

  // As a pass does, the default pressure of the pass before, unchanged, is supplied again: it
  // was never typed.
  static void calculate() {
    if (job.fluid_derivation.pressure == PropertySource::default_value &&
        job.inlet_pressure_psia == default_pressure_psia)
      job.inlet_pressure_psia = 0;
    derive_fluid_properties();
    compute_hydraulics();
  }

  // The pipe of the table at the size and schedule, as the pipe check leaves it.
  static void take_table_pipe(double size_in, std::int16_t schedule) {
    job.nominal_pipe_size_in = size_in;
    job.pipe_schedule = schedule;
    ASSERT_TRUE(take_pipe_from_table().empty());
    calculate();
  }

  // The results screen, F5, and the cells while the window waits for its key.
  static void open_the_window() {
    memory_platform::add_keys({keys::f5});
    EXPECT_THROW(show_results(), ScriptEnded);
  }

  // The title on the window's top frame, centred between its corners.
  static std::string title_row(const std::string& title, int width) {
    const int before = (width - 2 - static_cast<int>(title.size())) / 2;
    return "\xC9" + horizontal(before) + title +
           horizontal(width - 2 - before - static_cast<int>(title.size())) + "\xBB";
  }
};

TEST_F(SizesWindow, ShowsEverySizeOfTheScheduleCellByCell) {
  open_the_window();
  EXPECT_EQ(window_row(top_row), title_row("PIPE SIZES - SCHEDULE 40", 61));
  EXPECT_EQ(window_row(top_row + 1),
            framed(" Size [in]  ID [in]  Velocity [f/s]  PSI / 100 ft  Check"));
  for (std::size_t i = 0; i < water_lines.size(); ++i)
    EXPECT_EQ(window_row(top_row + 2 + static_cast<int>(i)), framed(water_lines[i])) << i;
  EXPECT_EQ(window_row(23), "\xC8" + horizontal(59) + "\xBC");
  for (int row = top_row; row <= 23; ++row) {
    SCOPED_TRACE(row);
    const bool own_size = row == top_row + 2 + 5;  // 2 in, the sixth size
    for (int col = left_col; col <= right_col; ++col) {
      const bool inside = col > left_col && col < right_col;
      EXPECT_EQ(attribute_at(row, col), own_size && inside ? highlighted : attributes::window)
          << col;
    }
  }
  // The shadow, to the lower left.
  for (int row = top_row + 1; row <= 23; ++row)
    for (int col : {8, 9}) EXPECT_EQ(attribute_at(row, col), attributes::shadow) << row << col;
  for (int col = 8; col <= 68; ++col) EXPECT_EQ(attribute_at(24, col), attributes::shadow) << col;
  EXPECT_EQ(attribute_at(24, 69), attributes::screen_text);
  EXPECT_EQ(row_text(3, 72, 80), "    \xDE\xDB\xDB\xDB ") << "the banner right of the window";
  EXPECT_GT(memory_platform::animation_frames(), 1) << "it grows open from its centre";
}

// Each line is what the results screen shows for the same inputs at that size: its inside
// diameter, velocity, loss per 100 ft and the level of its row 24.
TEST_F(SizesWindow, EachLineIsThePassAtThatSize) {
  open_the_window();
  std::vector<std::string> lines;
  for (int i = 0; i < 19; ++i) lines.push_back(row_text(top_row + 2 + i, 11, 69));
  const double sizes[] = {0.5, 0.75, 1,  1.25, 1.5, 2,  2.5, 3,  4, 5,
                          6,   8,    10, 12,   14,  16, 18,  20, 24};
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(sizes[i]);
    SetUp();
    take_table_pipe(sizes[i], 40);
    memory_platform::add_keys({keys::enter});
    EXPECT_THROW(show_results(), RestartPass);
    const std::string& line = lines[i];
    EXPECT_EQ(line.substr(13, 6), row_text(9, 59, 64)) << "Pipe ID [in]";
    EXPECT_EQ(line.substr(28, 7), row_text(22, 70, 76)) << "Velocity [f/s]";
    EXPECT_EQ(line.substr(42, 7), row_text(21, 70, 76)) << "Delta PSI / 100 ft";
    const std::string check = row_text(24);
    const std::string level = check.find("CAUTION") != std::string::npos   ? "CAUTION"
                              : check.find("WARNING") != std::string::npos ? "WARNING"
                                                                           : "       ";
    EXPECT_EQ(line.substr(51, 7), level);
  }
}

// At any flow each figure stays in its column, between blanks that part it from the next, and no
// line reaches the frame: a figure too wide shows the overflow mark "%" within its column.
TEST_F(SizesWindow, EveryFigureStaysInItsColumnAtAnyFlow) {
  // The columns' spans in a line inside the frame, and the blanks around them.
  const struct {
    const char* name;
    std::size_t from;
    std::size_t to;  // past the end
  } columns[] = {{"size", 1, 10},
                 {"inside diameter", 12, 19},
                 {"velocity", 21, 35},
                 {"loss", 37, 49},
                 {"check", 51, 58}};
  std::mt19937 random(20270101);
  std::uniform_real_distribution<double> decades(-6, 9);
  std::vector<double> flows = {3000, 1e-11, 1e8};
  for (int i = 0; i < 40; ++i) flows.push_back(std::pow(10, decades(random)));
  for (const double flow : flows) {
    SCOPED_TRACE(flow);
    SetUp();
    job.flow_rate = flow;
    calculate();
    open_the_window();
    for (int i = 0; i < 19; ++i) {
      const std::string line = row_text(top_row + 2 + i, left_col, right_col);
      ASSERT_EQ(line.size(), 61u);
      EXPECT_EQ(line.front(), vertical[0]) << line;
      EXPECT_EQ(line.back(), vertical[0]) << line;
      const std::string inside = line.substr(1, 59);
      std::size_t next_blank = 0;
      for (const auto& column : columns) {
        for (std::size_t at = next_blank; at < column.from; ++at)
          EXPECT_EQ(inside[at], ' ') << column.name << " at " << at << ": " << inside;
        const std::string figure = inside.substr(column.from, column.to - column.from);
        const std::size_t start = figure.find_first_not_of(' ');
        if (start != std::string::npos && figure[start] == '%') {
          EXPECT_GT(figure.size() - start, 1u) << "a mark and a value: " << inside;
        }
        next_blank = column.to;
      }
      EXPECT_EQ(inside[58], ' ') << inside;
    }
  }
}

TEST_F(SizesWindow, TheResultsScreenIsAsItWasWhenTheWindowCloses) {
  install_key_traps();
  set_results_recorder(count_results);
  job.inlet_pressure_psia = 50;  // the water loses 74.2 psi: a WARNING on row 24
  calculate();
  const JobVariables pass = job;
  std::vector<Cell> before;
  int windows_seen = 0;
  memory_platform::on_poll([&] {
    if (before.empty()) before.assign(video.cells.begin(), video.cells.end());
    if (row_text(2).find("PIPE SIZES") != std::string::npos) ++windows_seen;
  });
  // The window twice, each time closed by a key, and then the key that ends the results.
  memory_platform::add_keys({keys::f5, PcKey::plain('x'), keys::f5, keys::esc, keys::enter});
  EXPECT_THROW(show_results(), RestartPass) << "the next key goes on as before";
  EXPECT_GE(windows_seen, 2);
  ASSERT_NE(row_text(24).find("WARNING: LOSS OF 74.2 PSI"), std::string::npos);
  EXPECT_TRUE(std::equal(video.cells.begin(), video.cells.end(), before.begin()));
  EXPECT_EQ(results_shown, 1) << "the record is written once";
  const struct {
    const char* name;
    double JobVariables::*variable;
  } unchanged[] = {
      {"nominal size", &JobVariables::nominal_pipe_size_in},
      {"outside diameter", &JobVariables::pipe_outside_diameter_in},
      {"wall", &JobVariables::pipe_wall_thickness_in},
      {"inside diameter", &JobVariables::pipe_inside_diameter_in},
      {"roughness", &JobVariables::absolute_roughness_ft},
      {"velocity", &JobVariables::velocity_fps},
      {"Reynolds number", &JobVariables::reynolds_number},
      {"friction factor", &JobVariables::friction_factor},
      {"equivalent length", &JobVariables::total_equivalent_length_ft},
      {"friction head", &JobVariables::friction_head_ft},
      {"pressure loss", &JobVariables::pressure_loss_psi},
      {"horsepower", &JobVariables::hydraulic_horsepower},
  };
  for (const auto& u : unchanged) EXPECT_EQ(job.*u.variable, pass.*u.variable) << u.name;
  EXPECT_EQ(job.pipe_schedule, pass.pipe_schedule);
  EXPECT_EQ(job.fitting_size_index, pass.fitting_size_index);
}

TEST_F(SizesWindow, TheScheduleIsThePassesUnlessItsPipeIsManualOrAloneInIt) {
  const struct {
    const char* name;
    void (*pass)();
    const char* title;
    std::vector<std::string> sizes;  // the size column of each line
    int own_line;                    // the line highlighted, -1 for none
  } cases[] = {
      {"14 in schedule 10",
       [] { take_table_pipe(14, 10); },
       "PIPE SIZES - SCHEDULE 10",
       {"14.00", "16.00", "18.00", "20.00", "24.00"},
       0},
      {"4 in schedule 120",
       [] { take_table_pipe(4, 120); },
       "PIPE SIZES - SCHEDULE 120",
       {" 4.00", " 5.00", " 6.00", " 8.00", "10.00", "12.00", "14.00", "16.00", "18.00", "20.00",
        "24.00"},
       0},
      // A pipe defined by hand, 2.5 in outside, is shown as 2 in (halves to even), schedule 40.
      {"a manual pipe",
       [] {
         job.pipe_schedule = 80;
         job.pipe_outside_diameter_in = 2.5;
         job.pipe_wall_thickness_in = 0.2;
         job.pipe_inside_diameter_in = 2.1;
         job.nominal_pipe_size_in = 0;
         calculate();
       },
       "PIPE SIZES - SCHEDULE 40",
       {" 0.50", " 0.75", " 1.00", " 1.25", " 1.50", " 2.00", " 2.50", " 3.00", " 4.00", " 5.00",
        " 6.00", " 8.00", "10.00", "12.00", "14.00", "16.00", "18.00", "20.00", "24.00"},
       5},
      // With the table's 2 in schedule 160 pipe made schedule 170, no other size has that.
      {"a schedule no other size has",
       [] {
         tables.pipe_table[pipe_table_row(2, 160)][pipe_schedule_column] = 170;
         take_table_pipe(2, 170);
       },
       "PIPE SIZES - SCHEDULE 40",
       {" 0.50", " 0.75", " 1.00", " 1.25", " 1.50", " 2.00", " 2.50", " 3.00", " 4.00", " 5.00",
        " 6.00", " 8.00", "10.00", "12.00", "14.00", "16.00", "18.00", "20.00", "24.00"},
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.pass();
    open_the_window();
    const int count = static_cast<int>(c.sizes.size());
    EXPECT_NE(window_row(top_row).find(c.title), std::string::npos) << window_row(top_row);
    for (int i = 0; i < count; ++i) {
      const int row = top_row + 2 + i;
      EXPECT_EQ(row_text(row, 16, 20), c.sizes[i]) << i;
      EXPECT_EQ(attribute_at(row, 16), i == c.own_line ? highlighted : attributes::window) << i;
    }
    EXPECT_EQ(window_row(top_row + 2 + count), "\xC8" + horizontal(59) + "\xBC")
        << "one line per size";
  }
}

TEST_F(SizesWindow, OnlyTheResultsScreensKeyLineShowsF5) {
  install_key_traps();
  memory_platform::add_keys({keys::enter});
  EXPECT_THROW(show_results(), RestartPass);
  EXPECT_EQ(row_text(25, 1, 79),
            "1HELP   2       3       4       5SIZES  6       7       8       9       0QUIT  ");
  for (int col = 33; col <= 39; ++col) {
    const bool label = col >= 34 && col <= 38;
    EXPECT_EQ(attribute_at(25, col), label ? attributes::edited_field : attributes::screen_text)
        << col;
  }
  EXPECT_TRUE(soft_key_labels[4].empty()) << "the next screen's line has F5's own label";
  show_key_line();
  EXPECT_EQ(row_text(25, 33, 40), "5       ");
}

}  // namespace
