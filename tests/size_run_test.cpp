// Sizing runs: each case over the sizes of its schedule, every size as batch computes it, the
// limits and the smallest size that meets them, the table, and the refusals.
#include "sizing/size_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "model/standard_pipes.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/size_in_memory.h"

namespace {

std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (line.ends_with(',')) cells.emplace_back();
  return cells;
}

std::string joined(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? "," : "") + cells[i];
  return line;
}

bool sizing_ignores(const std::string& column) {
  return column == "nominal_size_in" || column == "schedule" || column == "outside_diameter_in" ||
         column == "inside_diameter_in" || column == "wall_in";
}

// The batch rows of one case at the sizes and schedules the sizing rows name: the case's cells
// without its size, schedule and manual pipe, then the size row's size and schedule.
std::string batch_cases_of(const std::string& header, const std::string& cells,
                           const std::vector<OutputRow>& size_rows) {
  const std::vector<std::string> names = cells_of(header);
  const std::vector<std::string> values = cells_of(cells);
  std::vector<std::string> kept_names;
  std::vector<std::string> kept_values;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (sizing_ignores(names[i])) continue;
    kept_names.push_back(names[i]);
    kept_values.push_back(values.at(i));
  }
  std::string csv = joined(kept_names) + ",nominal_size_in,schedule\n";
  for (const OutputRow& row : size_rows)
    csv += joined(kept_values) + "," + row.at("nominal_size_in") + "," + row.at("schedule") + "\n";
  return csv;
}

const std::vector<std::string> shared_columns = {"project",
                                                 "pipeline",
                                                 "fluid",
                                                 "nominal_size_in",
                                                 "schedule",
                                                 "inside_diameter_in",
                                                 "velocity_fps",
                                                 "outlet_velocity_fps",
                                                 "reynolds_number",
                                                 "friction_factor",
                                                 "pressure_loss_psi",
                                                 "pressure_loss_per_100_ft_psi",
                                                 "outlet_pressure_psia",
                                                 "check",
                                                 "status",
                                                 "message"};

std::vector<double> sizes_of(const std::vector<OutputRow>& rows) {
  std::vector<double> sizes;
  for (const OutputRow& row : rows) sizes.push_back(std::stod(row.at("nominal_size_in")));
  return sizes;
}

// The sizes of schedule 40 in ASME B36.10M, as python3-fluids tabulates them
// (fluids.piping.schedule_lookup): none of 22 in nor of 26 to 30 in.
const std::vector<double> schedule_40_sizes = {0.125, 0.25, 0.375, 0.5, 0.75, 1,  1.25, 1.5, 2,
                                               2.5,   3,    3.5,   4,   5,    6,  8,    10,  12,
                                               14,    16,   18,    20,  24,   32, 34,   36};

const OutputRow& row_of_size(const std::vector<OutputRow>& rows, const std::string& size) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const OutputRow& r) {
    return r.at("nominal_size_in") == size;
  });
  EXPECT_NE(row, rows.end()) << size;
  return row == rows.end() ? rows.front() : *row;
}

// 100 GPM of water through 1000 ft of steel pipe.
const std::string water_header = "pipeline,length_ft,fluid_type,flow,flow_units";
const std::string water_cells = "WATER,1000,liquid,100,GPM";

TEST(SizeRun, EverySizeRowEqualsTheBatchRowOfItsSize) {
  const struct {
    const char* name;
    std::string header;
    std::string cells;
    SizeOptions options;
    int status;
  } cases[] = {
      // The size and the manual pipe of the case are left out: every size is tried.
      {"water with fittings, a stated pressure and a pump",
       "project,pipeline,nominal_size_in,outside_diameter_in,inside_diameter_in,length_ft,"
       "gate_valves,standard_elbows,fluid_type,pressure_psia,flow,flow_units,"
       "elevation_change_ft,pump_efficiency",
       "plant 2,line 7,3,4.5,4.0,500,2,4,liquid,80,150,gpm,20,0.7",
       {},
       exit_all_computed},
      {"gas of a specific gravity in schedule 80 from the row",
       "pipeline,schedule,length_ft,fluid_type,temperature_f,pressure_psia,specific_gravity,flow,"
       "flow_units",
       "FUEL GAS,80,300,gas,80,100,0.65,500,SCFM",
       {},
       exit_all_computed},
      {"saturated steam at 150 psia, schedule 160 from the command line",
       "pipeline,schedule,length_ft,standard_elbows,fluid_type,pressure_psia,flow,flow_units",
       "STEAM MAIN,80,250,6,steam,150,9000,lb/hr",
       {SizeFormat::csv, 160, 0, 0},
       exit_all_computed},
      {"oil in SSU through fittings, laminar in the larger sizes",
       "pipeline,length_ft,globe_valves,tee_branch_flow,other_fittings,other_k,fluid_type,"
       "viscosity,viscosity_units,specific_gravity,flow,flow_units",
       "CRUDE,800,1,3,2,1.5,liquid,400,SSU,0.88,300,BPH",
       {},
       exit_all_computed},
      {"a liquid of a density in lb/hr, rising 40 ft",
       "pipeline,length_ft,fluid_type,density_lb_ft3,viscosity,viscosity_units,flow,flow_units,"
       "elevation_change_ft,pressure_psia",
       "BRINE,1200,liquid,72,2.5,cP,60000,lb/hr,40,60",
       {},
       exit_all_computed},
      {"a gas in ICFM of a compressibility factor and viscosity",
       "pipeline,length_ft,ball_valves,fluid_type,temperature_f,pressure_psia,specific_gravity,"
       "compressibility_factor,viscosity,viscosity_units,flow,flow_units",
       "CO2,150,2,gas,100,250,1.52,0.9,0.016,cP,120,ICFM",
       {},
       exit_all_computed},
      {"superheated steam in schedule 80",
       "pipeline,length_ft,long_radius_elbows,fluid_type,temperature_f,pressure_psia,flow,"
       "flow_units",
       "HP STEAM,400,4,steam,600,300,20000,lb/hr",
       {SizeFormat::csv, 80, 0, 0},
       exit_all_computed},
      {"steam of a given density and viscosity",
       "pipeline,length_ft,fluid_type,pressure_psia,density_lb_ft3,viscosity,viscosity_units,flow,"
       "flow_units",
       "LP STEAM,100,steam,30,0.07,0.012,cP,2000,lb/hr",
       {},
       exit_all_computed},
      {"water so fast that the small sizes cannot be represented",
       water_header,
       "HUGE,1000,liquid,1e103,GPM",
       {},
       exit_some_refused},
      {"a case whose flow is not a number",
       water_header,
       "BAD FLOW,1000,liquid,abc,GPM",
       {},
       exit_some_refused},
      {"a case without a flow", water_header, "NO FLOW,1000,liquid,,GPM", {}, exit_some_refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchOutcome sized = run_size_on(c.header + "\n" + c.cells + "\n", c.options);
    EXPECT_EQ(sized.status, c.status) << sized.out;
    EXPECT_EQ(sized.errors, "");
    const std::vector<OutputRow> rows = rows_of(sized.out);
    ASSERT_FALSE(rows.empty());
    const bool whole_case_refused = rows[0].at("meets_limits").empty();
    std::vector<OutputRow> tried = rows;
    if (whole_case_refused) {
      ASSERT_EQ(rows.size(), 1u) << "one row for a refused case";
      tried[0]["nominal_size_in"] = "2";
      tried[0]["schedule"] = "40";
    }
    const BatchOutcome batch = run_batch_on(batch_cases_of(c.header, c.cells, tried));
    const std::vector<OutputRow> batch_rows = rows_of(batch.out);
    ASSERT_EQ(batch_rows.size(), rows.size()) << batch.out << batch.errors;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].at("nominal_size_in"));
      EXPECT_EQ(rows[i].at("case"), "1");
      for (const std::string& column : shared_columns) {
        const bool size_column = column == "nominal_size_in" || column == "schedule";
        if (whole_case_refused && size_column) continue;
        EXPECT_EQ(rows[i].at(column), batch_rows[i].at(column)) << column;
      }
    }
  }
}

TEST(SizeRun, AllButTheTinySizesOfAHugeFlowAreComputed) {
  const BatchOutcome run = run_size_on(water_header + "\nHUGE,1000,liquid,1e103,GPM\n");
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(sizes_of(rows), schedule_40_sizes);
  EXPECT_EQ(rows.front().at("status"), "refused");
  EXPECT_EQ(rows.front().at("message"),
            "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT");
  EXPECT_EQ(rows.front().at("inside_diameter_in"), "");
  EXPECT_EQ(rows.front().at("meets_limits"), "no");
  EXPECT_EQ(rows.front().at("smallest_meeting"), "no");
  EXPECT_EQ(rows.back().at("status"), "caution") << "36 in is computed, if fast";
}

TEST(SizeRun, TheSizesAreThoseOfTheStandardThatHasTheSchedule) {
  const struct {
    const char* name;
    const char* schedule_cell;
    const char* schedule_option;  // empty: none
    std::vector<double> sizes;
    const char* schedule;
  } cases[] = {
      {"no schedule: 40", "", "", schedule_40_sizes, "40"},
      {"the row's schedule 0: 40", "0", "", schedule_40_sizes, "40"},
      // Every schedule's sizes are those of ASME B36.10M or B36.19M, as python3-fluids
      // tabulates them (fluids.piping.schedule_lookup).
      {"the row's schedule 10",
       "10",
       "",
       {0.125, 0.25, 0.375, 0.5, 0.75, 1,  1.25, 1.5, 2,  2.5, 3,  3.5, 4,  5,  6,
        8,     10,   12,    14,  16,   18, 20,   22,  24, 26,  28, 30,  32, 34, 36},
       "10"},
      {"--schedule before the row's",
       "10",
       "120",
       {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
       "120"},
      {"schedule 20", "20", "", {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}, "20"},
      {"the row's schedule by its name, in any case",
       "xs",
       "",
       {0.125, 0.25, 0.375, 0.5, 0.75, 1,  1.25, 1.5, 2,  2.5, 3,  3.5, 4,  5,  6,  8,  10, 12,
        14,    16,   18,    20,  22,   24, 26,   28,  30, 32,  34, 36,  38, 40, 42, 44, 46, 48},
       "XS"},
      {"--schedule by its name before the row's",
       "80",
       "10s",
       {0.125, 0.25, 0.375, 0.5, 0.75, 1,  1.25, 1.5, 2,  2.5, 3,  3.5, 4,
        5,     6,    8,     10,  12,   14, 16,   18,  20, 22,  24, 30},
       "10S"},
      {"--schedule by its number before the row's name",
       "STD",
       "120",
       {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
       "120"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SizeOptions options;
    if (const std::optional<int> named = pipe_schedule_named(c.schedule_option);
        named && pipe_schedules[static_cast<std::size_t>(*named)].number == 0)
      options.named_schedule = *named;
    else if (*c.schedule_option != '\0')
      options.schedule = static_cast<std::int16_t>(std::stoi(c.schedule_option));
    const BatchOutcome run = run_size_on(
        water_header + ",schedule\n" + water_cells + "," + c.schedule_cell + "\n", options);
    ASSERT_EQ(run.status, exit_all_computed) << run.out;
    const std::vector<OutputRow> rows = rows_of(run.out);
    EXPECT_EQ(sizes_of(rows), c.sizes);
    for (const OutputRow& row : rows) EXPECT_EQ(row.at("schedule"), c.schedule);
  }
}

// Each numbered schedule tries every size that python3-fluids tabulates for it, as
// tools/make-standard-pipes.py wrote them into tests/data/standard_pipes.csv.
TEST(SizeRun, ANumberedScheduleTriesEverySizeOfTheStandards) {
  std::ifstream file(KALVOR_TEST_DATA "/standard_pipes.csv");
  std::ostringstream text;
  text << file.rdbuf();
  const std::vector<OutputRow> standard = rows_of(text.str());
  ASSERT_GT(standard.size(), 350u);
  for (const int schedule : {5, 10, 20, 30, 40, 60, 80, 100, 120, 140, 160}) {
    std::vector<double> sizes;
    for (const OutputRow& row : standard)
      if (row.at("schedule") == std::to_string(schedule))
        sizes.push_back(std::stod(row.at("nominal_size_in")));
    SizeOptions options;
    options.schedule = static_cast<std::int16_t>(schedule);
    const std::vector<OutputRow> rows =
        rows_of(run_size_on(water_header + "\n" + water_cells + "\n", options).out);
    EXPECT_EQ(sizes_of(rows), sizes) << schedule;
  }
}

// ASME B36.10M's outside diameters and walls; where the built-in table holds the size, its
// dimensions: its 24 in schedule 40 has a wall of 0.687 in, which B36.10M gives as 0.688.
TEST(SizeRun, EachSizeHasTheInsideDiameterOfItsScheduleInTheTables) {
  const struct {
    std::int16_t schedule;
    const char* size;
    double inside_in;
  } cases[] = {
      {80, "2", 2.375 - 2 * 0.218},     {40, "24", 24 - 2 * 0.687}, {40, "32", 32 - 2 * 0.688},
      {10, "0.125", 0.405 - 2 * 0.049}, {10, "36", 36 - 2 * 0.312}, {40, "3.5", 4 - 2 * 0.226},
  };
  for (const auto& c : cases) {
    SizeOptions options;
    options.schedule = c.schedule;
    const std::vector<OutputRow> rows =
        rows_of(run_size_on(water_header + "\n" + water_cells + "\n", options).out);
    EXPECT_NEAR(std::stod(row_of_size(rows, c.size).at("inside_diameter_in")), c.inside_in, 1e-12)
        << c.size << " in schedule " << c.schedule;
  }
}

TEST(SizeRun, AScheduleThatNoSizeHasRefusesTheCaseByName) {
  const BatchOutcome run =
      run_size_on(water_header + ",schedule\n" + water_cells + ",45\n" + water_cells + ",40\n");
  EXPECT_EQ(run.status, exit_some_refused);
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 1u + schedule_40_sizes.size()) << "the next case is sized";
  const OutputRow& refused = rows[0];
  EXPECT_EQ(refused.at("case"), "1");
  EXPECT_EQ(refused.at("pipeline"), "WATER");
  EXPECT_EQ(refused.at("status"), "refused");
  EXPECT_EQ(refused.at("message"), "NO PIPE SIZE OF SCHEDULE 45 IN THE PIPE TABLE");
  EXPECT_EQ(refused.at("nominal_size_in"), "");
  EXPECT_EQ(refused.at("velocity_fps"), "");
  EXPECT_EQ(refused.at("meets_limits"), "");
  EXPECT_EQ(refused.at("smallest_meeting"), "");
  EXPECT_EQ(rows[1].at("case"), "2");
}

// The first size meeting the limits, with Q = 100 / 7.481 / 60 = 0.22279 ft3/s of water and
// V = Q / (pi / 4 * (ID / 12)^2): 15.76 ft/s in 1.5 in (ID 1.610), 9.561 ft/s in 2 in (ID 2.067).
// The loss per 100 ft is f * (100 / D) * V^2 / 2g * 62.37 / 144: 7.42 psi in 2 in, 3.05 psi in
// 2.5 in (ID 2.469, f 0.0208) and 1.01 psi in 3 in (ID 3.068, f 0.0205).
TEST(SizeRun, TheSmallestSizeMeetingTheLimitsIsMarked) {
  const std::string fittings = water_header + ",standard_elbows,viscosity,viscosity_units\n";
  const struct {
    const char* name;
    std::string csv;
    double max_velocity_fps;
    double max_loss_per_100_ft_psi;
    double smallest;  // 0: none meets
  } cases[] = {
      {"the velocity limit", water_header + "\n" + water_cells + "\n", 10, 0, 2},
      {"the loss limit", water_header + "\n" + water_cells + "\n", 0, 2, 3},
      {"both", water_header + "\n" + water_cells + "\n", 10, 2, 3},
      // Above 15 ft/s a liquid line has a caution: 1.25 in (21.4 ft/s) fails, 1.5 in too (15.76).
      {"no limits: no check line", water_header + "\n" + water_cells + "\n", 0, 0, 2},
      {"a limit no size keeps", water_header + "\n" + water_cells + "\n", 0.01, 0, 0},
      // 1 GPM in 1/8 in (ID 0.269): 5.645 ft/s and Re = 0.022417 * 5.645 / 1.07639E-5 = 11756.
      {"the first size already meets", water_header + "\nSMALL,1000,liquid,1,GPM\n", 0, 0, 0.125},
      // 10 GPM of 1000 cSt oil through elbows: 10.6 ft/s and Re 51 in 0.5 in, laminar through
      // fittings; that caution judges the fittings' K values, not the size.
      {"laminar flow through fittings meets", fittings + "OIL,100,liquid,10,GPM,2,1000,cSt\n", 0, 0,
       0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SizeOptions options;
    options.max_velocity_fps = c.max_velocity_fps;
    options.max_loss_per_100_ft_psi = c.max_loss_per_100_ft_psi;
    const std::vector<OutputRow> rows = rows_of(run_size_on(c.csv, options).out);
    ASSERT_EQ(sizes_of(rows), schedule_40_sizes);
    for (const OutputRow& row : rows) {
      const double size = std::stod(row.at("nominal_size_in"));
      SCOPED_TRACE(size);
      EXPECT_EQ(row.at("smallest_meeting"), size == c.smallest ? "yes" : "no");
      const bool before_smallest = c.smallest == 0 || size < c.smallest;
      if (before_smallest || size == c.smallest) {
        EXPECT_EQ(row.at("meets_limits"), before_smallest ? "no" : "yes");
      }
    }
  }
}

// 700 SCFM at 60 psia and 60 F without a specific gravity is 700 * 14.7 / 60 / 60 = 2.8583 ft3/s:
// 55.68 ft/s in 3 in (ID 3.068), where the line loses about 2.9 psi, so that its outlet runs at
// about 55.68 * 60 / 57.1 = 58.5 ft/s. A gas is judged by its outlet velocity: with 57 ft/s at
// most, 3 in fails and 3.5 in (ID 3.548: 41.6 ft/s at the inlet, about 43 at the outlet) is the
// smallest.
// A limit is the most a size may have: a size whose printed velocity is the limit meets it, and
// one whose printed loss per 100 ft is, too, though the figure computed may lie beyond its 15
// printed digits.
TEST(SizeRun, ASizeAtExactlyItsLimitMeetsIt) {
  const std::string csv = water_header + "\n" + water_cells + "\n";
  const std::vector<OutputRow> unlimited = rows_of(run_size_on(csv).out);
  std::size_t two = 0;
  while (two < unlimited.size() && unlimited[two].at("nominal_size_in") != "2") ++two;
  ASSERT_LT(two, unlimited.size());
  const OutputRow& two_inch = unlimited[two];
  for (const bool by_velocity : {true, false}) {
    SCOPED_TRACE(by_velocity ? "velocity" : "loss");
    SizeOptions options;
    if (by_velocity) {
      options.max_velocity_fps = std::stod(two_inch.at("velocity_fps"));
    } else {
      options.max_loss_per_100_ft_psi = std::stod(two_inch.at("pressure_loss_per_100_ft_psi"));
    }
    const std::vector<OutputRow> rows = rows_of(run_size_on(csv, options).out);
    EXPECT_EQ(rows.at(two).at("meets_limits"), "yes");
    EXPECT_EQ(rows.at(two).at("smallest_meeting"), "yes");
  }
}

TEST(SizeRun, AGasIsJudgedByItsOutletVelocity) {
  SizeOptions options;
  options.max_velocity_fps = 57;
  const std::vector<OutputRow> rows = rows_of(
      run_size_on("pipeline,length_ft,fluid_type,pressure_psia,density_lb_ft3,flow,flow_units\n"
                  "AIR,400,gas,60,0.3,700,SCFM\n",
                  options)
          .out);
  ASSERT_EQ(sizes_of(rows), schedule_40_sizes);
  const OutputRow& three = row_of_size(rows, "3");
  EXPECT_NEAR(std::stod(three.at("velocity_fps")), 55.68, 0.005);
  EXPECT_GT(std::stod(three.at("outlet_velocity_fps")), 57);
  EXPECT_EQ(three.at("status"), "ok");
  EXPECT_EQ(three.at("meets_limits"), "no");
  EXPECT_EQ(row_of_size(rows, "3.5").at("smallest_meeting"), "yes");
  // Choked below 2 in: no outlet velocity, so no size there meets, whatever the limits.
  EXPECT_EQ(rows[0].at("outlet_velocity_fps"), "");
  EXPECT_EQ(rows[0].at("meets_limits"), "no");
}

// Without limits a size meets when it has no check line: 100 GPM, 0.22279 ft3/s, runs at 19.6 ft/s
// in 1.25 in schedule 10 (ID 1.442), above 15 ft/s, and at 14.4 ft/s in 1.5 in (ID 1.682), the
// smallest that meets; 14 in, the 19th size, meets too.
TEST(SizeRun, JsonLinesHaveTheColumnsAsKeys) {
  SizeOptions options;
  options.format = SizeFormat::jsonl;
  options.schedule = 10;
  const BatchOutcome run = run_size_on(water_header + "\n" + water_cells + "\n", options);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 30u) << "no header, one object per size";
  EXPECT_NE(lines[7].find("\"nominal_size_in\":1.5,\"schedule\":10,"), std::string::npos);
  EXPECT_TRUE(lines[7].ends_with("\"smallest_meeting\":\"yes\"}")) << lines[7];
  const std::string& fourteen = lines[18];
  EXPECT_TRUE(fourteen.starts_with(
      "{\"case\":1,\"project\":null,\"pipeline\":\"WATER\",\"fluid\":null,\"nominal_size_in\":14,"
      "\"schedule\":10,\"inside_diameter_in\":13.5,"))
      << fourteen;
  EXPECT_TRUE(fourteen.ends_with(
      "\"check\":null,\"status\":\"ok\",\"message\":null,\"meets_limits\":\"yes\","
      "\"smallest_meeting\":\"no\"}"))
      << fourteen;
  EXPECT_NE(fourteen.find("\"outlet_pressure_psia\":null,"), std::string::npos);
}

// 3000 GPM of water, 3000 / 7.481 / 60 = 6.6836 ft3/s, through schedule 10 pipe (walls of 0.25 in
// from 14 to 24 in): 6.724 ft/s in 14 in (ID 13.5), 5.101 ft/s in 16 in (ID 15.5) and 4.001 ft/s
// in 18 in (ID 17.5), the first at most 5 ft/s. In 14 in Re = 1.125 * 6.7238 / 1.07639E-5 =
// 702746, where Colebrook gives f = 0.0143 for e / D = 0.00015 / 1.125, and the loss per 100 ft is
// 0.0143 * (100 / 1.125) * 6.7238^2 / 64.348 * 62.37 / 144 = 0.386 psi. Ten times the flow is
// above 15 ft/s up to 28 in, and no size meets the limit. The lines of 14 to 24 in are compared;
// the figures of the smaller sizes, a thousand times larger, widen the columns of their case.
TEST(SizeRun, TheTableAlignsEachCasesSizesUnderItsHeading) {
  SizeOptions options;
  options.format = SizeFormat::table;
  options.schedule = 10;
  options.max_velocity_fps = 5;
  const BatchOutcome run = run_size_on(
      "pipeline,fluid,length_ft,fluid_type,flow,flow_units\n"
      "COOLING WATER,RIVER WATER,1000,liquid,3000,GPM\n"
      "FAST,,1000,liquid,30000,GPM\n"
      "NO FLOW,,1000,liquid,,GPM\n",
      options);
  EXPECT_EQ(run.status, exit_some_refused);
  EXPECT_EQ(lines_of(run.out).size(), 3u + 30u + 1u + 3u + 30u + 1u + 1u + 2u);
  std::string from_14_to_24_in;
  for (const std::string& line : lines_of(run.out)) {
    double size_in = 0;
    const bool other_size = (std::istringstream(line) >> size_in) && (size_in < 14 || size_in > 24);
    if (!other_size) from_14_to_24_in += line + "\n";
  }
  EXPECT_EQ(from_14_to_24_in,
            "Case 1: COOLING WATER, RIVER WATER, 3000 GPM\n"
            " Size  Sch      ID  Velocity  Outlet V  Reynolds  Friction          Loss     "
            "Loss/100ft   Judged/100ft  Outlet P  Check    Meets\n"
            "   in           in      ft/s      ft/s               Darcy           psi            "
            "psi            psi      psia\n"
            "   14   10  13.500      6.72      6.72    702746    0.0143          3.86          "
            "0.386          0.386         -  ok       no\n"
            "   16   10  15.500      5.10      5.10    612069    0.0143          1.93          "
            "0.193          0.193         -  ok       no\n"
            "   18   10  17.500      4.00      4.00    542118    0.0143          1.05          "
            "0.105          0.105         -  ok       yes    <- smallest that meets the limits\n"
            "   20   10  19.500      3.22      3.22    486516    0.0145          0.62          "
            "0.062          0.062         -  ok       yes\n"
            "   22   10  21.500      2.65      2.65    441259    0.0145          0.38          "
            "0.038          0.038         -  ok       yes\n"
            "   24   10  23.500      2.22      2.22    403705    0.0145          0.25          "
            "0.025          0.025         -  ok       yes\n"
            "\n"
            "Case 2: FAST, 30000 GPM\n"
            " Size  Sch      ID   Velocity   Outlet V   Reynolds  Friction          Loss     "
            "Loss/100ft   Judged/100ft  Outlet P  Check    Meets\n"
            "   in           in       ft/s       ft/s                Darcy           psi           "
            " psi            psi      psia\n"
            "   14   10  13.500      67.24      67.24    7027460    0.0129        347.63         "
            "34.763         34.763         -  caution  no\n"
            "   16   10  15.500      51.01      51.01    6120691    0.0126        171.05         "
            "17.105         17.105         -  caution  no\n"
            "   18   10  17.500      40.01      40.01    5421183    0.0124         91.51          "
            "9.151          9.151         -  caution  no\n"
            "   20   10  19.500      32.23      32.23    4865165    0.0121         52.26          "
            "5.226          5.226         -  caution  no\n"
            "   22   10  21.500      26.51      26.51    4412591    0.0121         32.07          "
            "3.207          3.207         -  caution  no\n"
            "   24   10  23.500      22.19      22.19    4037051    0.0119         20.16          "
            "2.016          2.016         -  caution  no\n"
            "No size meets the limits.\n"
            "\n"
            "Case 3: NO FLOW, GPM\n"
            "refused: A FLOW RATE IS REQUIRED\n");
}

TEST(SizeRun, TheTableShowsARefusedSizeWithItsMessage) {
  SizeOptions options;
  options.format = SizeFormat::table;
  const BatchOutcome run = run_size_on(water_header + "\nHUGE,1000,liquid,1e103,GPM\n", options);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1u + 2u + schedule_40_sizes.size() + 1u);
  EXPECT_EQ(lines[0], "Case 1: HUGE, 1e+103 GPM");
  EXPECT_EQ(
      lines[1],
      " Size  Sch      ID    Velocity    Outlet V    Reynolds  Friction        Loss  Loss/100ft"
      "  Judged/100ft  Outlet P  Check    Meets");
  // Blank under the nine figures, 104 columns wide with the gaps before them and the check.
  EXPECT_EQ(lines[3], "0.125   40" + std::string(104, ' ') +
                          "refused  no     INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN "
                          "REPRESENT");
  // Figures too long for their decimals have an exponent: 100 GPM's 9.5605 ft/s in 2 in, 1E101
  // times.
  EXPECT_EQ(lines[11].substr(0, 42), "    2   40   2.067  9.561e+101  9.561e+101");
  EXPECT_EQ(lines.back(), "No size meets the limits.");
}

}  // namespace

namespace {

// 1500 SCFM of air from 100 psia through 500 ft: for gas the limit judges the isothermal friction
// loss, (P1 - P2) * 100 / L, with no lift P2 the outlet pressure. In 4 in that is 0.507 psi per
// 100 ft, above a limit of 0.503 that the incompressible 0.499 keeps: the smallest size that meets
// it is 5 in.
TEST(SizeRun, TheLossLimitJudgesAGassIsothermalFrictionLoss) {
  SizeOptions options;
  options.max_loss_per_100_ft_psi = 0.503;
  const std::vector<OutputRow> rows = rows_of(
      run_size_on("pipeline,length_ft,fluid_type,pressure_psia,specific_gravity,flow,flow_units\n"
                  "AIR,500,gas,100,1,1500,SCFM\n",
                  options)
          .out);
  ASSERT_EQ(sizes_of(rows), schedule_40_sizes);
  for (const OutputRow& row : rows) {
    SCOPED_TRACE(row.at("nominal_size_in"));
    if (row.at("outlet_pressure_psia").empty()) {
      EXPECT_EQ(row.at("judged_loss_per_100_ft_psi"), "") << "choked";
      continue;
    }
    const double judged = std::stod(row.at("judged_loss_per_100_ft_psi"));
    // The outlet is written to 15 digits of 100 psia.
    EXPECT_NEAR(judged, (100 - std::stod(row.at("outlet_pressure_psia"))) / 500 * 100, 1e-12);
    EXPECT_GT(judged, std::stod(row.at("pressure_loss_per_100_ft_psi")));
  }
  EXPECT_LE(std::stod(row_of_size(rows, "4").at("pressure_loss_per_100_ft_psi")), 0.503);
  EXPECT_EQ(row_of_size(rows, "4").at("meets_limits"), "no");
  EXPECT_EQ(row_of_size(rows, "5").at("smallest_meeting"), "yes");
}

}  // namespace
