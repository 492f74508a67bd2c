// The calculation sheet's size chart: one mark per size that `kalvor size` computes for the case,
// with its figures, its verdict on the limits and its place on the scales.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report/report_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"
#include "support/size_in_memory.h"

namespace {

std::string report_of(const std::string& csv, const ReportOptions& options) {
  return run_report_on(csv, options).out;
}

// The opening tags of the size chart's marks, in their order.
std::vector<std::string> marks_of(const std::string& section) {
  std::vector<std::string> marks;
  const std::string opening = "<g class=\"size-mark";
  for (std::size_t at = section.find(opening); at != std::string::npos;
       at = section.find(opening, at + 1))
    marks.push_back(section.substr(at, section.find("</g>", at) - at));
  return marks;
}

std::string data_of(const std::string& mark, const std::string& name) {
  return between(mark, "data-" + name + "=\"", "\"");
}

// A number attribute of the first shape of a kind in a mark.
double attribute_of(const std::string& mark, const std::string& shape, const std::string& name) {
  const std::string tag = between(mark, "<" + shape, "/>");
  return std::stod(between(tag, " " + name + "=\"", "\""));
}

struct Sized {
  std::string csv;
  std::string velocity_column;
};

class ReportSizeChart : public ::testing::TestWithParam<Sized> {};

TEST_P(ReportSizeChart, HasOneMarkPerSizeWithTheSizingFiguresAndVerdicts) {
  const Sized& sized = GetParam();
  ReportOptions options;
  options.max_velocity_fps = 10;
  options.max_loss_per_100_ft_psi = 4;
  const std::vector<std::string> sections = sections_of(report_of(sized.csv, options));
  ASSERT_EQ(sections.size(), 1u);
  const std::vector<OutputRow> rows =
      rows_of(run_size_on(sized.csv, {SizeFormat::csv, 0, 10, 4}).out);
  const std::vector<std::string> marks = marks_of(sections[0]);
  ASSERT_EQ(marks.size(), rows.size());
  ASSERT_GT(rows.size(), 10u);

  std::vector<double> places;
  std::vector<double> losses;
  std::vector<PicturePoint> loss_marks;
  int smallest = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].at("nominal_size_in"));
    EXPECT_EQ(data_of(marks[i], "nominal-size-in"), rows[i].at("nominal_size_in"));
    // The loss the limit judges; a choked size has none.
    EXPECT_EQ(data_of(marks[i], "loss-per-100-ft-psi"), rows[i].at("judged_loss_per_100_ft_psi"));
    EXPECT_EQ(data_of(marks[i], "velocity-fps"), rows[i].at(sized.velocity_column));
    EXPECT_EQ(marks[i].starts_with("<g class=\"size-mark meets\""),
              rows[i].at("meets_limits") == "yes");
    if (rows[i].at("smallest_meeting") == "yes") smallest = static_cast<int>(i);
    if (rows[i].at("status") == "refused" || rows[i].at("judged_loss_per_100_ft_psi").empty())
      continue;
    places.push_back(static_cast<double>(i));
    losses.push_back(std::log10(std::stod(rows[i].at("judged_loss_per_100_ft_psi"))));
    loss_marks.push_back(
        {attribute_of(marks[i], "circle", "cx"), attribute_of(marks[i], "circle", "cy")});
  }
  // Evenly spaced sizes, and the loss on a scale of decades.
  expect_points_follow(loss_marks, places, losses);
  ASSERT_GE(smallest, 0) << "a size meets the limits";
  // The lines of the smallest size that meets the limits and of the case's own 2 in stand at
  // their marks.
  const auto mark_x = [&](std::size_t i) {
    return between(between(marks[i], "<circle", "/>"), " cx=\"", "\"");
  };
  EXPECT_EQ(count_of(sections[0], "<line class=\"smallest\""), 1u);
  EXPECT_EQ(between(sections[0], "<line class=\"smallest\" x1=\"", "\""), mark_x(smallest));
  std::size_t own = 0;
  while (own < rows.size() && rows[own].at("nominal_size_in") != "2") ++own;
  ASSERT_LT(own, rows.size());
  EXPECT_EQ(between(sections[0], "<line class=\"own-size\" x1=\"", "\""), mark_x(own));
  EXPECT_EQ(count_of(sections[0], "<line class=\"limit-loss\""), 1u);
  EXPECT_EQ(count_of(sections[0], "<line class=\"limit-velocity\""), 1u);
  EXPECT_EQ(count_of(sections[0], "<line class=\"own-size\""), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    LiquidAndGas, ReportSizeChart,
    ::testing::Values(
        Sized{"pipeline,nominal_size_in,length_ft,gate_valves,fluid_type,flow,flow_units\n"
              "WATER,2,1000,2,liquid,100,GPM\n",
              "velocity_fps"},
        Sized{"pipeline,nominal_size_in,length_ft,fluid_type,pressure_psia,density_lb_ft3,flow,"
              "flow_units\n"
              "AIR,2,400,gas,60,0.3,300,SCFM\n",
              "outlet_velocity_fps"}));

// The turned labels of the size axis, in their order.
std::vector<std::string> size_labels_of(const std::string& section) {
  std::vector<std::string> labels;
  const std::string opening = "<text class=\"tick\"";
  for (std::size_t at = section.find(opening); at != std::string::npos;
       at = section.find(opening, at + 1)) {
    const std::string text = section.substr(at, section.find("</text>", at) - at);
    if (text.find("rotate(-90") != std::string::npos)
      labels.push_back(text.substr(text.find('>') + 1));
  }
  return labels;
}

// A size's turned label needs 11 px of the 244 px axis: 12 sizes have room for all, 26 and 36
// for every other one, counted back from the largest.
TEST(ReportSizeChartAxis, EachSizeIsLabelledWhereTheAxisHasRoomElseEveryOther) {
  const struct {
    const char* schedule;
    std::vector<std::string> labels;
  } cases[] = {
      {"120", {"4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
      {"40", {"0.25", "0.5", "1", "1.5", "2.5", "3.5", "5", "8", "12", "16", "20", "32", "36"}},
      {"STD",
       {"0.25", "0.5", "1", "1.5", "2.5", "3.5", "5", "8", "12", "16", "20", "24", "28", "32", "36",
        "40", "44", "48"}},
  };
  for (const auto& c : cases) {
    const std::string csv =
        std::string("pipeline,nominal_size_in,schedule,length_ft,fluid_type,flow,flow_units\n") +
        "MAIN,12," + c.schedule + ",1000,liquid,5000,GPM\n";
    const std::vector<std::string> sections = sections_of(report_of(csv, ReportOptions{}));
    ASSERT_EQ(sections.size(), 1u) << c.schedule;
    EXPECT_EQ(size_labels_of(sections[0]), c.labels) << c.schedule;
  }
}

TEST(ReportSizeChartLimits, NoLimitsDrawNoLimitLines) {
  const std::vector<std::string> sections = sections_of(report_of(
      "pipeline,nominal_size_in,fluid_type,flow,flow_units\nWATER,2,liquid,100,GPM\n", {}));
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(count_of(sections[0], "class=\"limit-"), 0u);
  // Without limits, the smallest size with no check line meets them.
  EXPECT_EQ(count_of(sections[0], "<line class=\"smallest\""), 1u);
}

// Figures and limits far beyond the usual: each sheet is finished, and no picture holds a number
// that is not finite.
TEST(ReportSizeChartLimits, FarFiguresAndLimitsGivePicturesOfFiniteNumbers) {
  ReportOptions huge_velocity;
  huge_velocity.max_velocity_fps = 1e308;
  const struct {
    std::string csv;
    ReportOptions options;
  } cases[] = {
      {"pipeline,nominal_size_in,length_ft,fluid_type,flow,flow_units,pressure_psia,"
       "specific_gravity\nG,24,10,gas,0.1,SCFM,3000,0.6\n",
       {}},
      {"pipeline,nominal_size_in,length_ft,fluid_type,flow,flow_units,elevation_change_ft\n"
       "L,2,10,liquid,1e-11,GPM,100\n",
       {}},
      {"pipeline,nominal_size_in,fluid_type,flow,flow_units\nWATER,2,liquid,100,GPM\n",
       huge_velocity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    const std::string sheet = report_of(c.csv, c.options);
    for (const char* word : {"nan", "inf"}) EXPECT_EQ(count_of(sheet, word), 0u) << word;
    EXPECT_NE(sheet.find("</html>"), std::string::npos);
  }
}

}  // namespace
