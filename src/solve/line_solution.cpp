#include "solve/line_solution.h"

#include "model/bracket_bisection.h"
#include "model/quantities.h"
#include "model/unit_choices.h"
#include "screens/check_line_text.h"

namespace {

// Doublings and halvings of the row's flow that look for the bracket's other end.
constexpr int most_bracket_steps = 60;

class Outlet {
 public:
  Outlet(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
         const SolveOptions& options)
      : line_(line), header_(header), plan_(plan), options_(options) {}

  LineMarch at(const LineStart& start) const {
    return march_line(line_, header_, plan_, options_.line, start, nullptr);
  }
  bool meets(const LineMarch& march) const {
    return march.end == LineEnd::delivered &&
           march.totals.outlet_pressure_psia >= options_.outlet_pressure_psia;
  }

 private:
  const StoredLine& line_;
  const CaseHeader& header_;
  const LinePlan& plan_;
  const SolveOptions& options_;
};

Text no_answer(const LineMarch& failing, double target_psia, double inlet_psia, UnitSystem system) {
  Text text;
  if (failing.end == LineEnd::choked) {
    text = "CHOKED BEFORE REACHING ";
    text += message_figure(Quantity::absolute_pressure, target_psia, system).view();
    return text;
  }
  text = "THE LINE CANNOT DELIVER ";
  text += message_figure(Quantity::absolute_pressure, target_psia, system).view();
  text += " FROM ";
  text += message_figure(Quantity::absolute_pressure, inlet_psia, system).view();
  return text;
}

// An edge between a flowing line and a choked one is the choke, not the target: the outlet there
// is still above it.
bool choked_at_the_edge(const LineMarch& failing, const SolveOptions& options,
                        LineSolution& solution) {
  if (failing.end != LineEnd::choked) return false;
  solution.refusal = no_answer(failing, options.outlet_pressure_psia, 0, options.line.units);
  return true;
}

LineSolution solve_flow(const Outlet& outlet, const SolveOptions& options) {
  LineSolution solution;
  const LineMarch row = outlet.at({});
  solution.row_refused = row.end == LineEnd::refused;
  if (solution.row_refused) return solution;
  if (!(row.first_flow_rate > 0)) {
    solution.refusal = "THE ROW'S FLOW, WHERE THE SEARCH STARTS, MUST BE ABOVE 0";
    return solution;
  }
  const auto at = [&](double flow) { return outlet.at({flow, {}, {}}); };
  const auto meets = [&](double flow) { return outlet.meets(at(flow)); };
  Bracket bracket{0, row.first_flow_rate};
  LineMarch failing = row;
  if (outlet.meets(row)) {
    bracket = {row.first_flow_rate, 2 * row.first_flow_rate};
    for (int step = 0; step < most_bracket_steps && meets(bracket.fails); ++step)
      bracket = {bracket.fails, 2 * bracket.fails};
  } else {
    double flow = row.first_flow_rate / 2;
    for (int step = 0; step < most_bracket_steps; ++step, flow /= 2) {
      const LineMarch march = at(flow);
      if (outlet.meets(march)) {
        bracket.meets = flow;
        break;
      }
      failing = march;
      bracket.fails = flow;
    }
    if (bracket.meets == 0) {
      solution.refusal = no_answer(failing, options.outlet_pressure_psia,
                                   row.totals.inlet_pressure_psia, options.line.units);
      return solution;
    }
  }
  bracket = bisect(bracket, meets, solved_relative_precision);
  if (choked_at_the_edge(at(bracket.fails), options, solution)) return solution;
  solution.found = true;
  solution.start.flow_rate = bracket.meets;
  solution.value = bracket.meets;
  return solution;
}

LineSolution solve_inlet_pressure(const Outlet& outlet, const SolveOptions& options) {
  LineSolution solution;
  LineStart start;
  // A flow in actual ft3/min is the mass it is at the row's stated inlet state.
  if (job.flow_units == flow_in_icfm) {
    const LineMarch row = outlet.at({});
    solution.row_refused = row.end == LineEnd::refused && row.last_segment == 1;
    if (solution.row_refused) return solution;
    start.mass_flow_lb_hr = row.first_mass_flow_lb_hr;
  }
  const auto at = [&](double psia) {
    LineStart at_pressure = start;
    at_pressure.inlet_pressure_psia = psia;
    return outlet.at(at_pressure);
  };
  const LineMarch highest = at(highest_inlet_pressure_psia);
  if (!outlet.meets(highest)) {
    // Refused at the highest pressure as well as at its own, the row shows its own reason: no
    // pressure cures a flow the calculation cannot represent.
    solution.row_refused = highest.end == LineEnd::refused && outlet.at({}).end == LineEnd::refused;
    if (!solution.row_refused)
      solution.refusal = no_answer(highest, options.outlet_pressure_psia,
                                   highest_inlet_pressure_psia, options.line.units);
    return solution;
  }
  // No line delivers a pressure above 0 from an inlet at 0 psia.
  const Bracket bracket = bisect(
      {highest_inlet_pressure_psia, 0}, [&](double psia) { return outlet.meets(at(psia)); },
      solved_relative_precision);
  if (choked_at_the_edge(at(bracket.fails), options, solution)) return solution;
  solution.found = true;
  solution.start = start;
  solution.start.inlet_pressure_psia = bracket.meets;
  solution.value = bracket.meets;
  return solution;
}

}  // namespace

LineSolution solve_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                        const SolveOptions& options) {
  const Outlet outlet(line, header, plan, options);
  if (options.quantity == SolveFor::flow) return solve_flow(outlet, options);
  // The first segment's flow units are the row's.
  job = line.taken(0);
  return solve_inlet_pressure(outlet, options);
}
