// The calculation sheet of lines and of solved cases: a section per line with its segment
// table, its pressure and elevation profiles on one distance axis and its checks, and the label
// of a solved quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/line_in_memory.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"

namespace {

// Follows one valid line through the sheet, from the summary's row to the section it links to and
// the tables, profiles and checks inside.
TEST(ReportLine, ALineHasItsSegmentsProfilesAndChecks) {
  const BatchOutcome report = run_report_on(test_data_file("line_liquid.csv"));
  EXPECT_EQ(report.status, 0) << report.errors;
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 1u);
  const std::string& section = sections[0];
  EXPECT_NE(section.find("<h2>Line PUMP"), std::string::npos);
  // Cutting out the segments' table first keeps rows of the section's other tables out of the
  // count.
  EXPECT_EQ(count_of(between(section, "<table class=\"segments\">", "</table>"), "<tr><td>"), 3u)
      << "a row per segment";
  EXPECT_NE(section.find("<span class=\"label\">Pipeline</span>"), std::string::npos)
      << "the title block";
  // The attributes keep the full value while the cell shows it rounded: 0.327943... becomes
  // 0.3279.
  EXPECT_NE(section.find("data-value=\"0.327943271014091\" title=\"0.327943271014091\">0.3279<"),
            std::string::npos)
      << "the 3 in segment's reducers, to four significant digits";
  EXPECT_NE(section.find("class=\"pressure-profile\""), std::string::npos);
  EXPECT_NE(section.find("class=\"elevation-profile\""), std::string::npos);
  EXPECT_EQ(count_of(section, ">distance (ft)<"), 3u) << "the table's and both panels' axes";
  EXPECT_NE(section.find("<li>The line: <b>Pass</b></li>"), std::string::npos);
  // The summary's row of the line links to its page.
  const std::string summary = between(report.out, "<table class=\"summary\">", "</table>");
  EXPECT_NE(summary.find("<tr><td><a href=\"#line-1\">1</a></td><td>Line PUMP"), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("3 segments</td><td class=\"status ok\">Pass</td>"), std::string::npos);
  // This id must equal the target of the summary's link, #line-1, or the link would lead nowhere.
  EXPECT_NE(report.out.find("<section class=\"case\" id=\"line-1\">"), std::string::npos);
}

// Each heading of the segments' table and each axis of the profiles carries its unit in the
// sheet's system.
TEST(ReportLine, TheSegmentsAndProfilesNameTheirUnitsInEitherSystem) {
  // Two segments of one line; the second row gives only its size and length and leaves the fluid,
  // pressure and flow cells blank.
  const std::string line =
      "line,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units\n"
      "A,3,100,liquid,100,200,gpm\nA,2,50,,,,\n";
  struct Case {
    UnitSystem system;
    std::vector<std::string> titles;
  };
  // Both lists name the same ten quantities in the same order, so a heading added to one needs its
  // counterpart in the other.
  const Case cases[] = {
      {UnitSystem::us,
       {"distance (ft)", "size (in)", "inside (in)", "length (ft)", "inlet (psia)",
        "density (lb/ft3)", "velocity (ft/s)", "outlet (psia)", "pressure (psia)",
        "elevation (ft)"}},
      {UnitSystem::si,
       {"distance (m)", "size (DN)", "inside (mm)", "length (m)", "inlet (kPa)", "density (kg/m3)",
        "velocity (m/s)", "outlet (kPa)", "pressure (kPa)", "elevation (m)"}},
  };
  for (const Case& c : cases) {
    ReportOptions options;
    options.units = c.system;
    std::string cells = line;
    // The SI input has its own column names, so the cells change along with the option. The line
    // is about the same one: DN 80 for 3 in, 30 m for 100 ft, and 45 m3/h, which is about 198 gpm.
    if (c.system == UnitSystem::si) {
      cells =
          "line,nominal_size_dn,length_m,fluid_type,pressure_kpa,flow,flow_units\n"
          "A,80,30,liquid,700,45,m3/h\nA,50,15,,,,\n";
    }
    const std::string sheet = run_report_on(cells, options).out;
    // The angle brackets on either side make the title the whole text of an element, so a unit
    // inside a longer sentence does not count.
    for (const std::string& title : c.titles)
      EXPECT_NE(sheet.find(">" + title + "<"), std::string::npos) << title;
  }
}

TEST(ReportLine, ARefusedLineShowsItsReason) {
  // Segment 2 states a pressure of its own, 90 psia, although its inlet is already fixed by the
  // outlet of segment 1.
  const BatchOutcome report = run_report_on(
      "line,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units\n"
      "A,3,100,liquid,100,200,gpm\nA,2,50,,90,,\n");
  // The status reports the refusal, yet the sheet is still written and carries the reason.
  EXPECT_EQ(report.status, 1);
  EXPECT_NE(report.out.find("Refused: pressure_psia OF SEGMENT 2 IS THE OUTLET OF SEGMENT 1"),
            std::string::npos);
  EXPECT_NE(report.out.find("<td class=\"status refused\">Refused</td>"), std::string::npos)
      << "the summary's row";
}

TEST(ReportLine, ASolvedCaseIsLabelledWithItsQuantity) {
  // The solved flow stands twice, as solved_value and in the flow column, both 81.5. The unit is
  // given as gpm and the label shows it as GPM.
  const std::string solved_case =
      "solved_for,solved_value,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,"
      "flow_units\nflow,81.5,2,1000,liquid,100,81.5,gpm\n";
  EXPECT_NE(run_report_on(solved_case).out.find("<p class=\"solved\">Solved for flow: 81.5 GPM"),
            std::string::npos);
  // In a line the solved columns are filled on the first segment's row only. Here 120 is both the
  // solved value and that segment's pressure_psia, and the label turns inlet_pressure into words
  // with its unit.
  const std::string solved_line =
      "line,solved_for,solved_value,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,"
      "flow_units\nA,inlet_pressure,120,2,1000,liquid,120,81.5,gpm\nA,,,3,100,,,,\n";
  EXPECT_NE(run_report_on(solved_line)
                .out.find("<p class=\"solved\">Solved for inlet pressure: 120 psia"),
            std::string::npos);
}

}  // namespace
