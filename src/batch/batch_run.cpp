#include "batch/batch_run.h"

#include <span>

#include "driver/pass_without_screens.h"
#include "job.h"

namespace {

// Each row's output row: its results, or its cells as given with the refusal.
class BatchRows final : public CaseAnswers {
 public:
  BatchRows(BatchFormat format, BatchHeader header, UnitSystem system)
      : format_(format), header_(header), system_(system) {}

  void start(TextOut& out) override {
    if (format_ == BatchFormat::csv && header_ == BatchHeader::written)
      write_csv_header(out, false, system_);
  }

  bool answer(const CaseRow& row, TextOut& out) override {
    CaseUnits units;
    PassResults results;
    Text reason = take_case_row(row, units);
    if (reason.empty()) reason = run_pass_without_screens(pipe_source_of_case(), system_, &results);
    if (reason.empty()) {
      write_case_row(out, format_, {}, units, results);
      return true;
    }
    write_refused_row(out, format_, cells_by_column(row), refusal_in(reason, system_).view(),
                      system_);
    return false;
  }

 private:
  BatchFormat format_;
  BatchHeader header_;
  UnitSystem system_;
};

}  // namespace

int run_batch(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              BatchFormat format, BatchHeader header, UnitSystem system) {
  BatchRows rows(format, header, system);
  return run_case_file(in, input_name, out, errors, rows, system);
}

int run_batch_file(std::string_view path, std::FILE* out, std::FILE* errors, BatchFormat format,
                   BatchHeader header, UnitSystem system) {
  BatchRows rows(format, header, system);
  return run_case_path(path, out, errors, rows, system);
}
