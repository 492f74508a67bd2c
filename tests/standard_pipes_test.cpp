#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "job.h"
#include "model/defaults.h"
#include "model/fitting_kinds.h"
#include "model/losses.h"
#include "model/pipe_definition.h"
#include "model/standard_pipes.h"
#include "model/tables.h"
#include "support/headless.h"

namespace {

constexpr double mm_per_in = 25.4;

class StandardPipes : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_headless_program();
    load_built_in_tables();
  }
};

// Every size and schedule of the built-in table keeps its dimensions, to the last bit.
TEST_F(StandardPipes, TheBuiltInRowsKeepTheirDimensions) {
  for (int row = 1; row <= pipe_table_rows; ++row) {
    const PipeTableRow& pipe = tables.pipe_table[row];
    SCOPED_TRACE(std::to_string(pipe[pipe_size_column]) + " in schedule " +
                 std::to_string(pipe[pipe_schedule_column]));
    const std::optional<int> schedule = pipe_schedule_numbered(pipe[pipe_schedule_column]);
    ASSERT_TRUE(schedule);
    const std::optional<PipeDimensions> found = standard_pipe(pipe[pipe_size_column], *schedule);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->outside_diameter_in, pipe[pipe_outside_column]);
    EXPECT_EQ(found->wall_thickness_in, pipe[pipe_wall_column]);
    EXPECT_EQ(found->inside_diameter_in, pipe[pipe_outside_column] - 2 * pipe[pipe_wall_column]);
    const PipeSizes sizes = standard_pipe_sizes(*schedule);
    const auto* end = sizes.nominal_sizes_in.begin() + sizes.count;
    EXPECT_NE(std::find(sizes.nominal_sizes_in.begin(), end, pipe[pipe_size_column]), end);
  }
}

// One row of tests/data/standard_pipes.csv: python3-fluids' millimetre values of the standards.
struct FluidsPipe {
  double nominal_size_in;
  std::string schedule;
  double outside_diameter_mm;
  double wall_mm;
};

std::vector<FluidsPipe> read_fluids_pipes() {
  std::ifstream file(KALVOR_TEST_DATA "/standard_pipes.csv");
  std::string line;
  std::getline(file, line);  // the column names
  std::vector<FluidsPipe> rows;
  while (std::getline(file, line)) {
    std::istringstream cells(line);
    std::string cell[4];
    for (std::string& c : cell) std::getline(cells, c, ',');
    rows.push_back({std::stod(cell[0]), cell[1], std::stod(cell[2]), std::stod(cell[3])});
  }
  return rows;
}

// fluids works from the millimetre values: the walls agree to 0.01 in, and so does the inside
// diameter taken as the inch outside diameter less twice fluids' wall. The tables hold no row
// that fluids lacks.
TEST_F(StandardPipes, EveryRowMatchesTheMillimetreTables) {
  const std::vector<FluidsPipe> rows = read_fluids_pipes();
  ASSERT_GT(rows.size(), 350u);
  for (const FluidsPipe& row : rows) {
    SCOPED_TRACE(std::to_string(row.nominal_size_in) + " in " + row.schedule);
    const std::optional<int> schedule = pipe_schedule_named(row.schedule);
    ASSERT_TRUE(schedule);
    const std::optional<PipeDimensions> pipe = standard_pipe(row.nominal_size_in, *schedule);
    ASSERT_TRUE(pipe);
    const double fluids_wall_in = row.wall_mm / mm_per_in;
    EXPECT_NEAR(pipe->wall_thickness_in, fluids_wall_in, 0.01);
    EXPECT_NEAR(pipe->inside_diameter_in, pipe->outside_diameter_in - 2 * fluids_wall_in, 0.01);
    EXPECT_NEAR(pipe->outside_diameter_in, row.outside_diameter_mm / mm_per_in, 0.02);
    EXPECT_GE(row.nominal_size_in, smallest_standard_size_in);
    EXPECT_LE(row.nominal_size_in, largest_standard_size_in);
  }
  int sizes_in_all_schedules = 0;
  for (int schedule = 0; schedule < static_cast<int>(pipe_schedules.size()); ++schedule) {
    const PipeSizes sizes = standard_pipe_sizes(schedule);
    EXPECT_TRUE(std::is_sorted(sizes.nominal_sizes_in.begin(),
                               sizes.nominal_sizes_in.begin() + sizes.count))
        << pipe_schedules[schedule].name;
    sizes_in_all_schedules += sizes.count;
  }
  EXPECT_EQ(sizes_in_all_schedules, static_cast<int>(rows.size()));
}

// A size's rows are the schedules fluids has it in, in the order of the schedules' list; a size
// the tables lack has none.
TEST_F(StandardPipes, ASizesRowsAreItsSchedulesInOrder) {
  std::map<double, std::vector<int>> schedules_of_size = {{3.25, {}}, {50, {}}, {0, {}}};
  for (const FluidsPipe& row : read_fluids_pipes())
    schedules_of_size[row.nominal_size_in].push_back(*pipe_schedule_named(row.schedule));
  for (auto& [size_in, schedules] : schedules_of_size) {
    SCOPED_TRACE(std::to_string(size_in) + " in");
    std::sort(schedules.begin(), schedules.end());
    std::vector<int> listed;
    for (const StandardPipeRow& row : standard_pipe_rows_of_size(size_in)) {
      EXPECT_EQ(row.nominal_size_in, size_in);
      listed.push_back(row.schedule);
    }
    EXPECT_EQ(listed, schedules);
  }
}

TEST(PipeSchedules, NamesInAnyCaseAndNumbers) {
  const struct {
    const char* name;
    const char* schedule;  // as listed; empty for none
  } cases[] = {
      {"40", "40"},   {"std", "STD"}, {"Xs", "XS"},   {"xxs", "XXS"}, {"5s", "5S"},
      {"10S", "10S"}, {"40s", "40S"}, {"80S", "80S"}, {"160", "160"}, {"5", "5"},
      {"41", ""},     {"S40", ""},    {"", ""},       {"40 ", ""},    {"XXXS", ""},
  };
  for (const auto& c : cases) {
    const std::optional<int> schedule = pipe_schedule_named(c.name);
    EXPECT_EQ(schedule ? pipe_schedules[*schedule].name : "", c.schedule) << c.name;
  }
  EXPECT_EQ(pipe_schedule_numbered(80), pipe_schedule_named("80"));
  EXPECT_FALSE(pipe_schedule_numbered(0));
  EXPECT_FALSE(pipe_schedule_numbered(45));
}

// The pass's lookup: the sizes and schedules the built-in table lacks, the names, and refusals.
TEST_F(StandardPipes, ThePassTakesThePipeOfTheSizeAndScheduleName) {
  const struct {
    double nominal_size_in;
    const char* schedule;
    std::int16_t schedule_number;
    double outside_in;  // ASME B36.10M / B36.19M; 0 for the unknown pipe
    double wall_in;
  } cases[] = {
      {3, "10", 10, 3.5, 0.120},   {0.125, "40", 40, 0.405, 0.068},
      {48, "std", 0, 48, 0.375},   {48, "XS", 0, 48, 0.500},
      {2, "xxs", 0, 2.375, 0.436}, {24, "40S", 0, 24, 0.375},
      {24, "", 40, 24, 0.687},     {30, "10", 10, 30, 0.312},
      {3.5, "40", 40, 4, 0.226},   {0.125, "160", 160, 0, 0},
      {50, "STD", 0, 0, 0},        {3, "XX", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nominal_size_in) + " in " + c.schedule);
    job = JobVariables{};
    job.nominal_pipe_size_in = c.nominal_size_in;
    const std::optional<int> schedule = *c.schedule == '\0'
                                            ? pipe_schedule_numbered(default_schedule)
                                            : pipe_schedule_named(c.schedule);
    const Text reason = take_pipe_from_standard_tables(schedule);
    if (c.outside_in == 0) {
      EXPECT_EQ(reason.view(), unknown_pipe_reason);
      continue;
    }
    EXPECT_EQ(reason.view(), "");
    EXPECT_EQ(job.pipe_schedule, c.schedule_number);
    EXPECT_EQ(job.pipe_outside_diameter_in, c.outside_in);
    EXPECT_EQ(job.pipe_wall_thickness_in, c.wall_in);
    EXPECT_DOUBLE_EQ(job.pipe_inside_diameter_in, c.outside_in - 2 * c.wall_in);
    EXPECT_EQ(job.absolute_roughness_ft, 0.00015);
  }
  job = JobVariables{};
  job.nominal_pipe_size_in = 2;
  job.absolute_roughness_ft = -1;
  EXPECT_EQ(take_pipe_from_standard_tables(pipe_schedule_named("40")).view(),
            "ROUGHNESS CANNOT BE NEGATIVE");
}

// Beyond the K tables' sizes a kind's K is n fT, with n its K / fT in the nearest row and fT
// = 0.25 / log10(0.00015 ft / (3.7 D))^2 of the schedule 40 bore (STD where 40 has none).
TEST_F(StandardPipes, SizesBeyondTheKRowsScaleTheNearestRowByFt) {
  const struct {
    double nominal_size_in;
    double inside_diameter_in;  // of the pipe, which the K does not depend on
    std::int16_t JobVariables::*count;
    double k;  // worked out in python3 from the rule and the data list's K
  } cases[] = {
      // 0.10 * fT(34.5 in) / fT(22.626 in): 36 in has schedule 40
      {36, 35.25, &JobVariables::gate_valve_count, 0.09258871487751986},
      {36, 35.25, &JobVariables::std_elbow_count, 0.3333193735590715},
      {36, 35.25, &JobVariables::elbow_45_count, 0.1699974897727598},  // 16 fT(34.5 in)
      // 0.60 * fT(27.25 in) / fT(22.626 in): 28 in has no schedule 40, so STD
      {28, 27.25, &JobVariables::swing_check_valve_count, 0.5797640352508439},
      // 9.2 * fT(0.269 in) / fT(0.622 in)
      {0.125, 0.269, &JobVariables::globe_valve_count, 11.804325844040154},
      {0.125, 0.269, &JobVariables::elbow_45_count, 0.5317521290442049},
      {2, 2.067, &JobVariables::elbow_45_count, 0.3038511388362457},  // 16 fT(2.067 in)
      {24, 22.626, &JobVariables::gate_valve_count, 0.10},            // the row itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nominal_size_in);
    job = JobVariables{};
    job.nominal_pipe_size_in = c.nominal_size_in;
    job.pipe_inside_diameter_in = c.inside_diameter_in;
    job.friction_factor = 0.02;
    job.straight_length_ft = 100;
    job.*c.count = 1;
    compute_equivalent_length();
    const double k = (job.total_equivalent_length_ft - 100) * 12 * 0.02 / c.inside_diameter_in;
    EXPECT_NEAR(k, c.k, 1e-12 * c.k);
    EXPECT_EQ(job.fitting_size_in, c.nominal_size_in);
  }
}

}  // namespace
