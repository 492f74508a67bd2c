// The cost chart of a sheet with --economic: each costed size's figures as the economic sizing
// writes them, the least-cost size marked, on the case's page; a plain sheet has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/batch_output.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"
#include "support/size_in_memory.h"

namespace {

// Row order matters to the first test: rows 1 and 2 must yield costed sizes and row 3 none,
// because sections are picked by index.
const std::string cases =
    "pipeline,fluid,nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,"
    "temperature_f,pressure_psia,viscosity,viscosity_units,specific_gravity,flow,flow_units,"
    "elevation_change_ft\n"
    "COOLING WATER,WATER,4,1000,2,4,liquid,,60,,,,250,GPM,20\n"
    "FUEL GAS,NATURAL GAS,3,500,,2,gas,70,150,0.011,cP,0.6,900,SCFM,\n"
    "STEAM MAIN,STEAM,4,250,1,6,steam,,150,,,,9000,lb/hr,\n";

// The sheet and the sizing run both take these same options, so their cost figures can be compared
// as exact text.
EconomicOptions economics() {
  EconomicOptions options;
  options.asked = true;
  options.energy_price_per_kwh = 0.1;
  options.cost_per_length = 4;
  options.cost_exponent = 1.2;
  return options;
}

// The value of a data attribute in a mark's opening tag.
std::string attribute(const std::string& tag, const std::string& name) {
  // The leading space and the closing equals sign and quote make the whole name match, so a longer
  // attribute name cannot be taken for it.
  return between(tag, " data-" + name + "=\"", "\"");
}

TEST(ReportCostChart, EachCostedSizeCarriesTheSizingsCostsAndTheLeastIsMarked) {
  ReportOptions options;
  options.economics = economics();
  const std::vector<std::string> sections = sections_of(run_report_on(cases, options).out);
  SizeOptions sizing;
  sizing.economics = economics();
  const std::vector<OutputRow> rows = rows_of(run_size_on(cases, sizing).out);
  // A fatal check, since sections 0 to 2 are indexed below.
  ASSERT_EQ(sections.size(), 3u);
  for (std::size_t c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const std::string& section = sections[c];
    EXPECT_EQ(count_of(section, "<figcaption>Cost chart</figcaption>"), 1u);
    // Sections count from 0 and the case column from 1, so section 0 pairs with the rows of case
    // "1".
    const std::string case_number = std::to_string(c + 1);
    std::vector<const OutputRow*> costed;
    std::string least;
    for (const OutputRow& row : rows) {
      if (row.at("case") != case_number) continue;
      // A size without a total is left out here, so the chart must hold no mark for it either.
      if (!row.at("total_annual_cost").empty()) costed.push_back(&row);
      if (row.at("least_cost") == "yes") least = row.at("nominal_size_in");
    }
    // The open-ended prefix counts plain and least marks alike. Equal counts are required before
    // the walk below, which pairs marks with rows in order and needs one mark per row.
    ASSERT_EQ(count_of(section, "<g class=\"cost-mark"), costed.size());
    std::size_t at = 0;
    for (const OutputRow* row : costed) {
      at = section.find("<g class=\"cost-mark", at);
      const std::string tag = section.substr(at, section.find('>', at) - at);
      // Moves past the start of this mark, or the next search would find it again.
      ++at;
      EXPECT_EQ(attribute(tag, "nominal-size-in"), row->at("nominal_size_in"));
      EXPECT_EQ(attribute(tag, "capital"), row->at("annual_capital_cost"));
      EXPECT_EQ(attribute(tag, "energy"), row->at("annual_energy_cost"));
      EXPECT_EQ(attribute(tag, "total"), row->at("total_annual_cost"));
      // Comparing two booleans catches both a least-cost row left unmarked and another row marked
      // by mistake.
      EXPECT_EQ(tag.starts_with("<g class=\"cost-mark least\""), row->at("least_cost") == "yes");
    }
    // With no least-cost row, the loop above would pass with no mark flagged.
    EXPECT_FALSE(least.empty());
    EXPECT_EQ(count_of(section, "class=\"least-cost\""), 1u);
  }
  EXPECT_NE(sections[2].find("No size of this case is costed."), std::string::npos);
}

// The sheet with economics is the control: it shows that the method paragraph and the style rule
// do appear, once each, when costs are asked for.
TEST(ReportCostChart, APlainSheetHasNoCostChartNorItsMethod) {
  const std::string plain = run_report_on(cases).out;
  EXPECT_EQ(plain.find("cost-chart"), std::string::npos);
  EXPECT_EQ(plain.find("Cost chart"), std::string::npos);
  EXPECT_EQ(plain.find(".cost-total"), std::string::npos);
  ReportOptions options;
  options.economics = economics();
  const std::string sheet = run_report_on(cases, options).out;
  EXPECT_EQ(count_of(sheet, "<p><b>Cost chart.</b>"), 1u);
  EXPECT_EQ(count_of(sheet, "svg .cost-total{"), 1u);
}

}  // namespace
