#include "screens/check_line_text.h"

#include <initializer_list>
#include <string_view>

#include "display/number_text.h"

namespace {

constexpr double percent = 100;

// The value rounded to the template's decimals, halves away from zero, without blanks; one that
// does not fit is written as ">" and the template's largest value ("###" gives ">999").
Text compact(double value, std::string_view numeric_template) {
  const Text formatted = template_format(value, numeric_template);
  Text text;
  if (formatted.view().starts_with('%')) {
    text += '>';
    for (const char c : numeric_template) text += c == '#' ? '9' : c;
    return text;
  }
  for (const char c : formatted.view())
    if (c != ' ') text += c;
  return text;
}

Text joined(std::initializer_list<std::string_view> parts) {
  Text text;
  for (const std::string_view part : parts) text += part;
  return text;
}

// The figures of the line in a unit system, each with its unit: pressures and velocities with
// one decimal, up to 99999.9, a limit with the decimals it needs up to two.
class LineFigures {
 public:
  explicit LineFigures(UnitSystem system) : si_(system == UnitSystem::si) {}
  Text pressure(double psia) const { return figure(psia, psi_to_kpa, si_ ? " KPA" : " PSIA"); }
  Text pressure_change(double psi) const { return figure(psi, psi_to_kpa, si_ ? " KPA" : " PSI"); }
  Text velocity(double fps) const { return figure(fps, ft_s_to_m_s, velocity_unit()); }
  Text velocity_limit(double fps) const {
    Text text = compact(in_system(fps, ft_s_to_m_s), "#####.##");
    while (text.view().ends_with('0')) text.pop_back();
    if (text.view().ends_with('.')) text.pop_back();
    text += velocity_unit();
    return text;
  }

 private:
  std::string_view velocity_unit() const { return si_ ? " M/S" : " FT/S"; }
  double in_system(double us_value, SiConversion conversion) const {
    return si_ ? to_si(conversion, us_value) : us_value;
  }
  Text figure(double us_value, SiConversion conversion, std::string_view unit) const {
    Text text = compact(in_system(us_value, conversion), "#####.#");
    text += unit;
    return text;
  }

  bool si_;
};

Text loss_share(std::string_view level, const CheckResults& checks, const ResultsFigures& figures,
                const LineFigures& in) {
  return joined({level, ": LOSS IS ", compact(percent * checks.pressure_loss_ratio, "###").view(),
                 "% OF INLET PRESSURE - ISOTHERMAL OUTLET ",
                 in.pressure(figures.isothermal_outlet_pressure_psia).view()});
}

}  // namespace

Text check_line_text(const CheckResults& checks, const JobVariables& pass,
                     const ResultsFigures& figures, UnitSystem system) {
  // Each line formats only its own figures: most passes have no line, and batch and size runs
  // write the text of every pass.
  const LineFigures in(system);
  switch (checks.line) {
    case CheckLine::loss_above_inlet_pressure:
      return joined(
          {"WARNING: LOSS OF ", in.pressure_change(figures.total_pressure_change_psi).view(),
           " IS MORE THAN THE INLET PRESSURE OF ", in.pressure(pass.inlet_pressure_psia).view()});
    case CheckLine::choked_flow:
      return joined({"WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM ",
                     in.pressure(pass.inlet_pressure_psia).view()});
    case CheckLine::compressible_flow:
      return loss_share("WARNING", checks, figures, in);
    case CheckLine::average_density:
      return loss_share("CAUTION", checks, figures, in);
    case CheckLine::above_erosional: {
      const double velocity_fps =
          figures.has_outlet_velocity ? figures.outlet_velocity_fps : pass.velocity_fps;
      return joined({"CAUTION: VELOCITY ", in.velocity(velocity_fps).view(),
                     " IS ABOVE THE EROSIONAL VELOCITY ",
                     in.velocity(checks.erosional_velocity_fps).view()});
    }
    case CheckLine::above_liquid_limit:
      return joined({"CAUTION: LIQUID VELOCITY ", in.velocity(pass.velocity_fps).view(),
                     " IS ABOVE ", in.velocity_limit(liquid_velocity_limit_fps).view()});
    case CheckLine::critical_zone:
      return joined({"CAUTION: REYNOLDS NUMBER ",
                     compact(pass.reynolds_number, "##########").view(),
                     " IS IN THE CRITICAL ZONE - FRICTION UNCERTAIN"});
    case CheckLine::laminar_through_fittings:
      return joined({"CAUTION: LAMINAR FLOW (RE ",
                     compact(pass.reynolds_number, "##########").view(),
                     ") - FITTING K VALUES ARE FOR TURBULENT FLOW"});
    case CheckLine::none:
      break;
  }
  return {};
}

Text check_line_pressure(double psia, UnitSystem system) {
  return LineFigures(system).pressure(psia);
}
