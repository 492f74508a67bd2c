// `kalvor report` as a browser shows and prints it: headless Chromium renders a sheet of three
// cases, takes a screenshot, prints it to PDF and serialises its DOM; pdftotext reads the pages,
// and tidy checks the HTML. Skipped where Chromium is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/report_page.h"
#include "support/scratch_dir.h"

namespace {

const std::string columns =
    "project,pipeline,nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,"
    "pressure_psia,density_lb_ft3,flow,flow_units,elevation_change_ft";
// Water with a lift of 30 ft; air that loses 16 % of its inlet pressure, a caution; a size the
// pipe table lacks; saturated steam with valves and elbows.
const std::vector<std::string> pipelines = {"WATER 2 IN", "AIR 2.5 IN", "NO SUCH PIPE",
                                            "STEAM 4 IN"};
const std::string cases = columns + "\n" +
                          "UNIT 7,WATER 2 IN,2,1000,2,4,liquid,,,100,GPM,30\n"
                          "UNIT 7,AIR 2.5 IN,2.5,400,,,gas,60,0.3,700,SCFM,\n"
                          "UNIT 7,NO SUCH PIPE,3.3,400,,,gas,60,0.3,700,SCFM,\n"
                          "UNIT 7,STEAM 4 IN,4,300,2,4,steam,150,,5000,LB/HR,\n";
constexpr std::size_t refused_case = 2;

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

TEST_F(ReportBrowser, TheDomHasASectionPerCaseACurveThatFollowsTheHeadsAndAMarkPerSize) {
  const ProcessResult dom = run_process(chromium(dir, {"--dump-dom", "file://" + sheet}));
  ASSERT_EQ(dom.exit_status, 0) << dom.err;
  const std::vector<std::string> sections = sections_of(dom.out);
  ASSERT_EQ(sections.size(), pipelines.size()) << dom.out.substr(0, 2000);
  for (std::size_t i = 0; i < pipelines.size(); ++i)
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
  EXPECT_EQ(sections[refused_case].find("<svg"), std::string::npos) << "no pictures for a refusal";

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

TEST_F(ReportBrowser, AScreenshotOfTheSheet) {
  const std::string png = dir.path("sheet.png");
  const ProcessResult shot = run_process(
      chromium(dir, {"--window-size=1000,1400", "--screenshot=" + png, "file://" + sheet}));
  ASSERT_EQ(shot.exit_status, 0) << shot.err;
  EXPECT_TRUE(dir.read("sheet.png").starts_with("\x89PNG\r\n")) << shot.err;
}

// The pages of a PDF as pdftotext reads them, split at its form feeds.
std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed = text.find('\f'); feed != std::string::npos;
       feed = text.find('\f', start)) {
    pages.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

std::string heading_of(std::size_t case_index) {
  return "Case " + std::to_string(case_index + 1) + ": " + pipelines[case_index];
}

// On each paper the front page comes first and the method last; every page between holds one
// case's heading and no other's, a case takes at most two pages and they hold all of its tables
// and pictures, and the page margin numbers every page of the whole.
TEST_F(ReportBrowser, EachCaseTakesAtMostTwoPagesOfItsOwnOnLetterAndA4) {
  if (!installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (const std::string paper : {"letter", "a4"}) {
    SCOPED_TRACE(paper);
    const ProcessResult report =
        run_process({KALVOR_BINARY, "report", "--paper", paper, "--title", "Unit 7 lines",
                     "--document", "CALC-7", dir.path("cases.csv")});
    const std::string html = dir.write("sheet-" + paper + ".html", report.out);
    const std::string pdf = dir.path("sheet-" + paper + ".pdf");
    const ProcessResult print = run_process(
        chromium(dir, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + html}));
    ASSERT_EQ(print.exit_status, 0) << print.err;
    const ProcessResult text = run_process({"pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(text.exit_status, 0) << text.err;
    const std::vector<std::string> pages = pages_of(text.out);
    ASSERT_GE(pages.size(), pipelines.size() + 2);
    EXPECT_NE(pages.front().find("Unit 7 lines"), std::string::npos);
    for (const std::string& pipeline : pipelines)
      EXPECT_NE(pages.front().find(pipeline), std::string::npos)
          << "the summary lists " << pipeline;
    EXPECT_NE(pages.back().find("Method"), std::string::npos);
    std::vector<std::string> text_of_case(pipelines.size());
    std::vector<int> pages_of_case(pipelines.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const std::string& on_page = pages[page];
      EXPECT_NE(
          on_page.find("Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size())),
          std::string::npos)
          << page;
      EXPECT_NE(on_page.find("CALC-7"), std::string::npos) << page;
      if (page == 0 || on_page.find("Method") != std::string::npos) continue;
      int headings = 0;
      for (std::size_t i = 0; i < pipelines.size(); ++i) {
        if (on_page.find(heading_of(i)) == std::string::npos) continue;
        ++headings;
        ++pages_of_case[i];
        text_of_case[i] += on_page;
      }
      EXPECT_EQ(headings, 1) << "page " << page + 1 << ":\n" << on_page;
    }
    for (std::size_t i = 0; i < pipelines.size(); ++i) {
      SCOPED_TRACE(pipelines[i]);
      EXPECT_GE(pages_of_case[i], 1);
      EXPECT_LE(pages_of_case[i], 2);
      const std::vector<std::string> parts =
          i == refused_case
              ? std::vector<std::string>{"Refused", "Inputs as given"}
              : std::vector<std::string>{"Design basis", "Fittings",     "Results",
                                         "Checks",       "System curve", "Size chart"};
      for (const std::string& part : parts)
        EXPECT_NE(text_of_case[i].find(part), std::string::npos) << part;
    }
  }
}

// Measures every text of every picture as the browser lays it out: its box (getBBox) turned by
// its transform into the picture's view box, and for each pair of texts whether some axis of their
// boxes parts them by 2 px (the separating axis test of two rectangles). A limit's label must
// start right of its line's end, in the margin. The script goes into a copy: the sheet has none.
const std::string measuring_script = R"(<script>
const found = [];
// In the view box's pixels: the text's own frame to the screen, and back into the picture's.
const corners = (t) => {
  const b = t.getBBox();
  const m = t.ownerSVGElement.getScreenCTM().inverse().multiply(t.getScreenCTM());
  return [[b.x, b.y], [b.x + b.width, b.y], [b.x + b.width, b.y + b.height], [b.x, b.y + b.height]]
      .map(([x, y]) => [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f]);
};
const parted = (p, q) => {
  for (const box of [p, q])
    for (let i = 0; i < 2; ++i) {
      const ax = box[i + 1][0] - box[i][0], ay = box[i + 1][1] - box[i][1];
      const length = Math.hypot(ax, ay) || 1;
      const along = (c) => (c[0] * ax + c[1] * ay) / length;
      const a = p.map(along), b = q.map(along);
      if (Math.min(...b) - Math.max(...a) >= 2 || Math.min(...a) - Math.max(...b) >= 2) return true;
    }
  return false;
};
document.querySelectorAll('svg').forEach((svg, n) => {
  const texts = [...svg.querySelectorAll('text')];
  const boxes = texts.map(corners);
  for (let i = 0; i < texts.length; ++i)
    for (let j = i + 1; j < texts.length; ++j)
      if (!parted(boxes[i], boxes[j]))
        found.push('picture ' + n + ': "' + texts[i].textContent + '" and "' + texts[j].textContent + '"');
  const ends = [...svg.querySelectorAll('line[class^="limit-"]')].map((l) => +l.getAttribute('x2'));
  svg.querySelectorAll('.limit-label').forEach((t) => {
    const left = Math.min(...corners(t).map((c) => c[0]));
    if (ends.length === 0 || left < Math.max(...ends))
      found.push('picture ' + n + ': limit label "' + t.textContent + '" in the plot');
  });
});
const out = document.createElement('pre');
out.id = 'measured';
out.textContent = 'measured ' + document.querySelectorAll('svg').length + '\n' + found.join('\n');
document.body.appendChild(out);
</script>)";

// The measuring script's findings on the sheet: the count of pictures, then each fault.
std::string measured_faults(const ScratchDir& dir, std::string html) {
  const std::size_t end = html.rfind("</body>");
  if (end == std::string::npos) return "no </body>";
  html.insert(end, measuring_script);
  const std::string measured = dir.write("measured.html", html);
  const ProcessResult dom = run_process(chromium(dir, {"--dump-dom", "file://" + measured}));
  if (dom.exit_status != 0) return dom.err;
  return between(dom.out, "<pre id=\"measured\">", "</pre>");
}

TEST_F(ReportBrowser, NoTextOfAPictureOverlapsAnotherAndLimitLabelsStandInTheMargin) {
  // Limits that cross both panels of the size charts, so that their labels are drawn.
  const ProcessResult limited = run_process({KALVOR_BINARY, "report", "--max-velocity", "10",
                                             "--max-loss-per-100ft", "4", dir.path("cases.csv")});
  // Two pictures for each computed case.
  EXPECT_EQ(measured_faults(dir, limited.out),
            "measured " + std::to_string(2 * (pipelines.size() - 1)) + "\n");
  EXPECT_NE(limited.out.find("class=\"limit-label\""), std::string::npos);
}

// The most sizes a chart has: the 36 of STD, 1/8 to 48 in, their labels as DN too, and the cost
// chart's.
TEST_F(ReportBrowser, TheSizesOfAFullScheduleLeaveTheirLabelsApart) {
  const std::string crowded = dir.write("crowded.csv",
                                        "pipeline,nominal_size_in,schedule,length_ft,fluid_type,"
                                        "flow,flow_units\nMAIN,12,STD,1000,liquid,5000,GPM\n");
  const std::string crowded_si =
      dir.write("crowded_si.csv",
                "pipeline,nominal_size_dn,schedule,length_m,fluid_type,flow,flow_units\n"
                "MAIN,300,STD,300,liquid,1100,m3/h\n");
  const ProcessResult us = run_process({KALVOR_BINARY, "report", crowded});
  const ProcessResult costed =
      run_process({KALVOR_BINARY, "report", "--economic", "--energy-price", "0.10",
                   "--pipe-cost-per-ft", "20", "--pipe-cost-exponent", "1.1", crowded});
  const ProcessResult si = run_process({KALVOR_BINARY, "report", "--units", "si", crowded_si});
  EXPECT_EQ(count_of(us.out, "<g class=\"size-mark"), 36u);
  EXPECT_EQ(measured_faults(dir, us.out), "measured 2\n");
  EXPECT_EQ(measured_faults(dir, si.out), "measured 2\n");
  EXPECT_EQ(measured_faults(dir, costed.out), "measured 3\n");
}

// Water lifted 45 ft to a tank through 4 in and 3 in pipe by a pump of each curve form, the
// last line without a destination; three pictures a line.
const std::string pump_lines =
    "line,pipeline,nominal_size_in,length_ft,elevation_change_ft,standard_elbows,fluid_type,"
    "temperature_f,pressure_psia,flow,flow_units,pump_curve,npsh_required_ft,"
    "vapour_pressure_psia,destination_pressure_psia,pump_efficiency\n"
    "T-1,TRANSFER,4,150,0,4,liquid,60,18,250,gpm,0:160;150:150;300:120;400:90,12,water,30,0.72\n"
    "T-1,,3,300,45,6,,,,,,,,,,\n"
    "T-2,DESIGN POINT,4,150,0,4,liquid,60,18,100,gpm,180:120,12,water,30,0.72\n"
    "T-2,,3,300,45,6,,,,,,,,,,\n"
    "T-3,NO TANK,4,150,0,4,liquid,60,18,300,gpm,0:200;250:170;400:60,,,,\n"
    "T-3,,3,300,45,6,,,,,,,,,,\n";

// At the line's flow, and at the operating point, which the line without a destination lacks.
TEST_F(ReportBrowser, NoTextOfAPumpChartOverlapsAnother) {
  const std::string lines = dir.write("pumps.csv", pump_lines);
  for (const bool at_the_operating_point : {false, true}) {
    SCOPED_TRACE(at_the_operating_point);
    std::vector<std::string> command = {KALVOR_BINARY, "report", lines};
    if (at_the_operating_point) command.push_back("--operating-point");
    const ProcessResult report = run_process(command);
    ASSERT_EQ(report.exit_status, at_the_operating_point ? 1 : 0) << report.err;
    const std::size_t charts = at_the_operating_point ? 2 : 3;
    EXPECT_EQ(count_of(report.out, "<svg class=\"pump-chart\""), charts);
    EXPECT_EQ(measured_faults(dir, report.out), "measured " + std::to_string(3 * charts) + "\n");
  }
}

TEST_F(ReportBrowser, TidyFindsNoErrorInAPumpedLinesSheet) {
  if (!installed("tidy")) GTEST_SKIP() << "tidy is not installed";
  const ProcessResult report =
      run_process({KALVOR_BINARY, "report", dir.write("pumps.csv", pump_lines)});
  const ProcessResult tidy =
      run_process({"tidy", "-errors", "-quiet", dir.write("pumps.html", report.out)});
  EXPECT_EQ(tidy.exit_status, 0) << tidy.err;
  EXPECT_EQ(tidy.err, "");
}

// A case and a line that name no pipeline head their pages with their number alone.
TEST_F(ReportBrowser, TidyFindsNoErrorInASheetWithoutPipelineNames) {
  if (!installed("tidy")) GTEST_SKIP() << "tidy is not installed";
  const std::string unnamed[] = {
      "nominal_size_in,length_ft,fluid_type,flow,flow_units\n4,100,liquid,200,gpm\n",
      "line,nominal_size_in,length_ft,fluid_type,flow,flow_units\nP,4,100,liquid,200,gpm\n"};
  for (const std::string& cases : unnamed) {
    const ProcessResult report =
        run_process({KALVOR_BINARY, "report", dir.write("unnamed.csv", cases)});
    const ProcessResult tidy =
        run_process({"tidy", "-errors", "-quiet", dir.write("unnamed.html", report.out)});
    EXPECT_EQ(tidy.exit_status, 0) << cases << tidy.err;
    EXPECT_EQ(tidy.err, "") << cases;
  }
}

TEST_F(ReportBrowser, TidyFindsNoError) {
  if (!installed("tidy")) GTEST_SKIP() << "tidy is not installed";
  const ProcessResult tidy = run_process({"tidy", "-errors", "-quiet", sheet});
  EXPECT_EQ(tidy.exit_status, 0) << tidy.err;
  EXPECT_EQ(tidy.err, "");
}

}  // namespace
