// The title block's columns: batch, size and line echo the ones a case file names, after the
// fluid and as given; the calculation sheet takes each field from the case's cell, else from the
// command line, and dates a case by its cell, --date, a record row's time or the day of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/line_in_memory.h"
#include "support/report_in_memory.h"
#include "support/report_page.h"
#include "support/size_in_memory.h"

namespace {

// 100 GPM of water at 100 psia through 100 ft of 2-inch pipe, after the title columns under test.
const std::string water_columns =
    "pipeline,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units";
const std::string water_cells = "MAIN,2,100,liquid,100,100,GPM";

SizeOptions size_as(SizeFormat format) {
  SizeOptions options;
  options.format = format;
  return options;
}

// The header's names from the fluid's to the nominal size's.
std::string after_fluid(const std::string& output) {
  const std::string header = lines_of(output).at(0);
  const std::size_t from = header.find("fluid,");
  return header.substr(from, header.find(",nominal_size_in") - from);
}

// The header's title columns in any order come out in the title block's, after the fluid; a
// header without them gives the outputs as ever, and an output reads back as the same cases.
TEST(TitleColumns, TheOutputsEchoOnlyTheOnesTheHeaderNamesAfterTheFluid) {
  const struct {
    std::string titles;  // the header's title columns, in its order
    std::string echoed;  // the outputs' header from the fluid on
  } cases[] = {
      {"", "fluid"},
      {"document,", "fluid,document"},
      {"approved_by,revision,", "fluid,revision,approved_by"},
      {"approved_by,checked_by,prepared_by,date,revision,document,",
       "fluid,document,revision,date,prepared_by,checked_by,approved_by"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titles);
    const std::size_t count =
        static_cast<std::size_t>(std::count(c.titles.begin(), c.titles.end(), ','));
    const std::string csv =
        c.titles + water_columns + "\n" + std::string(count, ',') + water_cells + "\n";
    const BatchOutcome batch = run_batch_on(csv);
    EXPECT_EQ(batch.status, exit_all_computed) << batch.errors;
    EXPECT_EQ(after_fluid(batch.out), c.echoed);
    EXPECT_EQ(run_batch_on(batch.out).out, batch.out) << "an output read back";
    const BatchOutcome size = run_size_on(csv, size_as(SizeFormat::csv));
    EXPECT_EQ(size.status, exit_all_computed) << size.errors;
    EXPECT_EQ(after_fluid(size.out), c.echoed);
    const BatchOutcome line = run_line_on("line," + csv.substr(0, csv.find('\n')) + "\nL," +
                                          csv.substr(csv.find('\n') + 1));
    EXPECT_EQ(line.status, exit_all_computed) << line.errors;
    EXPECT_EQ(after_fluid(line.out), c.echoed);
  }
}

// A title cell is a text as given: not capitalised, not read as a number, made safe as every
// text cell is; a refused row echoes it too.
TEST(TitleColumns, ACellIsEchoedAsGivenInCsvAndAsAJsonString) {
  const std::string header = "document,revision,prepared_by," + water_columns + "\n";
  const struct {
    std::string cells;  // of the row, the title cells first
    const char* csv_document;
    const char* json_titles;  // the JSON row's title keys, after the fluid's
  } cases[] = {
      {"calc-7,7,\"Smith, Q.\"," + water_cells, "calc-7",
       R"("document":"calc-7","revision":"7","prepared_by":"Smith, Q.")"},
      {",,," + water_cells, "", R"("document":null,"revision":null,"prepared_by":null)"},
      {"\"a \"\"b\"\"\",0,x," + water_cells, "a \"b\"",
       R"("document":"a \"b\"","revision":"0","prepared_by":"x")"},
      {"\"A\x1b[31mB\",\xff,x," + water_cells, "A\uFFFD[31mB",
       R"("document":"A)"
       "\uFFFD"
       R"([31mB","revision":")"
       "\uFFFD"
       R"(","prepared_by":"x")"},
      {"D-1,A,x,MAIN,2,100,liquid,100,many,GPM", "D-1",
       R"("document":"D-1","revision":"A","prepared_by":"x")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    const std::string csv = header + c.cells + "\n";
    const std::vector<OutputRow> rows = rows_of(run_batch_on(csv).out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("document"), c.csv_document);
    const std::string fluid_key = R"("fluid":)";
    for (const std::string& json : {run_batch_on(csv, BatchFormat::jsonl).out,
                                    run_size_on(csv, size_as(SizeFormat::jsonl)).out}) {
      const std::size_t fluid = json.find(fluid_key);
      ASSERT_NE(fluid, std::string::npos) << json;
      const std::size_t titles = json.find(',', fluid) + 1;
      EXPECT_EQ(json.substr(titles, std::string_view(c.json_titles).size()), c.json_titles);
    }
  }
}

// A line's title fields are its first segment's: the later segments and the total leave them
// empty, so that the output reads back as the same line.
TEST(TitleColumns, ALineCarriesThemOnItsFirstSegment) {
  const std::string csv =
      "line,document,checked_by,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,"
      "flow_units\n"
      "L,CALC-9,Kim,2,100,liquid,100,100,GPM\n"
      "L,,,2,50,,,,\n";
  const BatchOutcome line = run_line_on(csv);
  ASSERT_EQ(line.status, exit_all_computed) << line.errors;
  const std::vector<OutputRow> rows = rows_of(line.out);
  ASSERT_EQ(rows.size(), 3u);
  const char* const documents[] = {"CALC-9", "", ""};
  const char* const checkers[] = {"Kim", "", ""};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].at("document"), documents[i]) << i;
    EXPECT_EQ(rows[i].at("checked_by"), checkers[i]) << i;
  }
  EXPECT_EQ(run_line_on(line.out).out, line.out);
}

// A title column is known: named twice it is bad input, misspelt it is suggested.
TEST(TitleColumns, TheHeaderKnowsThem) {
  const BatchOutcome twice = run_batch_on("document,flow,document\n1,2,3\n");
  EXPECT_EQ(twice.status, exit_bad_input);
  EXPECT_TRUE(twice.errors.starts_with("cases.csv:1: column \"document\" twice\n")) << twice.errors;
  const BatchOutcome misspelt = run_batch_on("prepared-by,flow\nA,2\n");
  EXPECT_EQ(misspelt.status, exit_bad_input);
  EXPECT_TRUE(misspelt.errors.starts_with(
      "cases.csv:1: unknown column \"prepared-by\"; did you mean prepared_by?\n"))
      << misspelt.errors;
  EXPECT_NE(misspelt.errors.find(" document revision date prepared_by checked_by approved_by\n"),
            std::string::npos)
      << misspelt.errors;
}

// The text of a title block's field, "&#160;" for a blank line.
std::string field_of(const std::string& block, const std::string& label) {
  return between(block, "<span class=\"label\">" + label + "</span><span class=\"field\">",
                 "</span>");
}

std::string title_block_of(const std::string& page) {
  return between(page, "<div class=\"title-block\">", "</div></div></th>");
}

// A case's page takes a field from its cell unless the cell is empty or blank, else from the
// command line; the pages of no one case take the command line's only.
TEST(TitleColumns, ACaseCellWinsOverTheOptionUnlessItIsEmpty) {
  ReportOptions options;
  options.title_block.document = "OPT-DOC";
  options.title_block.prepared_by = "Opt Preparer";
  options.title_block.date = "2027-03-03";
  const std::string csv = "document,prepared_by,checked_by," + water_columns + "\n" +
                          "CASE-DOC,Case Preparer,Case Checker," + water_cells + "\n" +
                          ",\"  \",," + water_cells + "\n";
  const BatchOutcome report = run_report_on(csv, options);
  ASSERT_EQ(report.status, exit_all_computed) << report.errors;
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 2u);
  const struct {
    std::string page;
    const char* document;
    const char* prepared_by;
    const char* checked_by;
  } pages[] = {
      {sections[0], "CASE-DOC", "Case Preparer", "Case Checker"},
      {sections[1], "OPT-DOC", "Opt Preparer", "&#160;"},
      {between(report.out, "<section class=\"summary\">", "</section>"), "OPT-DOC", "Opt Preparer",
       "&#160;"},
      {between(report.out, "<section class=\"method\">", "</section>"), "OPT-DOC", "Opt Preparer",
       "&#160;"},
  };
  for (const auto& p : pages) {
    const std::string block = title_block_of(p.page);
    ASSERT_FALSE(block.empty()) << p.page.substr(0, 200);
    EXPECT_EQ(field_of(block, "Document"), p.document);
    EXPECT_EQ(field_of(block, "Prepared by"), p.prepared_by);
    EXPECT_EQ(field_of(block, "Checked by"), p.checked_by);
    EXPECT_EQ(field_of(block, "Date"), "2027-03-03");
  }
}

// The date is the case's cell, else --date, else a record row's day, else SOURCE_DATE_EPOCH's.
TEST(TitleColumns, ACaseIsDatedByItsCellTheOptionTheRecordOrTheEpoch) {
  const std::string header = "time,date," + water_columns + "\n";
  const std::string recorded = "2026-12-22T05:11:48+01:00";
  const std::string epoch_day = "2027-01-15";  // 1800000000 s after 1970-01-01T00:00Z
  const struct {
    std::string time;
    std::string date_cell;
    std::string date_option;
    std::string case_date;
    std::string document_date;  // of the pages of no one case
  } cases[] = {
      {"", "2027-02-02", "2027-03-03", "2027-02-02", "2027-03-03"},
      {recorded, "2027-02-02", "", "2027-02-02", epoch_day},
      {"", "", "2027-03-03", "2027-03-03", "2027-03-03"},
      {recorded, "", "2027-03-03", "2027-03-03", "2027-03-03"},
      {recorded, "", "", "2026-12-22", epoch_day},
      {"", "", "", epoch_day, epoch_day},
      {"", "next week", "", "next week", epoch_day},
  };
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1800000000", 1), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time + " " + c.date_cell + " " + c.date_option);
    ReportOptions options;
    options.title_block.date = c.date_option;
    const BatchOutcome report =
        run_report_on(header + c.time + "," + c.date_cell + "," + water_cells + "\n", options);
    ASSERT_EQ(report.status, exit_all_computed) << report.errors;
    const std::vector<std::string> sections = sections_of(report.out);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(field_of(title_block_of(sections[0]), "Date"), c.case_date);
    const std::string summary = between(report.out, "<section class=\"summary\">", "</section>");
    EXPECT_EQ(field_of(title_block_of(summary), "Date"), c.document_date);
  }
  ASSERT_EQ(unsetenv("SOURCE_DATE_EPOCH"), 0);
}

// A line's page takes its first segment's fields.
TEST(TitleColumns, ALinePageTakesItsFirstSegmentsFields) {
  ReportOptions options;
  options.title_block.document = "OPT-DOC";
  options.title_block.revision = "R0";
  options.title_block.date = "2027-03-03";
  const std::string csv =
      "line,document,date,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units\n"
      "L,LINE-DOC,,2,100,liquid,100,100,GPM\n"
      "L,OTHER,2000-01-01,2,50,,,,\n";
  const BatchOutcome report = run_report_on(csv, options);
  ASSERT_EQ(report.status, exit_all_computed) << report.errors;
  const std::vector<std::string> sections = sections_of(report.out);
  ASSERT_EQ(sections.size(), 1u);
  const std::string block = title_block_of(sections[0]);
  EXPECT_EQ(field_of(block, "Document"), "LINE-DOC");
  EXPECT_EQ(field_of(block, "Revision"), "R0");
  EXPECT_EQ(field_of(block, "Date"), "2027-03-03");
}

}  // namespace
