/*
 * Turns a case file into one HTML document, writing a section for each case or line as it is
 * answered. The case runner calls back into a single ReportSections, which computes the answer,
 * writes its section and gathers what the document's end needs: the summary, the methods used and
 * the first case's project. finish_document reads these once the run is over. A case is computed
 * in the global job, which the pass, the sizing and the section writers share, so the order of
 * steps in answer_case matters.
 */
#include "report/report_run.h"

#include <array>

#include "cases/case_cells.h"
#include "cases/case_file.h"
#include "driver/pass_without_screens.h"
#include "formats/write_failure.h"
#include "job.h"
#include "line/line_answer.h"
#include "line/line_gathering.h"
#include "line/line_operating_point.h"
#include "line/line_system_curve.h"
#include "report/report_document.h"
#include "report/report_line_section.h"
#include "report/report_section.h"
#include "report/report_summary.h"
#include "report/report_system_curve.h"
#include "sizing/size_run.h"

namespace {

constexpr std::size_t end_buffer_bytes = 16 * 1024;

// The quantity a solve found, as its row gives it.
std::optional<SolvedCells> solved_cells_of(const CaseRow& row) {
  // Both cells are needed: "flow" with "458.161" gives the pair, while an empty name or a value
  // that does not read as a number gives none, and the section then shows no solved quantity.
  const std::string_view quantity = line_cell(row, LineColumn::solved_for);
  double value = 0;
  if (quantity.empty() || !number_of_cell(line_cell(row, LineColumn::solved_value), value))
    return std::nullopt;
  return SolvedCells{quantity, value};
}

class ReportSections final : public LineGathering {
 public:
  // Members are initialised in the order they are declared, not in the order listed here. day_
  // must stay declared before document_titles_ and lines_, which use it, and summary_ before
  // lines_, which is handed it.
  explicit ReportSections(const ReportOptions& options)
      : options_(options),
        limits_{SizeFormat::csv,
                0,
                options.max_velocity_fps,
                options.max_loss_per_100_ft_psi,
                options.units,
                options.methods,
                options.economics},
        day_(options.title_block.date.empty() ? day_of_the_run() : options.title_block.date),
        document_titles_(document_titles(options.title_block, day_)),
        lines_(options.units, options.title_block, day_, summary_) {}

  void start(TextOut& out, const CaseHeader&) override { write_document_start(out, frame()); }

  SheetSummary& summary() { return summary_; }

  // The pages of no one case carry the first case's project and the command line's fields.
  DocumentFrame frame() const {
    // Built afresh on each call because project_ changes: it is empty at the document's start and
    // filled once the first case is answered. A file of lines leaves it empty.
    return {options_.title.empty() ? default_report_title : options_.title, options_.paper,
            document_titles_, project_, options_.economics.asked};
  }

  const MethodsUsed& methods_used() const { return methods_used_; }

 private:
  // A file that names lines has a section per line, any other one per case.
  bool answer_line(std::string_view name, StoredLine& line, const CaseHeader& header,
                   bool overflowed, TextOut& out) override {
    const CaseRow first{line.cells(0), header};
    if (!header.line_cells[static_cast<std::size_t>(LineColumn::line)])
      return answer_case(first, out);
    LineOptions options;
    options.units = options_.units;
    options.operating_point = options_.operating_point;
    const LinePlan plan = plan_line(line, header, options);
    // An empty refusal means the line could be started; only then are its curve and its computed
    // section made.
    const OperatingLine run = line_start(line, header, plan, options, overflowed);
    const LineStart& start = run.start;
    if (run.refusal.empty()) {
      const LineSystemCurve curve = line_system_curve(line, header, plan, options, start);
      // The section writer gets the plan and the pump curve before write_line is handed it. Both
      // are locals that live until write_line returns.
      lines_.take_pumps(plan, curve);
      if (curve.drawn) methods_used_.add_pump_chart();
      return write_line(lines_, out, name, line, header, plan, options, start,
                        solved_cells_of(first));
    }
    write_refused_line(lines_, out, name, line, header, plan.units, run.refusal.view());
    return false;
  }

  bool answer_case(const CaseRow& row, TextOut& out) {
    const CellsByColumn cells = cells_by_column(row);
    const std::optional<std::size_t> time_cell = row.header.time_cell;
    const std::optional<SolvedCells> solved = solved_cells_of(row);
    const std::string_view time = time_cell ? row.cells[*time_cell] : std::string_view();
    const TitleTexts titles = case_titles(title_cells_of(row), options_.title_block, time, day_);
    // The number is raised before use, so the first case is 1, and a refused case takes a number
    // too.
    const CaseSheet sheet = {++case_number_,
                             cells,
                             time,
                             units_,
                             titles,
                             solved ? solved->quantity : std::string_view(),
                             solved ? solved->value : 0};
    Text reason = take_case_row(row, units_);
    // Copied before the pass works on job, since the system curve below starts from the cells as
    // taken.
    case_cells_ = job;
    // Taken from the raw cell before any refusal is handled, so a refused first case still names
    // the project. The string owns its text and outlives the row.
    if (case_number_ == 1) project_ = cells[index_of(*input_column_named("project"))];
    PassResults results;
    // The pass runs only on a row that was taken; a failure of either step ends in the same
    // refused section.
    if (reason.empty())
      reason = run_pass_without_screens(pipe_source_of_case(), options_.units, &results);
    if (!reason.empty()) {
      const Text refusal = refusal_in(reason, options_.units);
      write_refused_case(out, sheet, refusal.view());
      summary_.add_refused(case_number_, cells[index_of(*input_column_named("pipeline"))],
                           refusal.view());
      return false;
    }
    // The case's own pass is kept aside here because the sizing below works in job as well.
    design_ = job;
    methods_used_.add({job.friction_method, job.fittings_method});
    const SystemCurve curve = system_curve(case_cells_, outcome_of(design_, results));
    // The sizing only gathers its answers; a size it refuses leaves the case computed.
    SizeChartAnswers sizes;
    size_case_row(row, case_number_, limits_, sizes, out);
    // write_computed_case, outcome_of and flow_of_row all read job. Without this they would report
    // what the sizing left there instead of the case's own pass.
    job = design_;
    write_computed_case(out, sheet, {curve, sizes.chart(), limits_});
    summary_.add_computed(case_number_, outcome_of(job, options_.units), flow_of_row(units_));
    return true;
  }

  // Held by reference, so the caller's options must outlive this object.
  const ReportOptions& options_;
  MethodsUsed methods_used_;
  const SizeOptions limits_;  // the sizing of the size charts
  long case_number_ = 0;
  CaseUnits units_;                   // of the case's row
  JobVariables case_cells_;           // the case's cells taken, before its pass
  JobVariables design_;               // the case's own pass
  const std::string day_;             // --date, else the day of the run
  const TitleTexts document_titles_;  // views options_ and day_
  std::string project_;               // the first case's, as given
  SheetSummary summary_;              // written out after the last case
  LineSection lines_;
};

// The method and the document's end after the last section, unless the input was unusable.
int finish_document(int status, std::FILE* out, std::FILE* errors, ReportSections& sections,
                    UnitSystem system) {
  if (status == exit_bad_input) return status;
  std::array<char, end_buffer_bytes> buffer;
  TextOut end(buffer, out);
  write_document_end(end, sections.frame(), system, sections.summary(), sections.methods_used());
  // A complete write keeps the run's own status. A failed one replaces it with exit_bad_input,
  // even when the cases themselves were answered.
  if (end.flush()) return status;
  report_write_failure(errors, end.write_errno());
  return exit_bad_input;
}

}  // namespace

int run_report(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
               const ReportOptions& options) {
  // One object serves both calls: the run fills it and finish_document reads it.
  ReportSections sections(options);
  const int status =
      run_case_file(in, input_name, out, errors, sections, options.units, options.methods);
  return finish_document(status, out, errors, sections, options.units);
}

int run_report_file(std::string_view path, std::FILE* out, std::FILE* errors,
                    const ReportOptions& options) {
  ReportSections sections(options);
  // Only the way the input is opened differs from run_report; the sections and the ending are the
  // same.
  const int status = run_case_path(path, out, errors, sections, options.units, options.methods);
  return finish_document(status, out, errors, sections, options.units);
}
