// The calculation sheet under SI: its tables hold the SI batch figures in their SI columns, its
// system curve is the head in m against the flow in the case's SI units, and its size chart the
// SI sizing figures over DN; the labels, the limits and the marks are those of SI.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "report/report_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"
#include "support/sheet_rows.h"
#include "support/sheet_values.h"
#include "support/size_in_memory.h"

namespace {

std::string si_report_of(const std::string& csv, ReportOptions options = {}) {
  options.units = UnitSystem::si;
  const BatchOutcome run = run_report_on(csv, options);
  EXPECT_EQ(run.errors, "");
  return run.out;
}

std::vector<OutputRow> si_batch_rows(const std::string& csv) {
  return rows_of(run_batch_on(csv, BatchFormat::csv, BatchHeader::written, UnitSystem::si).out);
}

// 22.7 m3/h of water through 300 m of DN 50 with fittings and a lift of 9 m; 600 Nm3/h of a gas
// of specific gravity 0.65 in DN 65 at 700 kPa.
const std::string columns =
    "pipeline,nominal_size_dn,length_m,gate_valves,standard_elbows,fluid_type,pressure_kpa,"
    "specific_gravity,flow,flow_units,elevation_change_m";
const std::string water = "WATER,50,300,2,4,liquid,,,22.7,m3/h,9";
const std::string gas = "GAS,65,120,,,gas,700,0.65,600,Nm3/h,";

TEST(SiReport, TheTablesHoldTheSiBatchFiguresInTheirSiColumns) {
  const std::string csv = columns + "\n" + water + "\n" + gas + "\n";
  const std::vector<std::string> sections = sections_of(si_report_of(csv));
  const std::vector<OutputRow> rows = si_batch_rows(csv);
  ASSERT_EQ(sections.size(), 2u);
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].at("pipeline"));
    for (const auto& [column, value] : rows[i]) {
      if (column == "check" || column == "status" || column == "message") continue;
      if (left_out_of_the_sheet(column, value)) {
        EXPECT_FALSE(lists_row(sections[i], column)) << column;
        continue;
      }
      // The sheet shows the default pressure that batch leaves empty: 14.7 psia in kPa.
      const bool defaulted_pressure = column == "pressure_kpa" && value.empty();
      expect_sheet_value(sections[i], column, defaulted_pressure ? "101.352932209575" : value);
    }
  }
  EXPECT_NE(sections[0].find("<tr data-column=\"length_m\">"), std::string::npos);
  EXPECT_EQ(sections[0].find("data-column=\"length_ft\""), std::string::npos);
  EXPECT_NE(sections[0].find("<td class=\"num\">4.572 m/s</td>"), std::string::npos);
}

// The mark of an input's row: its text, or empty for none.
TEST(SiReport, AnSiCellIsGivenAsItsUsValueIsAndAnEmptyOneADefault) {
  const std::vector<std::string> sections =
      sections_of(si_report_of(columns + "\n" + water + "\n"));
  ASSERT_EQ(sections.size(), 1u);
  for (const char* given : {"length_m", "nominal_size_dn", "flow", "elevation_change_m"})
    EXPECT_EQ(mark_of(sections[0], given), "") << given;
  for (const char* defaulted : {"temperature_c", "pressure_kpa", "roughness_mm"})
    EXPECT_EQ(mark_of(sections[0], defaulted), "\">default") << defaulted;
  EXPECT_EQ(mark_of(sections[0], "outside_diameter_mm"), " derived\">pipe table");
}

// A manual pipe of no nominal size has no DN: its row shows none, as the batch leaves its cell
// empty, and holds no number for the page to write.
TEST(SiReport, AManualPipeOfNoNominalSizeHasNoDn) {
  const std::string csv =
      "pipeline,outside_diameter_mm,wall_mm,length_m,fluid_type,flow,flow_units\n"
      "MANUAL,60.3,3.9,100,liquid,10,m3/h\n";
  const std::vector<std::string> sections = sections_of(si_report_of(csv));
  ASSERT_EQ(sections.size(), 1u);
  const std::string row = between(sections[0], "<tr data-column=\"nominal_size_dn\">", "</tr>");
  EXPECT_NE(row.find("<td class=\"none\">"), std::string::npos) << row;
  EXPECT_EQ(row.find("data-value"), std::string::npos) << row;
  EXPECT_EQ(si_batch_rows(csv).at(0).at("nominal_size_dn"), "");
}

// The head at every 5 % of the case's 22.7 m3/h, as SI batch rows; at no flow the lift of 9 m.
TEST(SiReport, TheSystemCurveIsTheHeadInMetresAgainstTheFlowInTheCasesUnits) {
  const std::vector<std::string> sections =
      sections_of(si_report_of(columns + "\n" + water + "\n"));
  ASSERT_EQ(sections.size(), 1u);
  const std::vector<PicturePoint> points = curve_points(sections[0]);
  ASSERT_EQ(points.size(), 31u);
  std::string rows = columns + "\n";
  for (int i = 1; i <= 30; ++i)
    rows += "WATER,50,300,2,4,liquid,,," + shortest(22.7 * i / 20) + ",m3/h,9\n";
  const std::vector<OutputRow> batch = si_batch_rows(rows);
  ASSERT_EQ(batch.size(), 30u);
  std::vector<double> heads = {9};
  for (const OutputRow& row : batch) heads.push_back(std::stod(row.at("total_head_m")));
  std::vector<double> flows;
  for (int i = 0; i <= 30; ++i) flows.push_back(22.7 * i / 20);
  expect_points_follow(points, flows, heads);
  for (const char* label : {"total head (m)", "flow (m3/h)", "static head 9 m"})
    EXPECT_NE(sections[0].find(label), std::string::npos) << label;
}

TEST(SiReport, TheSizeChartShowsTheSiSizingFiguresOverDnAndTheLimitsInSi) {
  ReportOptions options;
  options.max_velocity_fps = 2.5 / 0.3048;
  options.max_loss_per_100_ft_psi = 50 * 0.3048 / 6.894757293168361;
  const std::string csv = columns + "\n" + water + "\n";
  const std::vector<std::string> sections = sections_of(si_report_of(csv, options));
  ASSERT_EQ(sections.size(), 1u);
  SizeOptions sizing;
  sizing.units = UnitSystem::si;
  sizing.max_velocity_fps = options.max_velocity_fps;
  sizing.max_loss_per_100_ft_psi = options.max_loss_per_100_ft_psi;
  const std::vector<OutputRow> sizes = rows_of(run_size_on(csv, sizing).out);
  ASSERT_EQ(sizes.size(), 26u) << "the sizes of schedule 40, 1/8 to 36 in";
  const std::string& chart = sections[0];
  std::size_t at = 0;
  for (const OutputRow& size : sizes) {
    SCOPED_TRACE(size.at("nominal_size_dn"));
    at = chart.find("<g class=\"size-mark", at + 1);
    ASSERT_NE(at, std::string::npos);
    const std::string mark = chart.substr(at, chart.find('>', at) - at);
    EXPECT_EQ(between(mark, "data-nominal-size-dn=\"", "\""), size.at("nominal_size_dn"));
    EXPECT_EQ(between(mark, "data-loss-per-100-m-kpa=\"", "\""),
              size.at("pressure_loss_per_100_m_kpa"));
    EXPECT_EQ(between(mark, "data-velocity-m-s=\"", "\""), size.at("velocity_m_s"));
    EXPECT_EQ(mark.find("meets") != std::string::npos, size.at("meets_limits") == "yes");
  }
  for (const char* label : {"nominal pipe size (DN)", "loss per 100 m (kPa)", "velocity (m/s)",
                            "limit 50 kPa", "limit 2.5 m/s"})
    EXPECT_NE(chart.find(label), std::string::npos) << label;
}

TEST(SiReport, TheMethodTellsHowTheSiFiguresComeFromTheCalculation) {
  const std::string html = si_report_of(columns + "\n" + water + "\n");
  EXPECT_NE(html.find("<h2>SI units</h2>"), std::string::npos);
  EXPECT_LT(html.find("<h2>SI units</h2>"), html.find("<h2>Method</h2>"));
  EXPECT_NE(html.find("1 psi = 6.894757293168361 kPa"), std::string::npos);
}

}  // namespace
