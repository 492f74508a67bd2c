/*
 * Turns each row of a case file into one output row. run_case_file or run_case_path drives a
 * BatchRows object: start lays out the output columns from the header, then answer takes a row,
 * runs the pass on it and writes either results or a refusal. start has to come before the first
 * answer, which uses the plan made there.
 */
#include "batch/batch_run.h"

#include <optional>
#include <span>

#include "driver/pass_without_screens.h"
#include "job.h"

namespace {

// Each row's output row: its results, or its cells as given with the refusal; the title
// columns the input names are echoed.
class BatchRows final : public CaseAnswers {
 public:
  BatchRows(BatchFormat format, BatchHeader header, UnitSystem system)
      : format_(format), system_(system), header_(header) {}

  void start(TextOut& out, const CaseHeader& header) override {
    plan_.emplace(format_, system_, false, title_columns_of(header));
    // Only CSV has a header line; for JSON Lines header_ changes nothing.
    if (format_ == BatchFormat::csv && header_ == BatchHeader::written) plan_->write_header(out);
  }

  bool answer(const CaseRow& row, TextOut& out) override {
    CaseUnits units;
    PassResults results;
    Text reason = take_case_row(row, units);
    // The pass runs only on a row that was taken, so the first reason found is the one reported.
    if (reason.empty()) reason = run_pass_without_screens(pipe_source_of_case(), system_, &results);
    // Fetched before the branch because computed and refused rows both echo the titles.
    const TitleTexts titles = title_cells_of(row);
    if (reason.empty()) {
      plan_->write_row(out, {}, units, results, {}, titles);
      return true;
    }
    plan_->write_refused(out, cells_by_column(row), refusal_in(reason, system_).view(), {}, titles);
    return false;
  }

 private:
  BatchFormat format_;
  UnitSystem system_;
  BatchHeader header_;
  std::optional<RowPlan> plan_;  // once the header names its columns
};

}  // namespace

int run_batch(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              BatchFormat format, BatchHeader header, UnitSystem system,
              CalculationMethods methods) {
  // A new BatchRows for each run, so no plan carries over from another header.
  BatchRows rows(format, header, system);
  return run_case_file(in, input_name, out, errors, rows, system, methods);
}

int run_batch_file(std::string_view path, std::FILE* out, std::FILE* errors, BatchFormat format,
                   BatchHeader header, UnitSystem system, CalculationMethods methods) {
  BatchRows rows(format, header, system);
  return run_case_path(path, out, errors, rows, system, methods);
}
