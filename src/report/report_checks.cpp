/*
 * Turns the check rules and one case into an HTML table with a row per check. The rules come from
 * check_rules() and decide the order of the rows and whether a finding applies; the table here
 * adds the words, the figures to show and the cases a check is meant for. The two are joined by
 * their CheckLine. Each figure is read from the subject in US units and converted only as its cell
 * is written.
 */
#include "report/report_checks.h"

#include <string>

#include "calculation_methods.h"
#include "model/quantities.h"
#include "report/report_html.h"

namespace {

using S = CheckSubject;
using Q = Quantity;

// A value or a limit of a check: a figure in the US unit of its quantity, or a fixed text.
struct CheckAmount {
  // Null for a fixed text. A plain function pointer, so that lambdas without captures can fill a
  // constexpr table.
  double (*value)(const S& subject) = nullptr;
  // Left at none for a pure ratio such as the Reynolds number, which is then written without a
  // unit.
  Quantity quantity = Q::none;
  std::string_view text = {};
};

// The sheet's side of one rule: judges decides whether the case gets the row at all, while the
// verdict in it comes from the rule.
struct SheetCheck {
  CheckLine line;
  std::string_view asks;
  bool (*judges)(const S& subject);
  CheckAmount value;
  CheckAmount limit;
};

bool liquid(const S& s) {
  return !s.figures.is_compressible;
}
bool gas_or_steam(const S& s) {
  return s.figures.is_compressible;
}
bool any_case(const S&) {
  return true;
}

// Shared by the compressible_flow and average_density rows, which compare the same ratio with
// different limits.
constexpr CheckAmount loss_ratio = {[](const S& s) { return s.checks.pressure_loss_ratio; }};
constexpr CheckAmount reynolds = {[](const S& s) { return s.pass.reynolds_number; }};
constexpr CheckAmount judged_velocity = {[](const S& s) { return s.checks.judged_velocity_fps; },
                                         Q::velocity};

// The order here does not reach the sheet, as rows follow check_rules(). Each line needs one entry
// at most: the search stops at the first match, so a second would never be shown.
constexpr SheetCheck sheet_checks[] = {
    {CheckLine::loss_above_inlet_pressure,
     "Pressure change within the inlet pressure",
     [](const S& s) { return liquid(s) && s.figures.has_outlet_pressure; },
     {[](const S& s) { return s.figures.total_pressure_change_psi; }, Q::pressure_change},
     {[](const S& s) { return s.pass.inlet_pressure_psia; }, Q::absolute_pressure}},
    {CheckLine::choked_flow,
     "Flow below the isothermal speed of sound at the outlet (Crane TP-410)",
     gas_or_steam,
     {[](const S& s) { return s.figures.isothermal_outlet_pressure_psia; }, Q::absolute_pressure},
     {.text = "an outlet pressure"}},
    {CheckLine::compressible_flow,
     "Loss over inlet pressure, compressible flow (Crane TP-410)",
     gas_or_steam,
     loss_ratio,
     {[](const S&) { return average_density_ratio_limit; }}},
    {CheckLine::average_density,
     "Loss over inlet pressure, inlet density (Crane TP-410)",
     gas_or_steam,
     loss_ratio,
     {[](const S&) { return inlet_density_ratio_limit; }}},
    {CheckLine::above_erosional,
     "Outlet velocity within the erosional velocity (API RP 14E)",
     gas_or_steam,
     judged_velocity,
     {[](const S& s) { return s.checks.erosional_velocity_fps; }, Q::velocity}},
    {CheckLine::above_liquid_limit,
     "Liquid velocity within the service limit",
     liquid,
     judged_velocity,
     {[](const S&) { return liquid_velocity_limit_fps; }, Q::velocity}},
    {CheckLine::critical_zone,
     "Reynolds number outside the critical zone",
     any_case,
     reynolds,
     {.text = "below 2000 or from 4000"}},
    {CheckLine::laminar_through_fittings,
     "Turbulent flow through fittings of turbulent K",
     [](const S& s) {
       // Without fittings, or with a method that holds in laminar flow, there is nothing to judge
       // and the row is left out.
       return s.figures.fittings_equivalent_length_ft > 0 &&
              !holds_in_laminar_flow(s.pass.fittings_method);
     },
     reynolds,
     {.text = "from 2000"}},
};

// Null when the table has no entry for the line, which the caller must test before use.
const SheetCheck* sheet_check_of(CheckLine line) {
  for (const SheetCheck& check : sheet_checks)
    if (check.line == line) return &check;
  return nullptr;
}

// The value pointer is tested first, so a text amount never calls it. The same system goes to the
// figure and to its unit, which keeps the two in step.
void put_amount(TextOut& out, const CheckAmount& amount, const S& subject, UnitSystem system) {
  out.put("<td class=\"num\">");
  if (amount.value == nullptr) {
    write_html_text(out, amount.text);
  } else {
    write_significant(out, in_system(amount.quantity, amount.value(subject), system));
    if (amount.quantity != Q::none) {
      out.put(' ');
      write_html_text(out, unit_text(amount.quantity, system));
    }
  }
  out.put("</td>");
}

// A rule's level is what it would report if it applied. A warning rule that does not apply thus
// becomes none and reads "Pass"; one that applies reads "Warning".
void put_verdict(TextOut& out, CheckLevel level, bool applies) {
  write_verdict_cell(out, applies ? level : CheckLevel::none);
}

}  // namespace

// None takes the class "pass" here, not the "ok" that status_class gives it, so a style for these
// cells must select "verdict pass".
void write_verdict_cell(TextOut& out, CheckLevel verdict) {
  out.put("<td class=\"verdict ");
  out.put(verdict == CheckLevel::none ? "pass" : status_class(verdict));
  out.put("\">");
  out.put(status_word(verdict));
  out.put("</td>");
}

// The level's number is the index, so CheckLevel must count none, caution, warning from 0; a new
// level needs a word here and a class in status_class.
std::string_view status_word(CheckLevel level) {
  constexpr std::string_view words[] = {"Pass", "Caution", "Warning"};
  return words[static_cast<int>(level)];
}

std::string_view status_class(CheckLevel level) {
  constexpr std::string_view classes[] = {"ok", "caution", "warning"};
  return classes[static_cast<int>(level)];
}

void write_check_list(TextOut& out, const CheckSubject& subject, UnitSystem system) {
  out.put(
      "<table class=\"checks\"><caption>Checks</caption><thead><tr><th>check</th><th>value</th>"
      "<th>limit</th><th>verdict</th></tr></thead><tbody>");
  for (const CheckRule& rule : check_rules()) {
    const SheetCheck* check = sheet_check_of(rule.line);
    // Asked for every rule before judges is, so a rule must be able to answer for liquids and
    // gases alike.
    const bool applies = rule.applies(subject);
    if (check == nullptr) {
      // A rule the sheet has no words for yet shows only when it applies, by its line's text.
      if (!applies) continue;
      // Spans the check, value and limit columns, so that the verdict still falls in the fourth.
      out.put("<tr><td colspan=\"3\">");
      write_html_text(out, rule.text);
      out.put("</td>");
      put_verdict(out, rule.level, true);
      out.put("</tr>");
      continue;
    }
    // Comes before the verdict and overrides it: judges must hold wherever its rule can apply, or
    // the finding would be missing from the sheet.
    if (!check->judges(subject)) continue;
    out.put("<tr><td>");
    write_html_text(out, check->asks);
    out.put("</td>");
    put_amount(out, check->value, subject, system);
    put_amount(out, check->limit, subject, system);
    put_verdict(out, rule.level, applies);
    out.put("</tr>");
  }
  out.put("</tbody></table>");
}
