#pragma once
// The validity checks of a calculated pass: the incompressible method it uses is not to be
// trusted for a gas line that loses much of its inlet pressure, and a line faster than its
// service limit or in the critical zone needs a second look. Each verdict has a text, the value
// written for it in the batch outputs.
#include <string_view>

#include "job.h"

enum class Compressibility { ok, average_density, compressible };
enum class VelocityCheck { ok, above_erosional, above_liquid_limit };
enum class FlowRegime { laminar, critical, turbulent };

// The one line the results screen shows for the checks, the first that applies, in this order.
enum class CheckLine {
  none,
  compressible_flow,
  average_density,
  above_erosional,
  above_liquid_limit,
  critical_zone
};

struct CheckResults {
  double pressure_loss_ratio = 0;     // pressure loss / inlet pressure
  double erosional_velocity_fps = 0;  // for every fluid; judged for gas and steam only
  Compressibility compressibility = Compressibility::ok;
  VelocityCheck velocity_check = VelocityCheck::ok;
  FlowRegime flow_regime = FlowRegime::laminar;
  CheckLine line = CheckLine::none;
};

// From the job variables as the pass left them after the losses; changes none of them.
CheckResults check_results(const JobVariables& pass);

std::string_view text_of(Compressibility verdict);
std::string_view text_of(VelocityCheck verdict);
std::string_view text_of(FlowRegime regime);
