/*
 * Shows a pump of a line on the calculation sheet: its curve's form and points, the operating
 * point of the line's pumps together, and its NPSH figures and verdicts. The work is in two steps.
 * pump_block_of collects the pump's own figures while the job still holds its segment's pass;
 * write_pump_block turns them into HTML later, with the line-wide figures from the system curve. A
 * block keeps a pointer to its pump, so the plan must outlive it.
 */
#include "report/report_pump_block.h"

#include <cmath>
#include <string>

#include "job.h"
#include "model/check_rules.h"
#include "model/quantities.h"
#include "report/report_checks.h"
#include "report/report_html.h"
#include "report/report_labels.h"

namespace {

// Indexed by the curve form's numeric value, so the order has to follow that enumeration. In the
// first form a design head of 90 ft gives 120 ft at no flow, 90 ft at Qd and 0 at 2 Qd.
constexpr std::string_view form_words[] = {
    "one design point: H = Hd (4/3 - (1/3) (Q/Qd)^2), up to 2 Qd",
    "three points from no flow: H = A - B Q^C through them",
    "straight lines between the points",
};

CheckLevel verdict_of(CheckLine line, const CheckSubject& subject) {
  const CheckRule& rule = rule_of(line);
  // CheckLevel::none is the answer when the rule does not apply, which alone does not tell a
  // requirement met from one that was not judged; the block's judged flag keeps them apart.
  return rule.applies(subject) ? rule.level : CheckLevel::none;
}

void put_heading(TextOut& out, std::string_view text) {
  out.put("<th>");
  write_html_text(out, text);
  out.put("</th>");
}

void write_curve_points(TextOut& out, const PumpCurve& curve, const CurveUnits& units) {
  const std::string_view length = words_in(Quantity::length, units.system).symbol;
  out.put("<table class=\"pump-curve\"><caption>Pump curve</caption><thead><tr>");
  put_heading(out, titled("flow", units.flow_units));
  put_heading(out, titled("head", length));
  out.put("</tr></thead><tbody>");
  for (int i = 0; i < curve.count; ++i) {
    out.put("<tr>");
    // Points are stored in the job's flow unit and in feet; the flow is converted by a factor, the
    // head by the unit system.
    write_figure_cell(out, curve.points[i].flow * units.flow_per_job_flow);
    write_figure_cell(out, in_system(Quantity::length, curve.points[i].head_ft, units.system));
    out.put("</tr>");
  }
  out.put("</tbody></table>");
}

void put_figure_row(TextOut& out, std::string_view name, double value, std::string_view unit) {
  out.put("<tr>");
  // A ratio such as the NPSH margin has no unit, and titled would leave empty brackets after its
  // name.
  put_heading(out, unit.empty() ? std::string(name) : titled(name, unit));
  write_figure_cell(out, value);
  out.put("</tr>");
}

void put_verdict_row(TextOut& out, std::string_view asks, bool judged, CheckLevel level) {
  out.put("<tr>");
  put_heading(out, asks);
  if (!judged) {
    out.put("<td class=\"none\">not judged</td></tr>");
    return;
  }
  write_verdict_cell(out, level);
  out.put("</tr>");
}

void write_figures(TextOut& out, const PumpBlock& block, const LineSystemCurve& curve,
                   const CurveUnits& units) {
  const UnitSystem system = units.system;
  const std::string_view length = words_in(Quantity::length, system).symbol;
  const auto head = [&](double ft) { return in_system(Quantity::length, ft, system); };
  out.put("<table class=\"pump-figures\"><caption>Pump figures</caption><tbody>");
  // The figures taken from curve belong to the whole line and repeat in every pump's block; those
  // taken from block are this pump's own.
  put_figure_row(out, "operating flow", curve.operating_flow * units.flow_per_job_flow,
                 units.flow_units);
  put_figure_row(out, "operating head, the pumps'", head(curve.operating_head_ft), length);
  put_figure_row(out, "shutoff head, the pumps'", head(curve.shutoff_head_ft), length);
  put_figure_row(out, "the line's flow", curve.line_flow * units.flow_per_job_flow,
                 units.flow_units);
  put_figure_row(out, "head at the line's flow", head(block.head_ft), length);
  put_figure_row(out, "brake horsepower",
                 in_system(Quantity::power, block.brake_horsepower, system),
                 words_in(Quantity::power, system).symbol);
  put_figure_row(out, "NPSH required", head(block.npsh_required_ft), length);
  put_figure_row(out, "NPSH available", head(block.npsh_available_ft), length);
  put_figure_row(out, "NPSH margin", block.npsh_margin_ratio, {});
  put_verdict_row(out, "NPSH available at least NPSH required", block.judged, block.below_required);
  put_verdict_row(out, "NPSH margin at least 1.1 (ANSI/HI 9.6.1)", block.judged,
                  block.margin_below_standard);
  out.put("</tbody></table>");
}

}  // namespace

PumpBlock pump_block_of(const SegmentAnswer& answer, const SegmentPump& pump) {
  PumpBlock block;
  block.segment = answer.number;
  block.pump = &pump;
  block.head_ft = answer.pump_head_ft;
  const ResultsFigures& figures = answer.results->figures;
  if (figures.has_brake_horsepower) block.brake_horsepower = figures.brake_horsepower;
  if (pump.npsh_required_ft) block.npsh_required_ft = *pump.npsh_required_ft;
  block.npsh_available_ft = answer.npsh_available_ft;
  block.npsh_margin_ratio = answer.npsh_margin_ratio;
  // With no NPSH requirement in the job, both verdict rows read "not judged" whatever the rules
  // return.
  block.judged = job.npsh_required_ft > 0;
  const CheckSubject subject{job, figures, answer.results->checks};
  block.below_required = verdict_of(CheckLine::npsh_below_required, subject);
  block.margin_below_standard = verdict_of(CheckLine::npsh_margin_below_standard, subject);
  return block;
}

void write_pump_block(TextOut& out, const PumpBlock& block, const LineSystemCurve& curve,
                      const CurveUnits& units) {
  out.put("<div class=\"pump\"><h3>Pump at segment ");
  out.put_number(block.segment);
  out.put("</h3><p class=\"pump-form\">Curve: ");
  write_html_text(out, form_words[static_cast<int>(block.pump->curve.form)]);
  out.put("</p>");
  // Lack of an operating point is reported but does not end the block: the curve's points and the
  // figures still follow.
  if (!curve.operating_refusal.empty()) {
    out.put("<p class=\"check refused\">No operating point: ");
    write_html_text(out, curve.operating_refusal.view());
    out.put("</p>");
  }
  write_curve_points(out, block.pump->curve, units);
  write_figures(out, block, curve, units);
  out.put("</div>");
}
