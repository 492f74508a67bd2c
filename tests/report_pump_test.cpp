// A pumped line on the calculation sheet: its system curve against heads worked out by hand
// (Darcy with Colebrook's friction factor), the pump curve through its own points, the operating
// point where the two heads agree, and the pump's block of figures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/batch_output.h"
#include "support/line_in_memory.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"

namespace {

// Water at 60 F (62.37 lb/ft3, 1 cSt) and 20 psia through 300 ft of 4 in schedule 40, a single
// bore and no fittings, lifted 30 ft to a tank at 40 psia; NPSH required 12 ft, the pump 70 %
// efficient.
std::string pump_line(const std::string& curve) {
  return "line,nominal_size_in,length_ft,elevation_change_ft,fluid_type,temperature_f,"
         "pressure_psia,flow,flow_units,pump_curve,destination_pressure_psia,npsh_required_ft,"
         "vapour_pressure_psia,pump_efficiency\n"
         "P,4,100,0,liquid,60,20,200,gpm," +
         curve + ",40,12,water,0.7\nP,4,200,30,,,,,,,,,,\n";
}

constexpr double density_lb_ft3 = 62.37;
constexpr double bore_ft = 4.026 / 12;
constexpr double roughness_ft = 0.00015;
constexpr double ft2_per_s_per_cst = 1.07639e-5;  // the calculation's 1 cSt, 1e-6 m2/s
constexpr double ft3_per_gallon = 1 / 7.481;      // the calculation's own gallons per ft3
constexpr double gravity_ft_s2 = 32.174;

// The head the line needs at q gpm: its lift, its gain (40 - 20) 144 / rho and f (L/D) V^2/(2g),
// f solving Colebrook's 1/sqrt(f) = -2 log10(e / (3.7 D) + 2.51 / (Re sqrt(f))).
double system_head_by_hand(double gpm) {
  const double static_ft = 30 + (40 - 20) * 144 / density_lb_ft3;
  if (gpm == 0) return static_ft;
  const double area_ft2 = std::numbers::pi * bore_ft * bore_ft / 4;
  const double velocity_fps = gpm * ft3_per_gallon / 60 / area_ft2;
  const double reynolds = velocity_fps * bore_ft / ft2_per_s_per_cst;
  double root = 0.1;  // 1 / sqrt(f)
  for (int i = 0; i < 100; ++i)
    root = -2 * std::log10(roughness_ft / (3.7 * bore_ft) + 2.51 * root / reynolds);
  const double f = 1 / (root * root);
  return static_ft + f * (300 / bore_ft) * velocity_fps * velocity_fps / (2 * gravity_ft_s2);
}

ReportOptions colebrook(UnitSystem units = UnitSystem::us) {
  ReportOptions options;
  options.methods.friction = FrictionMethod::colebrook;
  options.units = units;
  return options;
}

std::string pump_chart_of(const std::string& sheet) {
  return between(sheet, "<svg class=\"pump-chart\"", "</svg>");
}

// A data attribute of a group of the chart; NaN without the group.
double data_of(const std::string& chart, const std::string& group, const std::string& name) {
  const std::string tag = between(chart, "<g class=\"" + group + "\"", ">");
  if (tag.empty()) return std::nan("");
  return std::stod(between(tag, "data-" + name + "=\"", "\""));
}

// A row of the pump's figures: its data-value.
double figure_of(const std::string& sheet, const std::string& heading) {
  const std::string row = between(sheet, "<tr><th>" + heading + "</th>", "</tr>");
  return std::stod(between(row, "data-value=\"", "\""));
}

TEST(ReportPump, TheSystemCurveIsTheHeadTheLineNeedsByHand) {
  const BatchOutcome report = run_report_on(pump_line("200:100"), colebrook());
  ASSERT_EQ(report.status, 0) << report.errors;
  const std::string chart = pump_chart_of(report.out);
  ASSERT_FALSE(chart.empty());
  // The design point gives a last flow of 400 gpm, the curve's every 2.5 % of it.
  std::vector<double> flows;
  std::vector<double> heads;
  for (int i = 0; i <= 40; ++i) {
    flows.push_back(400.0 * i / 40);
    heads.push_back(system_head_by_hand(flows.back()));
  }
  expect_points_follow(curve_points(chart), flows, heads);
}

// The design point's H = 100 (4/3 - (1/3) (Q/200)^2) crosses the system curve where both agree;
// the crossing is `kalvor line --operating-point`'s.
TEST(ReportPump, TheOperatingPointIsWhereThePumpMeetsTheSystem) {
  const BatchOutcome report = run_report_on(pump_line("200:100"), colebrook());
  ASSERT_EQ(report.status, 0) << report.errors;
  const std::string chart = pump_chart_of(report.out);
  const double flow = data_of(chart, "operating-point", "flow");
  const double head = data_of(chart, "operating-point", "head");
  const double pump_head = 100 * (4.0 / 3 - (flow / 200) * (flow / 200) / 3);
  EXPECT_NEAR(head, pump_head, 1e-12 * pump_head);
  EXPECT_NEAR(head, data_of(chart, "operating-point", "system-head"), 1e-8 * head);
  // The hand's constants are rounder than the calculation's conversions.
  EXPECT_NEAR(head, system_head_by_hand(flow), 1e-6 * head);
  LineOptions line_options;
  line_options.friction = FrictionMethod::colebrook;
  line_options.operating_point = true;
  const std::vector<OutputRow> rows = rows_of(run_line_on(pump_line("200:100"), line_options).out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(shortest(flow), rows[2].at("operating_flow"));
  EXPECT_NEAR(data_of(chart, "shutoff", "head"), 400.0 / 3, 1e-12);
  // The line runs at its own 200 gpm, at the design point.
  EXPECT_EQ(data_of(chart, "line-flow", "flow"), 200);
  EXPECT_EQ(data_of(chart, "line-flow", "head"), 100);
}

// Drawn with --operating-point, the line runs at the crossing and has one mark.
TEST(ReportPump, AtItsOperatingPointTheLineHasOneMark) {
  ReportOptions options = colebrook();
  options.operating_point = true;
  const BatchOutcome report = run_report_on(pump_line("200:100"), options);
  ASSERT_EQ(report.status, 0) << report.errors;
  const std::string chart = pump_chart_of(report.out);
  EXPECT_EQ(count_of(chart, "class=\"operating-point\""), 1u);
  EXPECT_EQ(count_of(chart, "class=\"line-flow\""), 0u);
  EXPECT_EQ(figure_of(report.out, "the line&#39;s flow (GPM)"),
            data_of(chart, "operating-point", "flow"));
}

// Each form's own points stand on the drawn curve, which ends at the last of them.
TEST(ReportPump, ThePumpCurveIsDrawnThroughItsOwnPointsAndNoFurther) {
  const struct {
    std::string curve;
    std::string form;
    std::vector<std::pair<double, double>> points;
    double last_flow;
  } cases[] = {
      {"200:100", "one design point", {{200, 100}}, 400},
      {"0:140;250:110;400:40", "three points from no flow", {{0, 140}, {250, 110}, {400, 40}}, 400},
      {"0:140;100:135;250:110;380:40",
       "straight lines between the points",
       {{0, 140}, {100, 135}, {250, 110}, {380, 40}},
       380},
  };
  for (const auto& [curve, form, points, last_flow] : cases) {
    SCOPED_TRACE(curve);
    const BatchOutcome report = run_report_on(pump_line(curve), colebrook());
    ASSERT_EQ(report.status, 0) << report.errors;
    const std::string chart = pump_chart_of(report.out);
    EXPECT_NE(report.out.find("Curve: " + form), std::string::npos);
    EXPECT_EQ(count_of(chart, "<g class=\"pump-point\""), points.size());
    std::size_t at = 0;
    for (const auto& [flow, head] : points) {
      const std::string group = "<g class=\"pump-point\" data-flow=\"" + shortest(flow) +
                                "\" data-head=\"" + shortest(head) + "\">";
      EXPECT_NE(chart.find(group, at), std::string::npos) << group;
      at = chart.find(group, at);
    }
    // The pump curve's polyline ends at the curve's last flow, 2 Qd for a design point, its x
    // on the flow axis from 0 at the plot's left that places the last own point.
    const std::string pump_curve =
        between(chart, "<polyline class=\"size-velocity\" points=\"", "\"");
    const std::size_t last_mark = chart.rfind("<g class=\"pump-point\"");
    ASSERT_NE(last_mark, std::string::npos);
    constexpr double plot_left = 52;
    const double mark_x = std::stod(between(chart, "cx=\"", "\"", last_mark));
    const double end_x = std::stod(between(pump_curve + ",", " ", ",", pump_curve.rfind(' ')));
    EXPECT_NEAR(end_x - plot_left, (mark_x - plot_left) * last_flow / points.back().first, 0.01)
        << pump_curve;
    const std::string block = between(report.out, "<table class=\"pump-curve\">", "</table>");
    EXPECT_EQ(count_of(block, "<tr><td"), points.size());
    EXPECT_NE(block.find("data-value=\"" + shortest(points.back().second) + "\""),
              std::string::npos);
  }
}

// At 200 gpm the design point gives 100 ft: the brake horsepower w H / (33,000 eta), w in lb/min;
// NPSHa = (P - Pv) 144 / rho + V^2 / (2g), Pv of water at 60 F 0.25640 psia (IAPWS-IF97).
TEST(ReportPump, ThePumpsBlockHasItsFiguresAndVerdicts) {
  const BatchOutcome report = run_report_on(pump_line("200:100"), colebrook());
  ASSERT_EQ(report.status, 0) << report.errors;
  const std::string& sheet = report.out;
  const double w_lb_min = 200 * ft3_per_gallon * density_lb_ft3;
  EXPECT_NEAR(figure_of(sheet, "brake horsepower (hp)"), w_lb_min * 100 / (33000 * 0.7), 1e-9);
  EXPECT_EQ(figure_of(sheet, "head at the line&#39;s flow (ft)"), 100);
  EXPECT_EQ(figure_of(sheet, "NPSH required (ft)"), 12);
  const double area_ft2 = std::numbers::pi * bore_ft * bore_ft / 4;
  const double v = 200 * ft3_per_gallon / 60 / area_ft2;
  const double npsha = (20 - 0.2564) * 144 / density_lb_ft3 + v * v / (2 * gravity_ft_s2);
  EXPECT_NEAR(figure_of(sheet, "NPSH available (ft)"), npsha, 1e-3);
  EXPECT_NEAR(figure_of(sheet, "NPSH margin"), npsha / 12, 1e-3 / 12);
  EXPECT_NEAR(figure_of(sheet, "shutoff head, the pumps&#39; (ft)"), 400.0 / 3, 1e-12);
  EXPECT_NE(sheet.find("<th>NPSH available at least NPSH required</th><td class=\"verdict "
                       "pass\">Pass</td>"),
            std::string::npos);
  // 46 ft available against 43 required is a margin of 1.07: a caution.
  std::string tight = pump_line("200:100");
  tight.replace(tight.find(",40,12,"), 7, ",40,43,");
  const BatchOutcome cautioned = run_report_on(tight, colebrook());
  EXPECT_NE(cautioned.out.find("<th>NPSH margin at least 1.1 (ANSI/HI 9.6.1)</th><td "
                               "class=\"verdict caution\">Caution</td>"),
            std::string::npos);
}

TEST(ReportPump, SiShowsMetresAndTheRowsFlowUnit) {
  const std::string si_line =
      "line,nominal_size_dn,length_m,elevation_change_m,fluid_type,temperature_c,pressure_kpa,"
      "flow,flow_units,pump_curve,destination_pressure_kpa\n"
      "P,100,30,0,liquid,15,140,45,m3/h,45:30,280\nP,100,60,9,,,,,,,\n";
  const BatchOutcome report = run_report_on(si_line, colebrook(UnitSystem::si));
  ASSERT_EQ(report.status, 0) << report.errors;
  const std::string chart = pump_chart_of(report.out);
  EXPECT_NE(chart.find(">head (m)<"), std::string::npos);
  EXPECT_NE(chart.find(">flow (m3/h)<"), std::string::npos);
  EXPECT_NEAR(data_of(chart, "shutoff", "head"), 40, 1e-9) << "4/3 of the design's 30 m";
  EXPECT_NEAR(data_of(chart, "line-flow", "flow"), 45, 1e-9);
  EXPECT_NE(report.out.find("<th>flow (m3/h)</th><th>head (m)</th>"), std::string::npos);
  EXPECT_NE(report.out.find("<th>brake horsepower (kW)</th>"), std::string::npos);
}

TEST(ReportPump, NoPictureIsNotANumber) {
  for (const char* curve : {"200:100", "0:140;250:110;400:40", "0:300;100:290;500:250"}) {
    const BatchOutcome report = run_report_on(pump_line(curve), colebrook());
    EXPECT_EQ(report.out.find("nan"), std::string::npos) << curve;
    EXPECT_EQ(report.out.find("inf"), std::string::npos) << curve;
  }
}

// The method names the pump curves' forms only in a sheet that draws them.
TEST(ReportPump, TheMethodDescribesThePumpCurvesOnlyWhenDrawn) {
  const std::string with_pump = run_report_on(pump_line("200:100"), colebrook()).out;
  const std::string method = between(with_pump, "<section class=\"method\">", "</section>");
  EXPECT_NE(method.find("<b>Pump and system curves.</b>"), std::string::npos);
  const std::string plain_line =
      "line,nominal_size_in,length_ft,fluid_type,flow,flow_units\nP,4,100,liquid,200,gpm\n";
  EXPECT_EQ(run_report_on(plain_line, colebrook()).out.find("Pump and system curves."),
            std::string::npos);
}

}  // namespace
