#pragma once
// The velocity and loss limits of a command that sizes, as given in the units of its run.
#include <string>

#include "model/si_units.h"

namespace CLI {
class App;
}  // namespace CLI

// The texts of the limits' help, the velocity's in either system.
struct LimitTexts {
  const char* velocity_us;
  const char* velocity_si;
  const char* loss_us;
  const char* loss_si;
};

void add_limit_options(CLI::App& command, const LimitTexts& texts);
// The velocity limit's help in the units asked for.
void show_limits_in(CLI::App& command, const LimitTexts& texts, UnitSystem system);
// The limits given, as the US ones the sizes are judged by; 0 where none is given. Returns the
// usage error of a loss limit of the other system, which names its counterpart, or of a limit
// that is no limit in US units; empty when the limits are taken.
std::string take_limits(const CLI::App& command, UnitSystem system, double& max_velocity_fps,
                        double& max_loss_per_100_ft_psi);
