#include "batch/batch_run.h"

#include <span>

#include "driver/pass_without_screens.h"
#include "job.h"

namespace {

// Each row's output row: its results, or its cells as given with the refusal.
class BatchRows final : public CaseAnswers {
 public:
  BatchRows(BatchFormat format, BatchHeader header, UnitSystem system)
      : plan_(format, system, false), header_(header) {}

  void start(TextOut& out) override {
    if (plan_.format() == BatchFormat::csv && header_ == BatchHeader::written)
      plan_.write_header(out);
  }

  bool answer(const CaseRow& row, TextOut& out) override {
    CaseUnits units;
    PassResults results;
    Text reason = take_case_row(row, units);
    const UnitSystem system = plan_.system();
    if (reason.empty()) reason = run_pass_without_screens(pipe_source_of_case(), system, &results);
    if (reason.empty()) {
      plan_.write_row(out, {}, units, results);
      return true;
    }
    plan_.write_refused(out, cells_by_column(row), refusal_in(reason, system).view());
    return false;
  }

 private:
  RowPlan plan_;
  BatchHeader header_;
};

}  // namespace

int run_batch(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              BatchFormat format, BatchHeader header, UnitSystem system,
              CalculationMethods methods) {
  BatchRows rows(format, header, system);
  return run_case_file(in, input_name, out, errors, rows, system, methods);
}

int run_batch_file(std::string_view path, std::FILE* out, std::FILE* errors, BatchFormat format,
                   BatchHeader header, UnitSystem system, CalculationMethods methods) {
  BatchRows rows(format, header, system);
  return run_case_path(path, out, errors, rows, system, methods);
}
