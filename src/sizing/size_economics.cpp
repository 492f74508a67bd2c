/*
 * Prices one size of a case and keeps track of the cheapest. size_economics first rules out the
 * sizes that cannot be costed, then finds the pipe's cost, adds the power the flow needs and
 * rounds the yearly costs to cents. Flow, pressures and pipe length come from the global job, so
 * it must be called while the job still holds the pass of that same size. LeastCost is then
 * offered the results one by one and needs a reset before the next case.
 */
#include "sizing/size_economics.h"

#include <cmath>

#include "job.h"
#include "model/unit_choices.h"

namespace {

constexpr double seconds_per_minute = 60;

double pump_efficiency_of(const EconomicOptions& options) {
  return job.pump_efficiency > 0 ? job.pump_efficiency : options.pump_efficiency;
}

// A nominal size of the file, inches or a DN, is the table's size when it names the same.
bool same_size(double file_size, double size_in, UnitSystem units) {
  return file_size == (units == UnitSystem::si ? to_si(nps_to_dn, size_in) : size_in);
}

// Compressible flow needs an outlet pressure here, which size_economics makes sure of before it
// calls. The flow is kept per minute in the job and wanted per second: 600 lb/min gives 10 lb/s.
double power_kw(const PassOutcome& outcome, const EconomicOptions& options) {
  const double mass_flow_lb_s = job.mass_flow_lb_min / seconds_per_minute;
  if (!outcome.figures.is_compressible)
    return liquid_pumping_power_kw(mass_flow_lb_s, outcome.figures.total_head_ft,
                                   pump_efficiency_of(options), options.motor_efficiency);
  return gas_compression_power_kw(mass_flow_lb_s, job.inlet_pressure_psia, job.density_lb_ft3,
                                  outcome.figures.outlet_pressure_psia, pump_efficiency_of(options),
                                  options.motor_efficiency);
}

// Costs to the cent, as they are written, so that the least is judged as it reads; the total is
// that of the parts written.
AnnualCosts in_cents(const AnnualCosts& costs) {
  constexpr double cents = 100;
  const auto round = [](double cost) { return std::round(cost * cents) / cents; };
  const double capital = round(costs.capital);
  const double energy = round(costs.energy);
  // Capital 10.004 and energy 5.004 are written as 10.00 and 5.00, so the total is 15.00, not the
  // 15.01 of the unrounded sum. The sum is rounded again to drop the binary residue of the
  // addition, so that equal totals compare equal.
  return {round(costs.installed), capital, energy, round(capital + energy)};
}

}  // namespace

double installed_cost_per_ft(const EconomicOptions& options, double size_in,
                             std::string_view schedule) {
  const bool si = options.cost_units == UnitSystem::si;
  // A cost per m times the metres in a foot is a cost per ft: 100 per m gives 30.48 per ft.
  const double per_ft = si ? m_per_ft : 1;
  if (options.pipe_costs.empty()) {
    const double size = si ? to_si(nps_to_dn, size_in) : size_in;
    return power_law_cost_per_length(options.cost_per_length, options.cost_exponent, size) * per_ft;
  }
  // A row of the very schedule ends the search wherever it stands, so a row for every schedule is
  // only remembered until the loop is through. Of several such general rows the last one counts,
  // of several exact ones the first.
  const PipeCost* every_schedule = nullptr;
  for (const PipeCost& cost : options.pipe_costs) {
    if (!same_size(cost.nominal_size, size_in, options.cost_units)) continue;
    if (cost.schedule == schedule) return cost.cost_per_length * per_ft;
    if (cost.schedule.empty()) every_schedule = &cost;
  }
  return every_schedule != nullptr ? every_schedule->cost_per_length * per_ft : -1;
}

// The order of the tests decides which reason is reported: a choked line that has no price either
// is reported as choked.
SizeEconomics size_economics(const PassOutcome& outcome, double size_in, std::string_view schedule,
                             const EconomicOptions& options) {
  if (job.fluid_type == steam_fluid) return {CostGap::steam, {}};
  if (outcome.figures.is_compressible && !outcome.figures.has_outlet_pressure)
    return {CostGap::choked, {}};
  const double cost_per_ft = installed_cost_per_ft(options, size_in, schedule);
  if (cost_per_ft < 0) return {CostGap::not_priced, {}};
  const AnnualCosts costs = in_cents(annual_costs(
      {.cost_per_ft = cost_per_ft,
       .straight_length_ft = job.straight_length_ft,
       .power_kw = power_kw(outcome, options),
       .hours_per_year = options.hours_per_year,
       .energy_price_per_kwh = options.energy_price_per_kwh,
       .capital_recovery_factor = capital_recovery_factor(options.interest, options.years)}));
  // The costs are returned even when one is not finite, so callers must look at the gap before
  // using them.
  const bool finite = std::isfinite(costs.installed) && std::isfinite(costs.capital) &&
                      std::isfinite(costs.energy) && std::isfinite(costs.total);
  return {finite ? CostGap::none : CostGap::out_of_range, costs};
}

std::string_view cost_gap_text(CostGap gap) {
  switch (gap) {
    case CostGap::not_priced:
      return "NOT PRICED: THE COST FILE HAS NO COST OF THIS SIZE IN ITS SCHEDULE";
    case CostGap::choked:
      return "NOT COSTED: CHOKED FLOW HAS NO OUTLET PRESSURE";
    case CostGap::steam:
      return "NOT COSTED: STEAM LINES ARE SIZED BY VELOCITY AND LOSS, NOT BY PUMPING COST";
    case CostGap::out_of_range:
      return "NOT COSTED: THE COSTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT";
    case CostGap::none:
      break;
  }
  return {};
}

// The test of index_ lets the first eligible size in whatever it costs, since total_ starts at 0.
// A later size must be strictly cheaper, so with totals of 120, 100 and 100 the second is kept.
void LeastCost::offer(int index, const SizeEconomics& economics, bool meets_limits) {
  if (!meets_limits || economics.gap != CostGap::none) return;
  if (index_ >= 0 && economics.costs.total >= total_) return;
  index_ = index;
  total_ = economics.costs.total;
}
