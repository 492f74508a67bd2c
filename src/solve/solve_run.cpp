#include "solve/solve_run.h"

#include "cases/case_file.h"
#include "cases/used_input_cell.h"
#include "line/line_answer.h"
#include "line/line_gathering.h"
#include "line/line_table.h"
#include "model/quantities.h"
#include "solve/line_solution.h"

namespace {

constexpr std::string_view flow_word = "flow";
constexpr std::string_view inlet_pressure_word = "inlet_pressure";

class SolveAnswers final : public LineGathering {
 public:
  explicit SolveAnswers(const SolveOptions& options) : options_(options) {}

  void start(TextOut& out, const CaseHeader&) override { out_ = &out; }

 private:
  // The columns follow the header: a line's only when it names lines.
  LineWriter& rows_for(const CaseHeader& header) {
    if (!rows_) {
      const bool lines = header.line_cells[static_cast<std::size_t>(LineColumn::line)].has_value();
      rows_ = line_writer(options_.line.format, options_.line.units, {lines, true, lines});
      rows_->start(*out_, title_columns_of(header));
    }
    return *rows_;
  }

  bool answer_line(std::string_view name, StoredLine& line, const CaseHeader& header,
                   bool overflowed, TextOut& out) override {
    LineWriter& rows = rows_for(header);
    const LinePlan plan = plan_line(line, header, options_.line);
    Text refusal = overflowed ? overflowed_line_refusal() : plan.refusal;
    if (refusal.empty()) {
      const LineSolution solution = solve_line(line, header, plan, options_);
      // A row refused as it is shows why.
      if (solution.row_refused)
        return write_line(rows, out, name, line, header, plan, options_.line, {}, std::nullopt);
      if (solution.found)
        return write_line(rows, out, name, line, header, plan, options_.line, solution.start,
                          solved_cells(solution, plan.units));
      refusal = solution.refusal;
    }
    write_refused_line(rows, out, name, line, header, plan.units, refusal.view());
    return false;
  }

  // The flow in the row's flow units, the pressure in the row's system.
  SolvedCells solved_cells(const LineSolution& solution, const CaseUnits& units) const {
    if (options_.quantity == SolveFor::inlet_pressure) {
      return {inlet_pressure_word,
              in_system(Quantity::absolute_pressure, solution.value, units.system)};
    }
    const bool si_flow = units.system == UnitSystem::si && units.si_flow != nullptr;
    return {flow_word, si_flow ? solution.value * units.si_flow->si_per_us : solution.value};
  }

  const SolveOptions& options_;
  TextOut* out_ = nullptr;
  std::unique_ptr<LineWriter> rows_;
};

}  // namespace

int run_solve(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              const SolveOptions& options) {
  SolveAnswers answers(options);
  return run_case_file(in, input_name, out, errors, answers, options.line.units);
}

int run_solve_file(std::string_view path, std::FILE* out, std::FILE* errors,
                   const SolveOptions& options) {
  SolveAnswers answers(options);
  return run_case_path(path, out, errors, answers, options.line.units);
}
