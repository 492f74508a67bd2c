#pragma once
// The validity checks of a calculated pass: a line that loses more than its inlet pressure, a gas
// line that is choked or loses much of its inlet pressure, steam typed below saturation or with a
// density or viscosity far from the steam tables', a line faster than its service limit,
// in the critical zone, or laminar through fittings whose K values hold for turbulent flow only
// (the Crane K; the 2-K and 3-K methods hold in laminar flow). Each verdict has a text, the value
// written for it in the batch outputs.
#include <cstddef>
#include <string_view>

#include "job.h"
#include "model/results_figures.h"

enum class Compressibility { ok, average_density, compressible, choked };
enum class VelocityCheck { ok, above_erosional, above_liquid_limit };
enum class FlowRegime { laminar, critical, turbulent };

// The one line the results screen shows for the checks: the first whose rule applies, in the
// order of check_rules().
enum class CheckLine {
  none,
  loss_above_inlet_pressure,
  npsh_below_required,
  choked_flow,
  compressible_flow,
  steam_below_saturation,
  typed_density_far_from_steam_tables,
  typed_viscosity_far_from_steam_tables,
  npsh_margin_below_standard,
  average_density,
  above_erosional,
  above_liquid_limit,
  critical_zone,
  laminar_through_fittings,
  count_,  // the number of lines, CheckLine::none with them
};
constexpr std::size_t check_line_count = static_cast<std::size_t>(CheckLine::count_);

enum class CheckLevel { none, caution, warning };

// The service limit of a liquid's velocity.
constexpr double liquid_velocity_limit_fps = 15;

// Crane's rule for compressible fluids (Crane TP-410): with a pressure loss up to 10 % of the
// inlet pressure the inlet density serves; up to 40 % the average of the inlet and outlet
// densities does; beyond that only a compressible-flow method, here the isothermal one, serves.
constexpr double inlet_density_ratio_limit = 0.10;
constexpr double average_density_ratio_limit = 0.40;
// API RP 14E erosional velocity Ve = C / sqrt(rho), ft/s with rho in lb/ft3; C = 100 for
// continuous service.
constexpr double erosional_constant_c = 100;
// Reynolds numbers bounding the critical zone between laminar and turbulent flow.
constexpr double laminar_below_reynolds = 2000;
constexpr double turbulent_from_reynolds = 4000;
// ANSI/HI 9.6.1's least margin of NPSH available over required.
constexpr double least_npsh_margin_ratio = 1.1;

struct CheckResults {
  // The line's loss over its inlet pressure: for gas and steam (P1 - P_out) / P1, the outlet's
  // lift included, unless choked; for a liquid and a choked line the pressure loss over P1.
  double pressure_loss_ratio = 0;
  // Judged and written for gas and steam only, at the outlet's density unless choked.
  double erosional_velocity_fps = 0;
  // The velocity the velocity check judged: a liquid's; a gas's or steam's at the outlet, unless
  // choked.
  double judged_velocity_fps = 0;
  Compressibility compressibility = Compressibility::ok;
  VelocityCheck velocity_check = VelocityCheck::ok;
  FlowRegime flow_regime = FlowRegime::laminar;
  CheckLine line = CheckLine::none;
};

// From the job variables as the pass left them after the losses and the figures derived from
// them; changes none of them.
CheckResults check_results(const JobVariables& pass, const ResultsFigures& figures);

CheckLevel level_of(CheckLine line);

std::string_view text_of(Compressibility verdict);
std::string_view text_of(VelocityCheck verdict);
std::string_view text_of(FlowRegime regime);
std::string_view text_of(CheckLevel level);
