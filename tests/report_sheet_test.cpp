// The calculation sheet: its sections, its tables and its system curves hold the figures that
// batch writes for the same cases, and no case text becomes markup.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "cases/case_columns.h"
#include "cases/output_columns.h"
#include "report/report_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"
#include "support/sheet_rows.h"
#include "support/sheet_values.h"

namespace {

// The sheet of a run is its out.
using ReportOutcome = BatchOutcome;

// 100 GPM of water through 1000 ft of 2-inch pipe with fittings and a lift of 30 ft; air in
// 2.5-inch pipe losing 15 % of its inlet pressure; a size the pipe table lacks.
const std::string case_columns =
    "project,pipeline,nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,"
    "pressure_psia,density_lb_ft3,flow,flow_units,elevation_change_ft";
const std::string water_cells = "PLANT 7,WATER 2 IN,2,1000,2,4,liquid,,,100,GPM,30";
const std::string air_cells = "PLANT 7,AIR 2.5 IN,2.5,400,,,gas,60,0.3,700,SCFM,";
const std::string refused_cells = "PLANT 7,NO SUCH PIPE,3.3,400,,,gas,60,0.3,700,SCFM,";
const std::string three_cases =
    case_columns + "\n" + water_cells + "\n" + air_cells + "\n" + refused_cells + "\n";

TEST(ReportSheet, ThreeCasesGiveThreeSectionsWithTheBatchFigures) {
  const ReportOutcome report = run_report_on(three_cases);
  EXPECT_EQ(report.status, exit_some_refused) << report.errors;
  const BatchOutcome batch = run_batch_on(three_cases);
  const std::vector<OutputRow> rows = rows_of(batch.out);
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].at("pipeline"));
    for (const InputColumn& column : input_columns()) {
      const std::string name(column.note.name);
      if (left_out_of_the_sheet(name, rows[i].at(name))) {
        EXPECT_FALSE(lists_row(sections[i], name)) << name;
        continue;
      }
      // The sheet shows the default pressure that batch leaves empty, marked as the default.
      const bool defaulted_pressure = name == "pressure_psia" && rows[i].at(name).empty();
      expect_sheet_value(sections[i], name, defaulted_pressure ? "14.7" : rows[i].at(name));
    }
    for (const OutputColumn& column : result_columns()) {
      if (column.name == "check") continue;
      EXPECT_EQ(table_value(sections[i], std::string(column.name)),
                rows[i].at(std::string(column.name)))
          << column.name;
    }
  }
  EXPECT_NE(sections[0].find("<p class=\"check ok\"><b>Pass.</b> Every check passes.</p>"),
            std::string::npos);
  EXPECT_NE(sections[1].find("<p class=\"check caution\"><b>Caution.</b> " + rows[1].at("check") +
                             "</p>"),
            std::string::npos)
      << sections[1];
  EXPECT_EQ(rows[1].at("status"), "caution");
}

// The summary's row of each case holds the batch row's figures, its status in the sheet's words
// and a link to its page.
TEST(ReportSheet, TheSummaryHasARowPerCaseWithItsBatchFiguresAndALinkToItsPage) {
  const ReportOutcome report = run_report_on(three_cases);
  const std::vector<OutputRow> rows = rows_of(run_batch_on(three_cases).out);
  ASSERT_EQ(rows.size(), 3u);
  const std::string summary = between(report.out, "<table class=\"summary\">", "</table>");
  const std::vector<std::string> lines = lines_of(between(summary, "<tbody>\n", "</tbody>"));
  ASSERT_EQ(lines.size(), 3u) << summary;
  const char* statuses[] = {"ok\">Pass", "caution\">Caution", "refused\">Refused"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].at("pipeline"));
    const std::string number = std::to_string(i + 1);
    EXPECT_TRUE(
        lines[i].starts_with("<tr><td><a href=\"#case-" + number + "\">" + number + "</a>"));
    EXPECT_NE(report.out.find("<section class=\"case\" id=\"case-" + number + "\">"),
              std::string::npos);
    EXPECT_NE(lines[i].find("<td>" + rows[i].at("pipeline") + "</td>"), std::string::npos);
    EXPECT_NE(lines[i].find("<td class=\"status " + std::string(statuses[i]) + "</td>"),
              std::string::npos)
        << lines[i];
    if (i == 2) continue;
    EXPECT_NE(lines[i].find("<td class=\"num\">" + rows[i].at("nominal_size_in") + "</td>"),
              std::string::npos);
    EXPECT_NE(lines[i].find(rows[i].at("flow") + " " + rows[i].at("flow_units")),
              std::string::npos);
    for (const char* column : {"velocity_fps", "pressure_loss_per_100_ft_psi"})
      EXPECT_NE(lines[i].find("data-value=\"" + rows[i].at(column) + "\""), std::string::npos)
          << column;
  }
  // The summary comes first on the page, the method last.
  EXPECT_NE(report.out.find("section.summary{order:-1}"), std::string::npos);
}

// A schedule the standards only name has no number: the summary shows it as the case's row does.
TEST(ReportSheet, TheSummaryShowsEachScheduleAsTheCaseRowWritesIt) {
  const std::string cases =
      "pipeline,nominal_size_in,schedule,length_ft,fluid_type,flow,flow_units\n"
      "NAMED,3,xs,100,liquid,100,GPM\nNUMBERED,3,80,100,liquid,100,GPM\n"
      "STAINLESS,3,10s,100,liquid,100,GPM\n";
  const std::vector<OutputRow> rows = rows_of(run_batch_on(cases).out);
  const std::string summary =
      between(run_report_on(cases).out, "<table class=\"summary\">", "</table>");
  const std::vector<std::string> lines = lines_of(between(summary, "<tbody>\n", "</tbody>"));
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(lines.size(), 3u) << summary;
  const char* schedules[] = {"XS", "80", "10S"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].at("schedule"), schedules[i]);
    EXPECT_NE(lines[i].find("<td class=\"num\">" + std::string(schedules[i]) + "</td>"),
              std::string::npos)
        << lines[i];
  }
}

TEST(ReportSheet, ARefusedCaseShowsItsInputsAndWhyWithoutPictures) {
  const ReportOutcome report = run_report_on(three_cases);
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 3u);
  const std::string message = rows_of(run_batch_on(three_cases).out).at(2).at("message");
  ASSERT_FALSE(message.empty());
  EXPECT_NE(sections[2].find("Refused: " + message), std::string::npos) << sections[2];
  EXPECT_EQ(table_value(sections[2], "nominal_size_in"), "3.3");
  EXPECT_EQ(table_value(sections[2], "schedule"), "");
  EXPECT_EQ(sections[2].find("<svg"), std::string::npos);
  EXPECT_EQ(count_of(sections[0], "<svg"), 2u) << "the system curve and the size chart";
}

TEST(ReportSheet, TheDocumentIsOneWithItsTitleAndTheMethodAtItsEnd) {
  ReportOptions options;
  options.title = "Line sizing of unit 7";
  const ReportOutcome report = run_report_on(three_cases, options);
  EXPECT_TRUE(report.out.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_EQ(between(report.out, "<title>", "</title>"), "Line sizing of unit 7");
  EXPECT_EQ(count_of(report.out, "<section class=\"method\">"), 1u);
  EXPECT_GT(report.out.find("<section class=\"method\">"), report.out.rfind("class=\"case\""));
  EXPECT_TRUE(report.out.ends_with("</body>\n</html>\n"));
  // Nothing that loads or runs; the only links lead to the sheet's own pages.
  for (const std::string part : {"<script", "<link", "src=", "url("})
    EXPECT_EQ(report.out.find(part), std::string::npos) << part;
  EXPECT_EQ(count_of(report.out, "href="), count_of(report.out, "href=\"#case-"));
  EXPECT_EQ(count_of(report.out, "href="), 3u);

  const ReportOutcome untitled = run_report_on(three_cases);
  EXPECT_EQ(between(untitled.out, "<title>", "</title>"), "kalvor calculation sheet");
}

// The method section describes the methods the cases followed: the run's, or a case's own.
TEST(ReportSheet, TheMethodSectionNamesTheMethodsTheCasesFollowed) {
  const std::string classic = "<p><b>Friction factor.</b>";
  const std::string colebrook = "<p><b>Friction factor, colebrook.</b>";
  const std::string crane = "<p><b>Valves and fittings.</b>";
  const std::string two_k = "<p><b>Valves and fittings, 2k.</b>";
  const std::string three_k = "<p><b>Valves and fittings, 3k.</b>";
  const std::string methods_header = case_columns + ",friction_method,fittings_method\n";
  const struct {
    const char* name;
    std::string csv;
    CalculationMethods run;
    std::vector<std::string> described;
    std::vector<std::string> left_out;
  } cases[] = {
      {"the defaults", three_cases, {}, {classic, crane}, {colebrook, two_k, three_k}},
      {"the run's",
       three_cases,
       {FrictionMethod::colebrook, FittingsMethod::three_k},
       {colebrook, three_k},
       {classic, crane, two_k}},
      {"a case's own beside the run's",
       methods_header + water_cells + ",colebrook,2k\n" + air_cells + ",,\n",
       {},
       {classic, colebrook, crane, two_k},
       {three_k}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportOptions options;
    options.methods = c.run;
    const std::string sheet = run_report_on(c.csv, options).out;
    const std::string method = sheet.substr(sheet.find("<section class=\"method\">"));
    for (const std::string& paragraph : c.described)
      EXPECT_NE(method.find(paragraph), std::string::npos) << paragraph;
    for (const std::string& paragraph : c.left_out)
      EXPECT_EQ(method.find(paragraph), std::string::npos) << paragraph;
  }
}

TEST(ReportSheet, CaseTextsAndTheTitleCannotBecomeMarkup) {
  ReportOptions options;
  options.title = "<b onload=\"x\">&amp;</b>";
  const ReportOutcome report = run_report_on(
      "pipeline,project,nominal_size_in,fluid_type,flow,flow_units\n"
      "\"<script>x</script>\"\"&'\",\"</td>,<td>\",2,liquid,100,GPM\n"
      "<img src=x>,,9,liquid,100,GPM\n",
      options);
  EXPECT_EQ(report.out.find("<script"), std::string::npos);
  EXPECT_EQ(report.out.find("<SCRIPT"), std::string::npos);
  EXPECT_EQ(report.out.find("<b onload"), std::string::npos);
  EXPECT_EQ(report.out.find("<img"), std::string::npos);
  EXPECT_EQ(report.out.find("<IMG"), std::string::npos);
  // As the pipeline field stores it, in capitals; as given in a refused case.
  EXPECT_NE(report.out.find("&lt;SCRIPT&gt;X&lt;/SCRIPT&gt;&quot;&amp;&#39;"), std::string::npos);
  EXPECT_NE(report.out.find("&lt;/TD&gt;,&lt;TD&gt;"), std::string::npos);
  EXPECT_NE(report.out.find("&lt;img src=x&gt;"), std::string::npos);
  EXPECT_NE(report.out.find("&lt;b onload=&quot;x&quot;&gt;&amp;amp;&lt;/b&gt;"),
            std::string::npos);
  EXPECT_EQ(sections_of(report.out).size(), 2u);

  // A refused case's cells as given stay UTF-8: bytes that form no character become U+FFFD.
  const ReportOutcome bytes = run_report_on(
      "pipeline,flow\nA\xC1\x81"
      "B,1\n");
  EXPECT_EQ(bytes.status, exit_some_refused);
  EXPECT_NE(bytes.out.find("A\xEF\xBF\xBD\xEF\xBF\xBD"
                           "B"),
            std::string::npos);
  EXPECT_EQ(bytes.out.find("\xC1"), std::string::npos);
}

TEST(ReportSheet, TheSystemCurveOfALiquidFollowsTheBatchHeadsAtItsThirtyOneFlows) {
  const std::string csv = case_columns + "\n" + water_cells + "\n";
  const std::vector<std::string> sections = sections_of(run_report_on(csv).out);
  ASSERT_EQ(sections.size(), 1u);
  const std::vector<PicturePoint> points = curve_points(sections[0]);
  ASSERT_EQ(points.size(), 31u);

  // The same case at every 5 % of its 100 GPM, as batch rows; at no flow, the lift of 30 ft.
  std::string rows = case_columns + "\n";
  for (int i = 1; i <= 30; ++i)
    rows += "PLANT 7,WATER 2 IN,2,1000,2,4,liquid,,," + shortest(100.0 * i / 20) + ",GPM,30\n";
  const std::vector<OutputRow> batch = rows_of(run_batch_on(rows).out);
  ASSERT_EQ(batch.size(), 30u);
  std::vector<double> heads = {30};
  for (const OutputRow& row : batch) heads.push_back(std::stod(row.at("total_head_ft")));
  EXPECT_EQ(batch[19].at("total_head_ft"), table_value(sections[0], "total_head_ft"));

  std::vector<double> flows;
  for (int i = 0; i <= 30; ++i) flows.push_back(5.0 * i);
  expect_points_follow(points, flows, heads);
  // The static head's line stands at the first point.
  EXPECT_NE(sections[0].find("<line class=\"static\" x1=\"52\" y1=\"" + shortest(points[0].y)),
            std::string::npos);
}

TEST(ReportSheet, AGasCurveStartsAtTheInletPressureAndStopsWhereTheLineChokes) {
  // The 1.5-inch line chokes below the case's own 700 SCFM.
  const std::string csv = case_columns + "\nPLANT 7,AIR 1.5 IN,1.5,400,,,gas,60,0.3,700,SCFM,\n";
  const std::vector<std::string> sections = sections_of(run_report_on(csv).out);
  ASSERT_EQ(sections.size(), 1u);
  const std::vector<PicturePoint> points = curve_points(sections[0]);
  ASSERT_GE(points.size(), 2u);
  ASSERT_LT(points.size(), 21u) << "the design point is choked";

  std::string rows = case_columns + "\n";
  for (std::size_t i = 1; i <= points.size(); ++i)
    rows += "PLANT 7,AIR 1.5 IN,1.5,400,,,gas,60,0.3," + shortest(700.0 * i / 20) + ",SCFM,\n";
  const std::vector<OutputRow> batch = rows_of(run_batch_on(rows).out);
  ASSERT_EQ(batch.size(), points.size());
  EXPECT_EQ(batch.back().at("flow_is_choked"), "yes") << "the first point left out chokes";
  std::vector<double> pressures = {60};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    EXPECT_EQ(batch[i].at("flow_is_choked"), "no");
    pressures.push_back(std::stod(batch[i].at("outlet_pressure_psia")));
  }
  std::vector<double> flows;
  for (std::size_t i = 0; i < points.size(); ++i) flows.push_back(700.0 * i / 20);
  expect_points_follow(points, flows, pressures);
  EXPECT_EQ(count_of(sections[0], "<line class=\"choke\""), 1u);
  EXPECT_EQ(count_of(sections[0], "<line class=\"design-flow\""), 1u);
  EXPECT_EQ(count_of(sections[0], "<circle class=\"design\""), 0u);
}

}  // namespace

namespace {

// The mark of an input's row: its text, or empty for none.
TEST(ReportSheet, InputsAreMarkedByWhereTheirValuesCameFrom) {
  const std::string html = run_report_on(
                               "pipeline,nominal_size_in,length_ft,fluid_type,pressure_psia,"
                               "specific_gravity,density_lb_ft3,flow,flow_units\n"
                               "STEAM,4,250,steam,150,,,9000,lb/hr\n"
                               "GAS,2,400,gas,60,0.65,,700,SCFM\n"
                               "OIL,2,400,liquid,,,53,100,GPM\n")
                               .out;
  const std::vector<std::string> sections = sections_of(html);
  ASSERT_EQ(sections.size(), 3u);
  const struct {
    std::size_t section;
    const char* column;
    const char* mark;
  } marks[] = {
      {0, "temperature_f", " derived\">steam tables: saturation"},
      {0, "density_lb_ft3", " derived\">steam tables"},
      {0, "viscosity", " derived\">steam tables"},
      {0, "viscosity_units", " derived\">steam tables"},
      {0, "outside_diameter_in", " derived\">pipe table"},
      {0, "schedule", "\">default"},
      {0, "roughness_ft", "\">default"},
      {0, "pressure_psia", ""},
      {0, "nominal_size_in", ""},
      {0, "specific_gravity", ""},  // none for steam
      {1, "density_lb_ft3", " derived\">gas law, from the specific gravity"},
      {1, "temperature_f", "\">default"},
      {1, "viscosity", "\">default"},
      {1, "specific_gravity", ""},
      {2, "specific_gravity", " derived\">from the density"},
      {2, "density_lb_ft3", ""},
      {2, "pressure_psia", "\">default"},
  };
  for (const auto& m : marks)
    EXPECT_EQ(mark_of(sections[m.section], m.column), m.mark) << m.section << " " << m.column;

  // Given cells the pass used other values for: a steam temperature below saturation, and an
  // outside diameter that the inside diameter and the wall fix (2 + 2 * 0.25 = 2.5 in).
  const std::vector<std::string> changed = sections_of(
      run_report_on("pipeline,nominal_size_in,outside_diameter_in,inside_diameter_in,wall_in,"
                    "fluid_type,temperature_f,pressure_psia,flow,flow_units\n"
                    "STEAM,4,,,,steam,200,150,9000,lb/hr\n"
                    "MANUAL,,3,2,0.25,liquid,,,100,GPM\n")
          .out);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(mark_of(changed[0], "temperature_f"), " derived\">steam tables: saturation");
  EXPECT_EQ(table_value(changed[1], "outside_diameter_in"), "2.5");
  EXPECT_EQ(mark_of(changed[1], "outside_diameter_in"), " derived\">from the other dimensions");
  EXPECT_EQ(mark_of(changed[1], "inside_diameter_in"), "");
  EXPECT_EQ(mark_of(changed[1], "nominal_size_in"), " derived\">from the outside diameter");
}

// A value the case did not give shows as the pass used it: a whole number without decimals, a
// measure at four significant digits.
TEST(ReportSheet, AnInputNotGivenShowsAsThePassUsedIt) {
  const std::vector<std::string> sections =
      sections_of(run_report_on("pipeline,nominal_size_in,length_ft,fluid_type,flow,flow_units\n"
                                "WATER,3,850,liquid,250,GPM\n")
                      .out);
  ASSERT_EQ(sections.size(), 1u);
  const auto shown = [&](const std::string& column) {
    const std::string row = between(sections[0], "<tr data-column=\"" + column + "\">", "</tr>");
    return between(between(row, "<td class=\"num\"", "</td>") + "</td>", "\">", "</td>");
  };
  EXPECT_EQ(shown("schedule"), "40");
  EXPECT_EQ(shown("pressure_psia"), "14.70");
  EXPECT_EQ(shown("inside_diameter_in"), "3.068");
}

TEST(ReportSheet, ARecordRowShowsItsTimeAndMarksNothing) {
  const std::string csv = case_columns + "\n" + water_cells + "\n";
  const std::vector<std::string> lines = lines_of(run_batch_on(csv).out);
  ASSERT_EQ(lines.size(), 2u);
  const std::string record =
      "time," + lines[0] + "\n" + "2026-12-22T05:11:48+01:00," + lines[1] + "\n";
  const ReportOutcome report = run_report_on(record);
  EXPECT_EQ(report.status, exit_all_computed) << report.errors;
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_NE(sections[0].find("<span class=\"time\">recorded 2026-12-22T05:11:48+01:00</span>"),
            std::string::npos);
  EXPECT_NE(sections[0].find("<span class=\"label\">Date</span><span class=\"field\">2026-12-22<"),
            std::string::npos);
  EXPECT_EQ(sections[0].find("class=\"mark"), std::string::npos);
  EXPECT_EQ(count_of(sections[0], "<th>from</th>"), 0u);
  // The same figures as the case itself.
  const std::vector<std::string> original = sections_of(run_report_on(csv).out);
  EXPECT_EQ(table_value(sections[0], "total_head_ft"), table_value(original[0], "total_head_ft"));
}

TEST(ReportSheet, BadInputEndsTheDocumentAsItEndsABatchRun) {
  const ReportOutcome unknown = run_report_on("pipeline,lenght_ft\nA,1\n");
  EXPECT_EQ(unknown.status, exit_bad_input);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.errors.find("cases.csv:1: unknown column \"lenght_ft\""), std::string::npos);

  const ReportOutcome short_row = run_report_on(case_columns + "\n" + water_cells + "\nA,B\n");
  EXPECT_EQ(short_row.status, exit_bad_input);
  EXPECT_EQ(sections_of(short_row.out).size(), 1u);
  EXPECT_EQ(short_row.out.find("class=\"method\""), std::string::npos);
  EXPECT_NE(short_row.errors.find("cases.csv:3: 2 cells where the header has 12"),
            std::string::npos)
      << short_row.errors;
}

}  // namespace

namespace {

// The verdict of a check's row on a section: its class and word, "caution\">Caution".
std::string verdict_of(const std::string& section, const std::string& check) {
  const std::string row = between(section, "<tr><td>" + check + "</td>", "</tr>");
  return between(row, "<td class=\"verdict ", "</td>");
}

}  // namespace

// Each case's checks list the rules that judge it, each with the verdict its batch row's
// figures give: a liquid at 15 ft/s and above cautions by the velocity, a gas losing 15 % of its
// inlet pressure by the inlet-density ratio, a laminar oil through Crane fittings by the
// fittings; the rules of the other fluid are not listed.
TEST(ReportSheet, TheChecksListEveryRuleThatJudgesTheCaseWithItsVerdict) {
  const std::string csv =
      "pipeline,nominal_size_in,length_ft,gate_valves,fluid_type,pressure_psia,viscosity,"
      "viscosity_units,density_lb_ft3,flow,flow_units\n"
      "FAST WATER,1,100,,liquid,,,,,60,GPM\n"
      "AIR,2.5,400,,gas,60,,,0.3,700,SCFM\n"
      "OIL,2,100,2,liquid,,2000,cSt,,10,GPM\n";
  const std::vector<OutputRow> rows = rows_of(run_batch_on(csv).out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("velocity_check"), "above-liquid-limit");
  EXPECT_EQ(rows[1].at("compressibility"), "average-density");
  EXPECT_EQ(rows[2].at("flow_regime"), "laminar");
  const std::vector<std::string> sections = sections_of(run_report_on(csv).out);
  ASSERT_EQ(sections.size(), 3u);
  const struct {
    std::size_t section;
    const char* check;
    const char* verdict;  // empty: not listed
  } expected[] = {
      {0, "Liquid velocity within the service limit", "caution\">Caution"},
      {0, "Reynolds number outside the critical zone", "pass\">Pass"},
      {0, "Loss over inlet pressure, inlet density (Crane TP-410)", ""},
      {0, "Turbulent flow through fittings of turbulent K", ""},
      {1, "Loss over inlet pressure, inlet density (Crane TP-410)", "caution\">Caution"},
      {1, "Loss over inlet pressure, compressible flow (Crane TP-410)", "pass\">Pass"},
      {1, "Outlet velocity within the erosional velocity (API RP 14E)", "pass\">Pass"},
      {1, "Liquid velocity within the service limit", ""},
      {2, "Turbulent flow through fittings of turbulent K", "caution\">Caution"},
      {2, "Liquid velocity within the service limit", "pass\">Pass"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(verdict_of(sections[e.section], e.check), e.verdict) << e.section << " " << e.check;
  // The value and the limit in the units of the figures: the velocity of the batch row.
  const std::string fast =
      between(sections[0], "Liquid velocity within the service limit</td>", "</tr>");
  EXPECT_NE(fast.find("15.00 ft/s"), std::string::npos) << fast;
  EXPECT_GT(std::stod(rows[0].at("velocity_fps")), 15);
}
