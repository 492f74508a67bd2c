/*
 * Computes a line in two stages that both work through the global job. plan_line reads each
 * segment's cells, defines its pipe, keeps the resulting job in line.taken(i) and shares out the
 * reducers' K, stopping at the first refusal. march_line then restores those jobs in flow order,
 * gives each the state carried from upstream, runs its pass and hands the answer to the sink. The
 * march needs a plan made from the same line, and changes neither, so one plan can be marched
 * repeatedly with different starts; job is overwritten each time.
 */
#include "line/line_march.h"

#include <cmath>
#include <limits>
#include <string>

#include "formats/cell_text.h"
#include "line/segment_cells.h"
#include "model/checks.h"
#include "model/isothermal_flow.h"
#include "model/npsh.h"
#include "model/reference_conditions.h"
#include "model/results_figures.h"
#include "model/transition_k.h"
#include "model/unit_choices.h"

namespace {

constexpr double minutes_per_hour = 60;

Text segment_refusal(const Text& reason, int segment) {
  // A reason that already names its segment is kept as it is; any other gets a prefix counted from
  // 1, so index 1 gives "SEGMENT 2: ".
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

// Returns an empty text on success. The order matters: the pump's fluid test and the piping both
// work on job as take_segment leaves it.
Text plan_segment(StoredLine& line, const CaseHeader& header, int i, const LineOptions& options,
                  LinePlan& plan, double& bore_in, double& angle_deg) {
  const CaseRow row{line.cells(i), header};
  Text reason = segment_cells_refusal(row, i, options.units);
  if (!reason.empty()) return reason;
  if (!reducer_angle_of(line_cell(row, LineColumn::reducer_angle), angle_deg))
    return reducer_angle_refusal(i);
  CaseUnits units;
  reason = take_segment(line, header, i, options, units);
  // The first segment's units serve the whole line, and are kept before the reason is tested, so
  // the plan has them even when take_segment refuses.
  if (i == 0) plan.units = units;
  if (!reason.empty()) return reason;
  reason = take_pump_cells(row, i, plan.units, plan.pumps[i]);
  if (reason.empty()) reason = take_destination(row, i, options.units, plan.destination_psia);
  if (!reason.empty()) return reason;
  if (plan.pumps[i].present && job.fluid_type != liquid_fluid) return Text("A PUMP NEEDS A LIQUID");
  reason = define_piping_without_screens(pipe_source_of_case(), options.units);
  // Kept only after the piping is defined, so the march can start from it without defining the
  // pipe again.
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
  double density_lb_ft3 = 0;        // the first pass's: a liquid's, which the line keeps
};

// Overrides only what the start holds. A mass flow is applied after a flow rate and so wins over
// it, taking the units to lb/hr too.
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
  // Without the mark, a carried temperature of 0 F would count as not given.
  job.temperature_given = true;
  // A density of 0.5 lb/ft3 typed at 100 psia becomes 0.4 at 80 psia.
  if (state.typed_density_lb_ft3 > 0)
    job.density_text.assign(
        CellText(isothermal_density_lb_ft3(state.typed_density_lb_ft3, state.inlet_pressure_psia,
                                           inlet_pressure_psia))
            .view());
}

// Must be called while job still holds the first pass; 50 lb/min is carried on as 3,000 lb/hr. The
// inlet pressure serves only to scale a gas's or steam's density, so a pump's added pressure,
// possible only with a liquid, does not disturb it.
LineState state_of_first_pass(bool density_typed) {
  const bool compressible = job.fluid_type == gas_fluid || job.fluid_type == steam_fluid;
  return {job.mass_flow_lb_min * minutes_per_hour, job.inlet_temperature_f, job.inlet_pressure_psia,
          compressible && density_typed ? job.density_lb_ft3 : 0, job.density_lb_ft3};
}

Text not_reached_text(LineEnd end, int segment) {
  Text text("NOT REACHED: SEGMENT ");
  text += std::to_string(segment).c_str();
  text += end == LineEnd::choked          ? " IS CHOKED"
          : end == LineEnd::pressure_lost ? " LOSES ITS WHOLE INLET PRESSURE"
                                          : " IS REFUSED";
  return text;
}

// NaN compares unequal even to itself, so a figure that may be missing has to be tested with
// std::isnan.
constexpr double no_figure = std::numeric_limits<double>::quiet_NaN();

// The pressure (psi) of a head (ft) in a liquid, rho H / 144.
double pressure_of_head_psi(double head_ft, double density_lb_ft3) {
  // A head of 100 ft at 62.37 lb/ft3 gives about 43.3 psi.
  return head_ft * density_lb_ft3 / 144;
}

// A segment's pass with its pump's head added at its inlet. A liquid's density is known only
// from a pass, so the first segment's is run once without the pump first.
Text pumped_pass(double head_ft, double density_lb_ft3, PassResults& results) {
  // The carried density is 0 until the first segment is computed; later segments bring a density
  // and run a single pass.
  if (!(density_lb_ft3 > 0)) {
    const JobVariables before = job;
    const Text reason = run_pass_with_piping_defined(&results);
    if (!reason.empty()) return reason;
    density_lb_ft3 = job.density_lb_ft3;
    // The trial pass has written its results into job, so the inputs are put back before the real
    // one.
    job = before;
  }
  job.inlet_pressure_psia += pressure_of_head_psi(head_ft, density_lb_ft3);
  return run_pass_with_piping_defined(&results);
}

// The pump's figures once its segment is computed: NPSHa at the pressure just before the pump,
// the segment's inlet less the loss of a contraction into it, K rho V^2 / (2 g 144) psi; and
// the pump's brake horsepower, w H / (33,000 eta), w in lb/min and H in ft.
void pump_figures(const SegmentPump& pump, double head_ft, double inlet_psia, double k_in,
                  PassResults& results, SegmentAnswer& answer) {
  const double v = job.velocity_fps;
  const double rho = job.density_lb_ft3;
  // With K 0.5, 62.4 lb/ft3 and 10 ft/s the loss is about 0.34 psi.
  const double suction_psia = inlet_psia - k_in * rho * v * v / (2 * gravity_ft_s2 * 144);
  answer.pump_head_ft = head_ft;
  answer.vapour_pressure_psia = vapour_pressure_psia(pump, job.inlet_temperature_f);
  answer.npsh_available_ft = npsh_available_ft(suction_psia, answer.vapour_pressure_psia, rho, v);
  answer.npsh_margin_ratio =
      pump.npsh_required_ft ? answer.npsh_available_ft / *pump.npsh_required_ft : no_figure;
  // The NPSH checks judge the segment's pass once its figures are known.
  const bool judged = !std::isnan(answer.npsh_available_ft) && pump.npsh_required_ft;
  job.npsh_available_ft = judged ? answer.npsh_available_ft : 0;
  job.npsh_required_ft = judged ? *pump.npsh_required_ft : 0;
  // check_results reads job, so both NPSH values must be stored before this call.
  if (judged) results.checks = check_results(job, results.figures);
  ResultsFigures& figures = results.figures;
  if (!figures.has_brake_horsepower) return;
  constexpr double ft_lbf_per_min_per_hp = 33000;
  // 1,000 lb/min raised 99 ft at an efficiency of 0.75 takes 4 hp.
  figures.brake_horsepower =
      job.mass_flow_lb_min * head_ft / (ft_lbf_per_min_per_hp * job.pump_efficiency);
}

}  // namespace

// The caller's refusal comes first. A line that ended choked or without pressure gives an empty
// text, just as a delivered one does.
std::string stopped_line_text(const LineMarch& march, std::string_view refusal) {
  if (!refusal.empty()) return std::string(refusal);
  if (march.end != LineEnd::refused) return {};
  return "SEGMENT " + std::to_string(march.last_segment) + " IS REFUSED";
}

// Pumps in series pass the same flow, so the shortest curve sets the limit while the shutoff heads
// add up: curves ending at 400 and 300 with heads of 100 and 50 ft give 300 and 150 ft.
LinePumps pumps_of(const LinePlan& plan) {
  LinePumps pumps;
  for (int i = 0; i < plan.count; ++i) {
    const SegmentPump& pump = plan.pumps[i];
    if (!pump.present) continue;
    const double last = last_flow(pump.curve);
    pumps.last_flow = pumps.count == 0 ? last : std::fmin(pumps.last_flow, last);
    pumps.shutoff_head_ft += shutoff_head_ft(pump.curve);
    ++pumps.count;
  }
  return pumps;
}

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
    // Added, not assigned, because a middle segment has a reducer at both ends: the second of
    // three takes the downstream K of the first joint and the upstream K of the second.
    plan.transition_k[i - 1] += k.upstream;
    plan.transition_k[i] += k.downstream;
    // The inlet's share is also kept apart, since only that loss lies ahead of a pump at the
    // segment's inlet.
    plan.transition_in_k[i] = k.downstream;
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
  double pump_flow = 0;  // the first segment's flow, in the units its curve is in
  for (int i = 0; i < plan.count; ++i) {
    const CaseRow row{line.cells(i), header};
    SegmentAnswer answer{
        .number = i + 1, .row = row, .distance_ft = distance_ft, .totals = march.totals};
    // The loop runs on after the line has ended, so that the sink still gets a row for each
    // remaining segment.
    if (march.end != LineEnd::delivered) {
      const Text refusal = not_reached_text(march.end, march.last_segment);
      // This is a view of a local text, so the sink must be done with it when segment returns; the
      // same holds for the pointer to results below.
      answer.refusal = refusal.view();
      if (sink != nullptr) sink->segment(answer);
      continue;
    }
    // Assigning the whole struct also clears what the previous segment's pass left behind.
    job = line.taken(i);
    job.transition_k = plan.transition_k[i];
    const bool density_typed = !job.density_text.empty();
    if (i == 0) {
      take_start(start);
      pump_flow = job.flow_rate;
    } else {
      take_inlet_state(state, inlet_psia);
    }
    const SegmentPump& pump = plan.pumps[i];
    // Later pumps are read at the first segment's flow as well, because by then take_inlet_state
    // has put job.flow_rate in lb/hr.
    const double head_ft = pump.present ? pump_head_ft(pump.curve, pump_flow) : 0;
    const double line_inlet_psia = job.inlet_pressure_psia;
    PassResults results;
    const bool unstated = i == 0 && job.fluid_type == liquid_fluid &&
                          !(job.inlet_pressure_psia > 0 && inlet_pressure_is_stated(job));
    // No pass runs when the inlet pressure is unstated or the flow lies off the pump's curve,
    // which shows as a NaN head.
    Text reason = unstated              ? unstated_pressure_refusal(options.units)
                  : std::isnan(head_ft) ? beyond_the_curve_refusal(pump_flow, plan.units)
                  : pump.present        ? pumped_pass(head_ft, state.density_lb_ft3, results)
                                        : run_pass_with_piping_defined(&results);
    // The liquid's temperature is the pass's.
    if (reason.empty() && pump.present)
      reason = vapour_pressure_refusal(pump, job.inlet_temperature_f, i, options.units);
    // A refused row shows the pressure carried to it, which is 0 for the first segment.
    answer.inlet_pressure_psia = inlet_psia;
    answer.transition_k = plan.transition_k[i];
    if (!reason.empty()) {
      march.end = LineEnd::refused;
      march.last_segment = i + 1;
      const Text refusal = refusal_in(reason, options.units);
      answer.refusal = refusal.view();
      if (sink != nullptr) sink->segment(answer);
      continue;
    }
    if (i == 0) {
      state = state_of_first_pass(density_typed);
      march.first_flow_rate = job.flow_rate;
      march.first_mass_flow_lb_hr = state.mass_flow_lb_hr;
      march.first_density_lb_ft3 = state.density_lb_ft3;
      if (start.operating_point) march.operating_flow = pump_flow;
    }
    // With a pump, job holds the raised pressure, so the one saved before the pass is reported
    // instead.
    inlet_psia = pump.present ? line_inlet_psia : job.inlet_pressure_psia;
    if (pump.present) {
      pump_figures(pump, head_ft, inlet_psia, plan.transition_in_k[i], results, answer);
      march.pump_head_ft += head_ft;
    }
    distance_ft += job.straight_length_ft;
    add_segment(march.totals, job, results);
    if (i == 0) march.totals.inlet_pressure_psia = inlet_psia;
    march.last_segment = i + 1;
    // The answer began with the distance to the segment's inlet and now gets that to its outlet:
    // lengths of 100 and 50 ft show 100 and 150.
    answer.distance_ft = distance_ft;
    answer.inlet_pressure_psia = inlet_psia;
    answer.density_lb_ft3 = job.density_lb_ft3;
    answer.results = &results;
    if (sink != nullptr) sink->segment(answer);
    const ResultsFigures& figures = results.figures;
    // Judged after the sink's call, so the segment that ends the line is still written with its
    // figures and only those after it are not reached.
    if (figures.flow_is_choked) {
      march.end = LineEnd::choked;
    } else if (!figures.has_outlet_pressure || !(figures.outlet_pressure_psia > 0)) {
      march.end = LineEnd::pressure_lost;
    }
    // Changed last, since the answer above needed this segment's own inlet.
    inlet_psia = figures.outlet_pressure_psia;
  }
  return march;
}
