#include <gtest/gtest.h>

#include "model/data_list.h"
#include "model/tables.h"
#include "support/headless.h"

namespace {

class BuiltInData : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_headless_program();
    load_built_in_tables();
  }
};

TEST_F(BuiltInData, PipeRowsHoldSizeScheduleOutsideDiameterAndWall) {
  const struct {
    int row;
    PipeTableRow expected;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}},
      {1, {0, 0.5, 40, 0.840, 0.109}},
      {24, {0, 3.0, 160, 3.50, 0.375}},
      {25, {0, 4.0, 40, 4.50, 0.237}},
      {28, {0, 4.0, 160, 4.50, 0.531}},
      {37, {0, 8.0, 20, 8.625, 0.250}},
      {111, {0, 24.0, 120, 24.00, 1.612}},
      {116, {0, 30.0, 30, 30.00, 0.625}},
  };
  for (const auto& c : cases) EXPECT_EQ(tables.pipe_table[c.row], c.expected) << "row " << c.row;
}

TEST_F(BuiltInData, PipeRowsAscendBySizeThenScheduleAndSearchRangesStartNewSizes) {
  for (int row = 2; row <= pipe_table_rows; ++row) {
    const PipeTableRow& before = tables.pipe_table[row - 1];
    const PipeTableRow& pipe = tables.pipe_table[row];
    const bool ascending = before[1] < pipe[1] || (before[1] == pipe[1] && before[2] < pipe[2]);
    EXPECT_TRUE(ascending) << "row " << row;
    if (before[1] == pipe[1]) {
      EXPECT_EQ(before[3], pipe[3]) << "one outside diameter per size, row " << row;
    }
  }
  for (int first_row : {19, 37, 55, 74, 94})
    EXPECT_LT(tables.pipe_table[first_row - 1][1], tables.pipe_table[first_row][1]) << first_row;
}

TEST_F(BuiltInData, KRowsHoldSizeAndCoefficients) {
  EXPECT_EQ(tables.valve_k_table[6], (ValveKRow{0, 2.0, 0.15, 6.5, 1.05, 0.06, 0.86, 0.34, 1.9}));
  EXPECT_EQ(tables.valve_k_table[19],
            (ValveKRow{0, 24.0, 0.10, 4.1, 0.66, 0.04, 0.30, 0.22, 0.60}));
  EXPECT_EQ(tables.fitting_k_table[6], (FittingKRow{0, 2.0, 0.57, 0.32, 0.38, 1.14, 0.95}));
  EXPECT_EQ(tables.fitting_k_table[19], (FittingKRow{0, 24.0, 0.36, 0.20, 0.24, 0.72, 0.60}));
  EXPECT_EQ(tables.valve_k_table[3][6], 0) << "no butterfly valve coefficient below 2 inch";
  EXPECT_EQ(tables.valve_k_table[0], ValveKRow{});
  EXPECT_EQ(tables.fitting_k_table[0], FittingKRow{});
}

TEST_F(BuiltInData, BothKTablesListTheSameSizes) {
  for (int row = 1; row <= k_table_rows; ++row)
    EXPECT_EQ(tables.valve_k_table[row][1], tables.fitting_k_table[row][1]) << "row " << row;
  EXPECT_EQ(tables.valve_k_table[1][1], 0.5);
  EXPECT_EQ(tables.valve_k_table[12][1], 8.0);
}

TEST_F(BuiltInData, TheLoadersReadTheWholeListExactlyOnce) {
  EXPECT_EQ(tables.read_position, 730);
  EXPECT_EQ(data_list_items, 730);
  const BuiltInTables loaded = tables;
  load_pipe_table();
  load_fitting_table_1();
  load_fitting_table_2();
  EXPECT_EQ(tables.read_position, 730);
  EXPECT_EQ(tables.pipe_table, loaded.pipe_table);
  EXPECT_EQ(tables.valve_k_table, loaded.valve_k_table);
  EXPECT_EQ(tables.fitting_k_table, loaded.fitting_k_table);
}

TEST_F(BuiltInData, ResettingTheTablesStartsTheListAgain) {
  tables = BuiltInTables{};
  load_pipe_table();
  EXPECT_EQ(tables.read_position, pipe_table_rows * 4);
  EXPECT_EQ(tables.pipe_table[1][3], 0.840);
}

TEST_F(BuiltInData, Schedule40InsideDiameter) {
  EXPECT_EQ(schedule_40_inside_diameter_in(2.0), 2.375 - 2 * 0.154);
  EXPECT_EQ(schedule_40_inside_diameter_in(24.0), 24.00 - 2 * 0.687);
  EXPECT_EQ(schedule_40_inside_diameter_in(30.0), 0) << "30 inch pipe has no schedule 40";
}

}  // namespace
