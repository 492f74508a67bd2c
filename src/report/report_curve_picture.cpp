/*
 * Draws one system curve, a figure against flow, as an SVG picture. The curve is first copied into
 * the units to be shown, and the axes, lines, marks and labels are all taken from that copy, so
 * they cannot disagree on units. Points without a value count neither towards the figure's scale
 * nor in the curve, though the first value, at no flow, is needed throughout.
 */
#include "report/report_curve_picture.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/quantities.h"
#include "report/report_chart.h"
#include "report/report_html.h"

namespace {

constexpr PlotBox plot_box = {52, 12, 344, 196};
constexpr double design_mark_radius_px = 3.5;
constexpr double label_gap_px = 4;

// The figure the curve shows: a gas's outlet pressure, a liquid's total head.
Quantity figure_of(const SystemCurve& curve) {
  return curve.compressible ? Quantity::absolute_pressure : Quantity::length;
}

struct CurveWords {
  std::string figure_title;
  std::string_view zero_flow_line;
  std::string_view unit;
};

CurveWords words_of(const SystemCurve& curve, UnitSystem system) {
  const std::string_view unit = words_in(figure_of(curve), system).symbol;
  const std::string_view figure = curve.compressible ? "outlet pressure" : "total head";
  return {std::string(figure) + " (" + std::string(unit) + ")",
          curve.compressible ? "inlet pressure" : "static head", unit};
}

// The curve's flows in the case's units and its figures in those of the system.
SystemCurve shown_in(SystemCurve curve, const CurveUnits& units) {
  // The parameter is a copy, so the caller's curve keeps the job's units. With flow_per_job_flow
  // at 0.5, a job flow of 200 is shown as 100; the choke flow takes the same factor to stay on the
  // same axis.
  const Quantity figure = figure_of(curve);
  for (int i = 0; i < system_curve_points; ++i) {
    curve.flows[i] *= units.flow_per_job_flow;
    curve.values[i] = in_system(figure, curve.values[i], units.system);
  }
  curve.choke_flow *= units.flow_per_job_flow;
  return curve;
}

Axis value_axis(const SystemCurve& curve) {
  // Starting from the value at no flow keeps the static line inside the scale, so that value must
  // be a real figure even if has_value is not consulted for it. Values of 30, 32 and 45 give a
  // scale over 30 to 45.
  double smallest = curve.values[0];
  double largest = curve.values[0];
  for (int i = 0; i < system_curve_points; ++i) {
    if (!curve.has_value[i]) continue;
    smallest = std::min(smallest, curve.values[i]);
    largest = std::max(largest, curve.values[i]);
  }
  return linear_axis(smallest, largest, plot_box.bottom, plot_box.top);
}

// A label with a number after it: "static head 30 ft".
std::string labelled(std::string_view label, double value, std::string_view unit) {
  // Room enough: plain digits stop at 1e15, and beyond that the number has six digits and an
  // exponent. The text is copied into the returned string before this buffer goes.
  char number[32];
  TextOut text(number);
  write_display_number(text, value);
  std::string words(label);
  words += ' ';
  words += text.text();
  words += ' ';
  words += unit;
  return words;
}

}  // namespace

void write_curve_picture(TextOut& out, const SystemCurve& job_curve, const CurveUnits& units) {
  const SystemCurve curve = shown_in(job_curve, units);
  const std::string_view flow_units = units.flow_units;
  const CurveWords words = words_of(curve, units.system);
  SvgPicture picture(out, "system-curve", "System curve",
                     words.figure_title + " against flow (" + std::string(flow_units) +
                         ") at every 5 % of the design flow from 0 to 150 %, with the design "
                         "point and the figure at no flow");
  // The last flow is taken as the largest, so the flows must rise with their index.
  const Axis flow_axis =
      linear_axis(0, curve.flows[system_curve_points - 1], plot_box.left, plot_box.right);
  const Axis figure_axis = value_axis(curve);
  picture.grid(plot_box, flow_axis, true);
  picture.grid(plot_box, figure_axis, false);
  picture.x_axis(plot_box, flow_axis, "flow (" + std::string(flow_units) + ")");
  picture.y_axis(plot_box, figure_axis, words.figure_title, false);

  const double zero_flow_y = figure_axis.position(curve.values[0]);
  picture.line({plot_box.left, zero_flow_y}, {plot_box.right, zero_flow_y}, "static");
  picture.text({plot_box.right - label_gap_px, zero_flow_y - label_gap_px}, TextAnchor::end,
               "static-label", labelled(words.zero_flow_line, curve.values[0], words.unit));

  std::array<PlotPoint, system_curve_points> points{};
  std::size_t count = 0;
  for (int i = 0; i < system_curve_points; ++i)
    if (curve.has_value[i])
      points[count++] = {flow_axis.position(curve.flows[i]), figure_axis.position(curve.values[i])};
  picture.polyline(std::span(points).first(count), "curve");

  // The line runs the full height because the choke flow comes without a figure to place it by.
  if (curve.chokes) {
    const double x = flow_axis.position(curve.choke_flow);
    picture.line({x, plot_box.top}, {x, plot_box.bottom}, "choke");
    picture.text({x + label_gap_px, plot_box.top + 3 * label_gap_px}, TextAnchor::start,
                 "choke-label", labelled("chokes from", curve.choke_flow, flow_units));
  }
  const double design_x = flow_axis.position(curve.flows[design_point]);
  // Without a value at the design flow there is no height for a circle, so a vertical line marks
  // the flow instead. Its label sits at the bottom, away from the choke label at the top, as the
  // two lines may lie close together.
  if (curve.has_value[design_point]) {
    const PlotPoint design = {design_x, figure_axis.position(curve.values[design_point])};
    picture.circle(design, design_mark_radius_px, "design");
    picture.text({design.x_px + label_gap_px, design.y_px + 3 * label_gap_px}, TextAnchor::start,
                 "design-label", "design point");
  } else {
    picture.line({design_x, plot_box.top}, {design_x, plot_box.bottom}, "design-flow");
    picture.text({design_x + label_gap_px, plot_box.bottom - label_gap_px}, TextAnchor::start,
                 "design-label", "design flow");
  }
  picture.finish();
}
