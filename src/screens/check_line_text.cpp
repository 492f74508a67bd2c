#include "screens/check_line_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "display/number_text.h"
#include "model/quantities.h"

namespace {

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

// The value to its significant digits in at most the width's characters, fewer decimals where
// the width has no room for them; beyond the width ">" and the largest whole number that fits.
Text significant(double value, int digits, int width) {
  int decimals = 0;
  if (value != 0 && std::isfinite(value)) {
    decimals = digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 9.9996 rounds to 10.0, one digit more before the point.
    if (std::round(std::fabs(value) * std::pow(10.0, decimals)) >= std::pow(10.0, digits))
      --decimals;
  }
  decimals = std::clamp(decimals, 0, width - 2);
  std::string numeric_template(static_cast<std::size_t>(width - (decimals > 0 ? decimals + 1 : 0)),
                               '#');
  if (decimals > 0) numeric_template += '.' + std::string(static_cast<std::size_t>(decimals), '#');
  if (!template_format(value, numeric_template).view().starts_with('%'))
    return compact(value, numeric_template);
  return compact(value, std::string(static_cast<std::size_t>(width - 1), '#'));
}

Text figure_digits(const CheckFigure& figure, double value) {
  if (figure.significant_digits == 0) return compact(value, figure.numeric_template);
  return significant(value, figure.significant_digits,
                     static_cast<int>(figure.numeric_template.size()));
}

}  // namespace

// A figure of the line in a unit system, its unit after it.
Text check_figure_text(const CheckFigure& figure, double us_value, UnitSystem system) {
  Text text = figure_digits(figure, in_system(figure.quantity, us_value, system));
  if (figure.drops_trailing_zeros) {
    while (text.view().ends_with('0')) text.pop_back();
    if (text.view().ends_with('.')) text.pop_back();
  }
  if (figure.quantity == Quantity::none) return text;
  text += ' ';
  text += unit_in_capitals(figure.quantity, system);
  return text;
}

// A refusal's figure has no row to fit, so its template reaches well beyond any pressure or
// head, and a figure converted into SI shows no trace of the conversion (900 kPa, not
// 899.9999999999999).
Text message_figure(Quantity quantity, double us_value, UnitSystem system) {
  const CheckFigure figure{nullptr, quantity, "###########.#", true};
  return check_figure_text(figure, us_value, system);
}

// Each line formats only its own figures: most passes have no line, and batch and size runs
// write the text of every pass.
Text check_line_text(const CheckResults& checks, const JobVariables& pass,
                     const ResultsFigures& figures, UnitSystem system) {
  if (checks.line == CheckLine::none) return {};
  const CheckRule& rule = rule_of(checks.line);
  const CheckSubject subject{pass, figures, checks};
  Text text = prefix_of(rule.level);
  text += ": ";
  const CheckFigure* figure = rule.figures.data();
  for (const char c : rule.text) {
    if (c == '@') {
      text += check_figure_text(*figure, figure->value(subject), system).view();
      ++figure;
    } else {
      text += c;
    }
  }
  return text;
}

Text check_line_pressure(double psia, UnitSystem system) {
  constexpr CheckFigure pressure = {nullptr, Quantity::absolute_pressure, one_decimal_figure,
                                    false};
  return check_figure_text(pressure, psia, system);
}
