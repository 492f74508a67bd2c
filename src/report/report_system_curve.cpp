/*
 * Builds the curve by running the case's pass again at each flow above zero until one chokes, then
 * narrows down where choking begins. The passes work in the shared job variables, so each run
 * first puts the case's cells back and then changes the flow.
 */
#include "report/report_system_curve.h"

#include "cases/case_columns.h"

namespace {

constexpr double points_per_design_flow = design_point;
// Each halving costs a whole pass; twelve divide the step by 4096.
constexpr int choke_halvings = 12;

const InputColumn& flow_column() {
  static const InputColumn& column = *input_column_named("flow");
  return column;
}

struct PointFigure {
  bool computed;
  bool choked;
  CellValue value;
};

// The case's row with its flow cell giving this flow: the cell's shortest decimal reads back as
// the same double, which the pass takes as the flow.
PointFigure figure_at(const JobVariables& case_cells, PipeSource pipe, double flow,
                      const OutputColumn& figure) {
  // The whole job is restored first, since the run before left its own results and flow in it.
  job = case_cells;
  field_real(flow_column()) = flow;
  PassResults results;
  // Any text returned is a refusal, and the point then has no figure.
  if (!run_pass_without_screens(pipe, UnitSystem::us, &results).empty()) return {false, false, {}};
  const PassOutcome outcome = outcome_of(job, results);
  return {true, outcome.figures.flow_is_choked, figure.value(outcome)};
}

// Between a flow that passes and one that chokes, by halving.
double choke_flow_between(const JobVariables& case_cells, PipeSource pipe, double passing,
                          double choked, const OutputColumn& figure) {
  // A middle flow that is refused counts as not choked and raises the lower end.
  for (int i = 0; i < choke_halvings; ++i) {
    const double middle = (passing + choked) / 2;
    const PointFigure point = figure_at(case_cells, pipe, middle, figure);
    if (point.computed && point.choked) {
      choked = middle;
    } else {
      passing = middle;
    }
  }
  return (passing + choked) / 2;
}

}  // namespace

SystemCurve system_curve(const JobVariables& case_cells, const PassOutcome& design) {
  SystemCurve curve;
  curve.compressible = design.figures.is_compressible;
  const OutputColumn& figure = result_column(curve.compressible ? ResultColumn::outlet_pressure_psia
                                                                : ResultColumn::total_head_ft);
  // No flow is run for the first point; its flow stays zero.
  curve.values[0] = curve.compressible ? design.pass.inlet_pressure_psia
                                       : value_of(ResultColumn::static_head_ft, design).number;
  curve.has_value[0] = true;
  job = case_cells;
  // Read after the cells are restored, as the flow comes from the job variables.
  const double design_flow = field_real(flow_column());
  const PipeSource pipe = pipe_source_of_case();
  for (int i = 1; i < system_curve_points; ++i) {
    // A design flow of 200 gives 50 at point 5 and 300 at point 30. Flows are filled in beyond the
    // choke too, but without values.
    curve.flows[i] = design_flow * i / points_per_design_flow;
    if (curve.chokes) continue;
    const PointFigure point = figure_at(case_cells, pipe, curve.flows[i], figure);
    if (point.choked) {
      curve.chokes = true;
      curve.choke_flow =
          choke_flow_between(case_cells, pipe, curve.flows[i - 1], curve.flows[i], figure);
      continue;
    }
    curve.has_value[i] = point.value.kind == CellValue::Kind::number;
    curve.values[i] = point.value.number;
  }
  return curve;
}
