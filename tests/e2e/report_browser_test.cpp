// `kalvor report` as a browser shows and prints it: headless Chromium renders a sheet of three
// cases, takes a screenshot, prints it to PDF and serialises its DOM; pdftotext reads the pages,
// and tidy checks the HTML. Skipped where Chromium is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/scratch_dir.h"
#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/report_page.h"

namespace {

const std::string columns =
    "project,pipeline,nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,"
    "pressure_psia,density_lb_ft3,flow,flow_units,elevation_change_ft";
// Water with a lift of 30 ft; air that loses 16 % of its inlet pressure, a caution; a size the
// pipe table lacks.
const std::vector<std::string> pipelines = {"WATER 2 IN", "AIR 2.5 IN", "NO SUCH PIPE"};
const std::string cases = columns + "\n" +
                          "UNIT 7,WATER 2 IN,2,1000,2,4,liquid,,,100,GPM,30\n"
                          "UNIT 7,AIR 2.5 IN,2.5,400,,,gas,60,0.3,700,SCFM,\n"
                          "UNIT 7,NO SUCH PIPE,3.3,400,,,gas,60,0.3,700,SCFM,\n";

bool installed(const std::string& program) {
  return run_process({"sh", "-c", "command -v " + program}).exit_status == 0;
}

// Headless, with nothing that reaches the network and a profile of its own; the sandbox is off
// only for root, which Chromium refuses to sandbox.
std::vector<std::string> chromium(const ScratchDir& dir, std::vector<std::string> arguments) {
  std::vector<std::string> command = {"chromium",
                                      "--headless",
                                      "--disable-gpu",
                                      "--disable-quic",
                                      "--no-first-run",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync",
                                      "--user-data-dir=" + dir.path("profile")};
  if (geteuid() == 0) command.push_back("--no-sandbox");
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

class ReportBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!installed("chromium")) GTEST_SKIP() << "chromium is not installed";
    const ProcessResult report = run_process(
        {KALVOR_BINARY, "report", "--title", "Unit 7 lines", dir.write("cases.csv", cases)});
    ASSERT_EQ(report.exit_status, 1) << "a case refused: " << report.err;
    sheet = dir.write("sheet.html", report.out);
  }

  ScratchDir dir;
  std::string sheet;
};

TEST_F(ReportBrowser, TheDomHasThreeSectionsACurveThatFollowsTheHeadsAndAMarkPerSize) {
  const ProcessResult dom = run_process(chromium(dir, {"--dump-dom", "file://" + sheet}));
  ASSERT_EQ(dom.exit_status, 0) << dom.err;
  const std::vector<std::string> sections = sections_of(dom.out);
  ASSERT_EQ(sections.size(), 3u) << dom.out.substr(0, 2000);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NE(sections[i].find(pipelines[i]), std::string::npos) << i;
  const std::vector<PicturePoint> points = curve_points(sections[0]);
  ASSERT_EQ(points.size(), 31u);

  std::string rows = columns + "\n";
  for (int i = 1; i <= 30; ++i)
    rows += "UNIT 7,WATER 2 IN,2,1000,2,4,liquid,,," + shortest(100.0 * i / 20) + ",GPM,30\n";
  const ProcessResult batch = run_process({KALVOR_BINARY, "batch", dir.write("flows.csv", rows)});
  const std::vector<OutputRow> figures = rows_of(batch.out);
  ASSERT_EQ(figures.size(), 30u) << batch.err;
  std::vector<double> flows = {0};
  std::vector<double> heads = {30};
  for (const OutputRow& row : figures) {
    flows.push_back(std::stod(row.at("flow")));
    heads.push_back(std::stod(row.at("total_head_ft")));
  }
  expect_points_follow(points, flows, heads);
  EXPECT_EQ(sections[2].find("<svg"), std::string::npos) << "no pictures for a refusal";

  // One mark of the size chart for each size that `kalvor size` computes for the case.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string one_case = columns + "\n" + lines_of(cases)[i + 1] + "\n";
    const ProcessResult sizes =
        run_process({KALVOR_BINARY, "size", "--format", "csv", dir.write("case.csv", one_case)});
    const std::vector<OutputRow> size_rows = rows_of(sizes.out);
    ASSERT_GT(size_rows.size(), 10u) << sizes.err;
    EXPECT_EQ(count_of(sections[i], "<g class=\"size-mark"), size_rows.size()) << pipelines[i];
    for (const OutputRow& row : size_rows)
      EXPECT_NE(sections[i].find("data-nominal-size-in=\"" + row.at("nominal_size_in") + "\""),
                std::string::npos)
          << row.at("nominal_size_in");
  }
}

TEST_F(ReportBrowser, AScreenshotAndAPdfWithEachCaseOnItsOwnPage) {
  if (!installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string png = dir.path("sheet.png");
  const ProcessResult shot = run_process(
      chromium(dir, {"--window-size=1000,1400", "--screenshot=" + png, "file://" + sheet}));
  ASSERT_EQ(shot.exit_status, 0) << shot.err;
  EXPECT_TRUE(dir.read("sheet.png").starts_with("\x89PNG\r\n")) << shot.err;

  const std::string pdf = dir.path("sheet.pdf");
  const ProcessResult print = run_process(
      chromium(dir, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + sheet}));
  ASSERT_EQ(print.exit_status, 0) << print.err;
  for (std::size_t page = 1; page <= pipelines.size(); ++page) {
    const std::string number = std::to_string(page);
    const ProcessResult text = run_process({"pdftotext", "-f", number, "-l", number, pdf, "-"});
    ASSERT_EQ(text.exit_status, 0) << text.err;
    for (std::size_t i = 0; i < pipelines.size(); ++i)
      EXPECT_EQ(text.out.find(pipelines[i]) != std::string::npos, i + 1 == page)
          << pipelines[i] << " on page " << page;
  }
}

TEST_F(ReportBrowser, TidyFindsNoError) {
  if (!installed("tidy")) GTEST_SKIP() << "tidy is not installed";
  const ProcessResult tidy = run_process({"tidy", "-errors", "-quiet", sheet});
  EXPECT_EQ(tidy.exit_status, 0) << tidy.err;
  EXPECT_EQ(tidy.err, "");
}

}  // namespace
