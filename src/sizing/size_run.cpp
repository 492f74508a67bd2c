#include "sizing/size_run.h"

#include "cases/case_cells.h"
#include "cases/case_file.h"
#include "driver/pass_without_screens.h"
#include "formats/cell_text.h"
#include "job.h"
#include "model/defaults.h"
#include "model/pipe_sizes.h"
#include "model/results_guard.h"
#include "sizing/size_limits.h"
#include "sizing/size_rows.h"
#include "sizing/size_table.h"

namespace {

const InputColumn& nominal_size_column() {
  static const InputColumn& column = *input_column_named("nominal_size_in");
  return column;
}

const InputColumn& schedule_column() {
  static const InputColumn& column = *input_column_named("schedule");
  return column;
}

// Every size is tried, so neither the size nor a manual pipe of the case is read.
bool ignored_by_sizing(const InputColumn& column) {
  return &column == &nominal_size_column() || column.note.dimension != nullptr;
}

Text no_size_reason(std::int16_t schedule) {
  Text reason = "NO PIPE SIZE OF SCHEDULE ";
  reason += CellText(schedule).view();
  reason += " IN THE PIPE TABLE";
  return reason;
}

class SizeAnswers final : public CaseAnswers {
 public:
  // cases_before: the cases of the run before the first this one answers.
  SizeAnswers(const SizeOptions& options, SizeWriter& writer, long cases_before = 0)
      : options_(options), writer_(writer), case_number_(cases_before) {}

  void start(TextOut& out) override { writer_.start(out); }

  bool answer(const CaseRow& row, TextOut& out) override {
    ++case_number_;
    any_size_refused_ = false;
    Text refusal = take_case_row(row, units_, ignored_by_sizing);
    if (refusal.empty()) refusal = size_each(row, out);
    if (refusal.empty()) {
      writer_.end_case(out);
      return !any_size_refused_;
    }
    const CellsByColumn given = cells_as_sized(row);
    writer_.answer(
        refused_case(case_number_, given, refusal_in(refusal, options_.units).view(), units_), out);
    writer_.end_case(out);
    return false;
  }

 private:
  std::int16_t schedule_of_case() const {
    if (options_.schedule != 0) return options_.schedule;
    return job.pipe_schedule != 0 ? job.pipe_schedule : default_schedule;
  }

  // Returns the refusal of the whole case, which is the first size's unless its results alone
  // were refused: every other refusal of a pass comes before its pipe's figures matter. The first
  // size's pass defines the fluid, the same for every size; each other size starts from that pass.
  Text size_each(const CaseRow& row, TextOut& out) {
    const std::int16_t schedule = schedule_of_case();
    const PipeSizes sizes = pipe_sizes_with_schedule(schedule);
    if (sizes.count == 0) return no_size_reason(schedule);
    bool met = false;
    for (int i = 0; i < sizes.count; ++i) {
      const double size_in = sizes.nominal_sizes_in[i];
      if (i > 0) job = first_pass_;
      take_size(size_in, schedule);
      PassResults results;
      const Text refusal =
          i == 0 ? run_pass_without_screens(PipeSource::table, options_.units, &results)
                 : run_pass_with_fluid_defined(PipeSource::table, options_.units, &results);
      if (i == 0) {
        if (!refusal.empty() && refusal != unrepresentable_results_reason_text) return refusal;
        first_pass_ = job;
      }
      if (refusal.empty()) {
        const PassOutcome outcome = outcome_of(job, results, options_.units);
        const bool meets = meets_limits(outcome, options_);
        const LimitsMet limits =
            !meets ? LimitsMet::no : (met ? LimitsMet::yes : LimitsMet::first_of_the_case);
        writer_.answer(computed_size(case_number_, outcome, limits, units_), out);
        met = met || meets;
        continue;
      }
      any_size_refused_ = true;
      CellsByColumn given = cells_as_sized(row);
      // The size tried, as a cell of the run's units gives it: its DN under SI.
      const CellText size_text(options_.units == UnitSystem::si ? to_si(nps_to_dn, size_in)
                                                                : size_in);
      const CellText schedule_text(schedule);
      given[index_of(nominal_size_column())] = size_text.view();
      given[index_of(schedule_column())] = schedule_text.view();
      writer_.answer(refused_size(case_number_, given, refusal.view(), units_), out);
    }
    return {};
  }

  // The size and the schedule taken as a row's cells would give them; a size of the table and a
  // schedule from 1 to 32767 are always taken.
  static void take_size(double size_in, std::int16_t schedule) {
    take_cell(nominal_size_column(), CellText(size_in).view());
    take_cell(schedule_column(), CellText(schedule).view());
  }

  // The row's cells without those sizing leaves out.
  static CellsByColumn cells_as_sized(const CaseRow& row) {
    CellsByColumn cells = cells_by_column(row);
    for (const InputColumn& column : input_columns())
      if (ignored_by_sizing(column)) cells[index_of(column)] = {};
    return cells;
  }

  const SizeOptions& options_;
  SizeWriter& writer_;
  CaseUnits units_;
  long case_number_ = 0;
  bool any_size_refused_ = false;
  JobVariables first_pass_;  // the job as the case's first size left it
};

template <typename Run>
int with_writer(const SizeOptions& options, Run run) {
  if (options.format == SizeFormat::table) {
    SizeTable table(options.units);
    return run(table);
  }
  SizeRows rows(options.format == SizeFormat::jsonl ? BatchFormat::jsonl : BatchFormat::csv,
                options.units);
  return run(rows);
}

}  // namespace

bool size_case_row(const CaseRow& row, long case_number, const SizeOptions& options,
                   SizeWriter& writer, TextOut& out) {
  SizeAnswers answers(options, writer, case_number - 1);
  return answers.answer(row, out);
}

int run_size_with(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
                  const SizeOptions& options, SizeWriter& writer) {
  SizeAnswers answers(options, writer);
  return run_case_file(in, input_name, out, errors, answers, options.units);
}

int run_size(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
             const SizeOptions& options) {
  return with_writer(options, [&](SizeWriter& writer) {
    return run_size_with(in, input_name, out, errors, options, writer);
  });
}

int run_size_file(std::string_view path, std::FILE* out, std::FILE* errors,
                  const SizeOptions& options) {
  return with_writer(options, [&](SizeWriter& writer) {
    SizeAnswers answers(options, writer);
    return run_case_path(path, out, errors, answers, options.units);
  });
}
