#include "screens/check_line_text.h"

#include <string_view>

#include "display/number_text.h"
#include "model/check_rules.h"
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

// A figure of the line in a unit system, its unit after it.
Text figure_text(const CheckFigure& figure, double us_value, UnitSystem system) {
  Text text = compact(in_system(figure.quantity, us_value, system), figure.numeric_template);
  if (figure.drops_trailing_zeros) {
    while (text.view().ends_with('0')) text.pop_back();
    if (text.view().ends_with('.')) text.pop_back();
  }
  if (figure.quantity == Quantity::none) return text;
  text += ' ';
  text += unit_in_capitals(figure.quantity, system);
  return text;
}

}  // namespace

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
      text += figure_text(*figure, figure->value(subject), system).view();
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
  return figure_text(pressure, psia, system);
}
