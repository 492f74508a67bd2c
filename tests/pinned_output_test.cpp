// A file of cases, one of every fluid, flow unit, pipe source, check and kind of refusal, and a
// file of cases to size and to report, with the outputs their runs wrote when they were added: a
// change meant to leave the US output as it is has to leave every byte of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch_run.h"
#include "support/batch_in_memory.h"
#include "support/report_in_memory.h"
#include "support/size_in_memory.h"

namespace {

std::string file_text(const std::string& name) {
  std::ifstream file(std::string(KALVOR_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

TEST(PinnedOutput, TheCasesGiveTheSameBytesInCsvAndJsonLines) {
  const std::string cases = file_text("cases.csv");
  const BatchOutcome csv = run_batch_on(cases);
  EXPECT_EQ(csv.status, exit_some_refused);
  EXPECT_EQ(csv.out, file_text("cases_out.csv"));
  EXPECT_EQ(run_batch_on(cases, BatchFormat::jsonl).out, file_text("cases_out.jsonl"));
}

TEST(PinnedOutput, TheSizedCasesGiveTheSameBytesInCsvAndTheTable) {
  const std::string cases = file_text("size_cases.csv");
  EXPECT_EQ(run_size_on(cases).out, file_text("size_cases_out.csv"));
  SizeOptions table;
  table.format = SizeFormat::table;
  table.max_velocity_fps = 10;
  table.max_loss_per_100_ft_psi = 2;
  EXPECT_EQ(run_size_on(cases, table).out, file_text("size_cases_out.txt"));
}

// The sheet names the program's version, which the file stands in for with VERSION.
TEST(PinnedOutput, TheSheetOfTheSizedCasesGivesTheSameBytes) {
  ReportOptions options;
  options.max_velocity_fps = 10;
  options.max_loss_per_100_ft_psi = 2;
  options.title_block.date = "2027-01-01";
  const BatchOutcome report = run_report_on(file_text("size_cases.csv"), options, "size_cases.csv");
  EXPECT_EQ(report.errors, "");
  std::string sheet = report.out;
  const std::string made_by = std::string("Made by kalvor ") + KALVOR_VERSION + ".";
  const std::size_t at = sheet.find(made_by);
  ASSERT_NE(at, std::string::npos);
  sheet.replace(at, made_by.size(), "Made by kalvor VERSION.");
  EXPECT_EQ(sheet, file_text("size_cases_report.html"));
}

}  // namespace
