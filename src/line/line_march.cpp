#include "line/line_march.h"

#include <string>

#include "formats/cell_text.h"
#include "line/segment_cells.h"
#include "model/isothermal_flow.h"
#include "model/results_figures.h"
#include "model/transition_k.h"
#include "model/unit_choices.h"

namespace {

constexpr double minutes_per_hour = 60;

Text segment_refusal(const Text& reason, int segment) {
  if (reason.view().find(" OF SEGMENT ") != std::string_view::npos) return reason;
  Text text("SEGMENT ");
  text += std::to_string(segment + 1).c_str();
  text += ": ";
  text += reason.view();
  return text;
}

// A liquid's outlet is known only from a stated inlet pressure.
Text unstated_pressure_refusal(UnitSystem system) {
  Text text(system == UnitSystem::si ? "pressure_kpa" : "pressure_psia");
  text += " OF SEGMENT 1 IS THE LINE'S INLET PRESSURE; A LIQUID LINE NEEDS IT";
  return text;
}

Text plan_segment(StoredLine& line, const CaseHeader& header, int i, const LineOptions& options,
                  LinePlan& plan, double& bore_in, double& angle_deg) {
  const CaseRow row{line.cells(i), header};
  Text reason = segment_cells_refusal(row, i, options.units);
  if (!reason.empty()) return reason;
  if (!reducer_angle_of(line_cell(row, LineColumn::reducer_angle), angle_deg))
    return reducer_angle_refusal(i);
  CaseUnits units;
  reason = take_segment(line, header, i, options, units);
  if (i == 0) plan.units = units;
  if (!reason.empty()) return reason;
  reason = define_piping_without_screens(pipe_source_of_case(), options.units);
  line.taken(i) = job;
  bore_in = job.pipe_inside_diameter_in;
  return reason;
}

// The first segment's state, which the later ones take at their own inlet pressure.
struct LineState {
  double mass_flow_lb_hr = 0;
  double temperature_f = 0;
  double inlet_pressure_psia = 0;
  double typed_density_lb_ft3 = 0;  // 0 unless a gas's or steam's density was typed
};

void take_start(const LineStart& start) {
  if (start.flow_rate) job.flow_rate = *start.flow_rate;
  if (start.mass_flow_lb_hr) {
    job.flow_rate = *start.mass_flow_lb_hr;
    job.flow_units.assign(flow_in_lb_hr);
  }
  if (start.inlet_pressure_psia) job.inlet_pressure_psia = *start.inlet_pressure_psia;
}

// A later segment: the first one's mass flow and temperature at its own inlet pressure; a typed
// density of a gas or steam isothermal, rho = rho1 P / P1.
void take_inlet_state(const LineState& state, double inlet_pressure_psia) {
  job.inlet_pressure_psia = inlet_pressure_psia;
  job.flow_rate = state.mass_flow_lb_hr;
  job.flow_units.assign(flow_in_lb_hr);
  job.inlet_temperature_f = state.temperature_f;
  job.temperature_given = true;
  if (state.typed_density_lb_ft3 > 0)
    job.density_text.assign(
        CellText(isothermal_density_lb_ft3(state.typed_density_lb_ft3, state.inlet_pressure_psia,
                                           inlet_pressure_psia))
            .view());
}

LineState state_of_first_pass(bool density_typed) {
  const bool compressible = job.fluid_type == gas_fluid || job.fluid_type == steam_fluid;
  return {job.mass_flow_lb_min * minutes_per_hour, job.inlet_temperature_f, job.inlet_pressure_psia,
          compressible && density_typed ? job.density_lb_ft3 : 0};
}

Text not_reached_text(LineEnd end, int segment) {
  Text text("NOT REACHED: SEGMENT ");
  text += std::to_string(segment).c_str();
  text += end == LineEnd::choked          ? " IS CHOKED"
          : end == LineEnd::pressure_lost ? " LOSES ITS WHOLE INLET PRESSURE"
                                          : " IS REFUSED";
  return text;
}

}  // namespace

LinePlan plan_line(StoredLine& line, const CaseHeader& header, const LineOptions& options) {
  LinePlan plan;
  plan.count = line.count();
  std::array<double, most_segments> bores{};
  for (int i = 0; i < plan.count; ++i) {
    double angle_deg = sudden_angle_deg;
    const Text reason = plan_segment(line, header, i, options, plan, bores[i], angle_deg);
    if (!reason.empty()) {
      plan.refusal = segment_refusal(reason, i);
      return plan;
    }
    if (i == 0) continue;
    const TransitionK k = transition_k(bores[i - 1], bores[i], angle_deg);
    plan.transition_k[i - 1] += k.upstream;
    plan.transition_k[i] += k.downstream;
  }
  return plan;
}

LineMarch march_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                     const LineOptions& options, const LineStart& start, SegmentSink* sink) {
  LineMarch march;
  march.end = LineEnd::delivered;
  LineState state;
  double inlet_psia = 0;
  double distance_ft = 0;
  for (int i = 0; i < plan.count; ++i) {
    const CaseRow row{line.cells(i), header};
    if (march.end != LineEnd::delivered) {
      if (sink != nullptr)
        sink->segment({i + 1, row, distance_ft, 0, 0, 0, nullptr,
                       not_reached_text(march.end, march.last_segment).view(), march.totals});
      continue;
    }
    job = line.taken(i);
    job.transition_k = plan.transition_k[i];
    const bool density_typed = !job.density_text.empty();
    if (i == 0) {
      take_start(start);
    } else {
      take_inlet_state(state, inlet_psia);
    }
    PassResults results;
    const bool unstated = i == 0 && job.fluid_type == liquid_fluid &&
                          !(job.inlet_pressure_psia > 0 && inlet_pressure_is_stated(job));
    const Text reason = unstated ? unstated_pressure_refusal(options.units)
                                 : run_pass_with_piping_defined(&results);
    if (!reason.empty()) {
      march.end = LineEnd::refused;
      march.last_segment = i + 1;
      if (sink != nullptr)
        sink->segment({i + 1, row, distance_ft, inlet_psia, 0, plan.transition_k[i], nullptr,
                       refusal_in(reason, options.units).view(), march.totals});
      continue;
    }
    if (i == 0) {
      state = state_of_first_pass(density_typed);
      march.first_flow_rate = job.flow_rate;
      march.first_mass_flow_lb_hr = state.mass_flow_lb_hr;
    }
    inlet_psia = job.inlet_pressure_psia;
    distance_ft += job.straight_length_ft;
    add_segment(march.totals, job, results);
    march.last_segment = i + 1;
    if (sink != nullptr)
      sink->segment({i + 1,
                     row,
                     distance_ft,
                     inlet_psia,
                     job.density_lb_ft3,
                     plan.transition_k[i],
                     &results,
                     {},
                     march.totals});
    const ResultsFigures& figures = results.figures;
    if (figures.flow_is_choked) {
      march.end = LineEnd::choked;
    } else if (!figures.has_outlet_pressure || !(figures.outlet_pressure_psia > 0)) {
      march.end = LineEnd::pressure_lost;
    }
    inlet_psia = figures.outlet_pressure_psia;
  }
  return march;
}
