/*
 * Runs a case file of lines from an open stream or from a path. Both entry points hand a
 * LineAnswers to the shared case file runner, which calls back with the heading and with each
 * gathered line. Each line is planned, given its starting flow, then written either as computed
 * segments or as a refusal.
 */
#include "line/line_run.h"

#include "cases/case_file.h"
#include "line/line_answer.h"
#include "line/line_gathering.h"
#include "line/line_operating_point.h"
#include "line/line_table.h"

namespace {

class LineAnswers final : public LineGathering {
 public:
  explicit LineAnswers(const LineOptions& options)
      : options_(options), rows_(line_writer(options.format, options.units, {})) {}

  void start(TextOut& out, const CaseHeader& header) override {
    rows_->start(out, title_columns_of(header));
  }

 private:
  // The plan comes first because it stores each segment's taken cells in the line, which the later
  // steps read. A refused line is still written, with the reason, and returns false.
  bool answer_line(std::string_view name, StoredLine& line, const CaseHeader& header,
                   bool overflowed, TextOut& out) override {
    const LinePlan plan = plan_line(line, header, options_);
    const OperatingLine run = line_start(line, header, plan, options_, overflowed);
    if (run.refusal.empty())
      return write_line(*rows_, out, name, line, header, plan, options_, run.start, {});
    write_refused_line(*rows_, out, name, line, header, plan.units, run.refusal.view());
    return false;
  }

  // Held by reference, so the caller's options must outlive this object.
  const LineOptions& options_;
  std::unique_ptr<LineWriter> rows_;
};

}  // namespace

int run_line(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
             const LineOptions& options) {
  LineAnswers answers(options);
  return run_case_file(in, input_name, out, errors, answers, options.units);
}

int run_line_file(std::string_view path, std::FILE* out, std::FILE* errors,
                  const LineOptions& options) {
  LineAnswers answers(options);
  return run_case_path(path, out, errors, answers, options.units);
}
