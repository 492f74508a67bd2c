#include "sizing/limit_options.h"

#include <cmath>

#include "formats/command_options.h"

namespace {

constexpr const char* velocity_name = "--max-velocity";
constexpr const char* loss_name = "--max-loss-per-100ft";
constexpr const char* loss_si_name = "--max-loss-per-100m";

// A limit as the sizes are judged by it, in US units; the error when it converts to 0 or to no
// finite number, so that a given limit is always a limit.
std::string take_limit(const CLI::Option& option, const SiConversion* si, double& us_value) {
  if (option.count() == 0) return {};
  const double given = option.as<double>();
  us_value = si == nullptr ? given : to_us(*si, given);
  if (us_value > 0 && std::isfinite(us_value)) return {};
  return option.get_name() + " " + option.results().front() + " is " +
         (us_value > 0 ? "too large" : "too small") + " a limit to judge sizes by";
}

}  // namespace

void add_limit_options(CLI::App& command, const LimitTexts& texts) {
  command.add_option(velocity_name, texts.velocity_us)->type_name("FT_S")->check(above_zero);
  command.add_option(loss_name, texts.loss_us)->type_name("PSI")->check(above_zero);
  command.add_option(loss_si_name, texts.loss_si)->type_name("KPA")->check(above_zero);
}

void show_limits_in(CLI::App& command, const LimitTexts& texts, UnitSystem system) {
  const bool si = system == UnitSystem::si;
  CLI::Option* velocity = command.get_option(velocity_name);
  velocity->type_name(si ? "M_S" : "FT_S");
  velocity->description(si ? texts.velocity_si : texts.velocity_us);
}

std::string take_limits(const CLI::App& command, UnitSystem system, double& max_velocity_fps,
                        double& max_loss_per_100_ft_psi) {
  const bool si = system == UnitSystem::si;
  const CLI::Option& wrong = *command.get_option(si ? loss_name : loss_si_name);
  const CLI::Option& right = *command.get_option(si ? loss_si_name : loss_name);
  if (wrong.count() > 0)
    return wrong.get_name() + " is for --units " + (si ? "us" : "si") + "; with --units " +
           (si ? "si" : "us") + " it is " + right.get_name() + " " + right.get_type_name();
  const std::string velocity =
      take_limit(*command.get_option(velocity_name), si ? &ft_s_to_m_s : nullptr, max_velocity_fps);
  if (!velocity.empty()) return velocity;
  return take_limit(right, si ? &psi_per_100_ft_to_kpa_per_100_m : nullptr,
                    max_loss_per_100_ft_psi);
}
