#include "sizing/size_run.h"

#include <optional>
#include <string_view>

#include "cases/case_cells.h"
#include "cases/case_file.h"
#include "driver/pass_without_screens.h"
#include "formats/cell_text.h"
#include "job.h"
#include "model/defaults.h"
#include "model/pipe_sizes.h"
#include "model/results_guard.h"
#include "model/standard_pipes.h"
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

Text no_size_reason(std::string_view schedule) {
  Text reason = "NO PIPE SIZE OF SCHEDULE ";
  reason += schedule;
  reason += " IN THE PIPE TABLE";
  return reason;
}

// A schedule by its name as a cell gives it, and its place in the standard tables; none for a
// number they lack. A named one has no number.
struct SizedSchedule {
  std::int16_t number;     // 0 for a named one
  std::string_view named;  // empty for a numbered one
  std::optional<int> schedule;
  CellText number_text = CellText(number);
  std::string_view name() const { return named.empty() ? number_text.view() : named; }
};

// Every size of the standard that has the schedule; none for a number the standards lack. Where
// the built-in table holds a size, its dimensions serve, so the sizes it holds keep their figures.
PipeSizes sized_sizes(const SizedSchedule& schedule) {
  return schedule.schedule ? standard_pipe_sizes(*schedule.schedule) : PipeSizes{};
}

class SizeAnswers final : public CaseAnswers {
 public:
  // cases_before: the cases of the run before the first this one answers.
  SizeAnswers(const SizeOptions& options, SizeWriter& writer, long cases_before = 0)
      : options_(options), writer_(writer), case_number_(cases_before) {}

  void start(TextOut& out, const CaseHeader& header) override {
    writer_.start(out, title_columns_of(header));
  }

  bool answer(const CaseRow& row, TextOut& out) override {
    ++case_number_;
    any_size_refused_ = false;
    titles_ = title_cells_of(row);
    Text refusal = take_case_row(row, units_, ignored_by_sizing);
    if (refusal.empty()) refusal = size_each(row, out);
    if (refusal.empty()) {
      writer_.end_case(out);
      return !any_size_refused_;
    }
    const CellsByColumn given = cells_as_sized(row);
    writer_.answer(titled(refused_case(case_number_, given,
                                       refusal_in(refusal, options_.units).view(), units_)),
                   out);
    writer_.end_case(out);
    return false;
  }

 private:
  // An answer of the case, with its title cells.
  SizeAnswer titled(SizeAnswer answer) const {
    answer.titles = &titles_;
    return answer;
  }

  // --schedule, else the case's schedule, else 40; either may be a named one.
  SizedSchedule schedule_of_case() const {
    if (options_.named_schedule >= 0) return named_schedule(options_.named_schedule);
    if (options_.schedule == 0 && job.pipe_schedule == 0 && job.standard_schedule >= 0)
      return named_schedule(job.standard_schedule);
    const std::int16_t number = options_.schedule != 0   ? options_.schedule
                                : job.pipe_schedule != 0 ? job.pipe_schedule
                                                         : default_schedule;
    return {number, {}, pipe_schedule_numbered(number)};
  }

  static SizedSchedule named_schedule(int schedule) {
    return {0, pipe_schedules[static_cast<std::size_t>(schedule)].name, schedule};
  }

  // Returns the refusal of the whole case, which is the first size's unless its results alone
  // were refused: every other refusal of a pass comes before its pipe's figures matter. The first
  // size's pass defines the fluid, the same for every size; each other size starts from that pass.
  Text size_each(const CaseRow& row, TextOut& out) {
    const SizedSchedule schedule = schedule_of_case();
    const PipeSizes sizes = sized_sizes(schedule);
    if (sizes.count == 0) return no_size_reason(schedule.name());
    bool met = false;
    for (int i = 0; i < sizes.count; ++i) {
      const double size_in = sizes.nominal_sizes_in[i];
      if (i > 0) job = first_pass_;
      take_size(size_in, schedule.name());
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
        SizeAnswer answer = titled(computed_size(case_number_, outcome, limits, units_));
        SizeEconomics economics;
        if (options_.economics.asked) {
          economics = size_economics(outcome, size_in, schedule.name(), options_.economics);
          answer.economics = &economics;
        }
        writer_.answer(answer, out);
        met = met || meets;
        continue;
      }
      any_size_refused_ = true;
      CellsByColumn given = cells_as_sized(row);
      // The size tried, as a cell of the run's units gives it: its DN under SI.
      const CellText size_text(options_.units == UnitSystem::si ? to_si(nps_to_dn, size_in)
                                                                : size_in);
      given[index_of(nominal_size_column())] = size_text.view();
      given[index_of(schedule_column())] = schedule.name();
      writer_.answer(titled(refused_size(case_number_, given, refusal.view(), units_)), out);
    }
    return {};
  }

  // The size and the schedule taken as a row's cells would give them; a size of the tables and a
  // schedule of the standards are always taken.
  static void take_size(double size_in, std::string_view schedule) {
    take_cell(nominal_size_column(), CellText(size_in).view());
    take_cell(schedule_column(), schedule);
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
  TitleTexts titles_{};      // the case's title cells
};

template <typename Run>
int with_writer(const SizeOptions& options, Run run) {
  if (options.format == SizeFormat::table) {
    SizeTable table(options.units, options.economics.asked);
    return run(table);
  }
  SizeRows rows(options.format == SizeFormat::jsonl ? BatchFormat::jsonl : BatchFormat::csv,
                options.units, options.economics.asked);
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
  return run_case_file(in, input_name, out, errors, answers, options.units, options.methods);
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
    return run_case_path(path, out, errors, answers, options.units, options.methods);
  });
}
