/*
 * Draws a pumped line's head against flow as one SVG picture. scale_of fits both axes to the
 * curve's data, and the curves, the shutoff line and the marks are then placed through that one
 * ChartScale, so they agree with each other. Flows come in the job's unit and heads in feet; both
 * are converted for the axes and for the data attributes, which carry the units shown. Nothing is
 * kept between calls.
 */
#include "report/report_pump_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/quantities.h"
#include "report/report_chart.h"
#include "report/report_html.h"
#include "report/report_labels.h"

namespace {

// The right margin holds the shutoff head's label, the row above the plot the legend.
constexpr double chart_height_px = 252;
// Left, top, right and bottom in px, y growing downwards; the 44 px below the plot, 252 - 208,
// take the flow axis.
constexpr PlotBox plot_box = {52, 24, 286, 208};
constexpr double legend_y = 10;
constexpr double legend_line_px = 12;
constexpr double baseline_drop_px = 3;
constexpr double label_gap_px = 4;
constexpr double label_drop_px = 12;
constexpr double point_mark_radius_px = 2;
constexpr double operating_mark_radius_px = 3.5;
constexpr double line_flow_mark_half_px = 2.5;
// Marks closer than this share of the flow are one.
constexpr double same_flow_share = 1e-9;

// The axes are in shown units, while at() takes the job's flow and feet. A value already converted
// goes straight to an axis's position(), or it would be converted twice.
struct ChartScale {
  Axis flow;
  Axis head;
  double flow_per_job_flow;
  UnitSystem system;

  PlotPoint at(double job_flow, double head_ft) const {
    return {flow.position(job_flow * flow_per_job_flow),
            head.position(in_system(Quantity::length, head_ft, system))};
  }
};

// The head range starts as 0 to the shutoff head and widens to the finite system heads. With a
// shutoff head of 120 ft and system heads from -15 to 90 ft it is -15 to 120, so negative heads
// stay in the plot.
ChartScale scale_of(const LineSystemCurve& curve, const CurveUnits& units) {
  double lowest = 0;
  double highest = curve.shutoff_head_ft;
  for (const double head : curve.system_heads_ft) {
    if (!std::isfinite(head)) continue;
    lowest = std::min(lowest, head);
    highest = std::max(highest, head);
  }
  const auto shown = [&](double head_ft) {
    return in_system(Quantity::length, head_ft, units.system);
  };
  // The head axis is given bottom first because y grows downwards: the lowest head gets the
  // largest y.
  return {linear_axis(0, curve.last_flow * units.flow_per_job_flow, plot_box.left, plot_box.right),
          linear_axis(shown(lowest), shown(highest), plot_box.bottom, plot_box.top),
          units.flow_per_job_flow, units.system};
}

std::string figure_text(double value, std::string_view unit) {
  char number[32];
  TextOut text(number);
  write_significant(text, value);
  return std::string(text.text()) + " " + std::string(unit);
}

void write_curves(SvgPicture& picture, const LineSystemCurve& curve, const ChartScale& scale) {
  // One buffer serves both curves in turn, so the first polyline must be written before count
  // returns to 0. Its size must be no less than line_curve_points or any pump_point_count.
  std::array<PlotPoint, most_pump_chart_points> points{};
  std::size_t count = 0;
  // A flow without a finite head is left out and its neighbours are joined: heads of 40, NaN and
  // 60 give a straight stroke from 40 to 60.
  for (int i = 0; i < line_curve_points; ++i)
    if (std::isfinite(curve.system_heads_ft[i]))
      points[count++] = scale.at(curve.flows[i], curve.system_heads_ft[i]);
  picture.polyline(std::span(points).first(count), "curve");
  count = 0;
  for (int i = 0; i < curve.pump_point_count; ++i)
    points[count++] = scale.at(curve.pump_points[i].flow, curve.pump_points[i].head_ft);
  picture.polyline(std::span(points).first(count), "size-velocity");
  // Without a single pump there are no own points to mark, and the pump curve stands alone.
  if (curve.single_pump == nullptr) return;
  const PumpCurve& own = curve.single_pump->curve;
  for (int i = 0; i < own.count; ++i) {
    const DataAttribute data[] = {
        {"flow", own.points[i].flow * scale.flow_per_job_flow},
        {"head", in_system(Quantity::length, own.points[i].head_ft, scale.system)}};
    picture.start_group("pump-point", data);
    picture.circle(scale.at(own.points[i].flow, own.points[i].head_ft), point_mark_radius_px,
                   "velocity");
    picture.end_group();
  }
}

// The shutoff head across the plot, its label in the right margin.
void write_shutoff(SvgPicture& picture, const LineSystemCurve& curve, const ChartScale& scale) {
  const double head = in_system(Quantity::length, curve.shutoff_head_ft, scale.system);
  const double y = scale.head.position(head);
  const DataAttribute data[] = {{"head", head}};
  picture.start_group("shutoff", data);
  picture.line({plot_box.left, y}, {plot_box.right, y}, "static");
  // The two rows of the label straddle the shutoff line, their baselines at y - 4 and y + 8.
  picture.text({plot_box.right + label_gap_px, y - label_gap_px}, TextAnchor::start, "static-label",
               "shutoff head");
  picture.text({plot_box.right + label_gap_px, y + label_drop_px - label_gap_px}, TextAnchor::start,
               "static-label", figure_text(head, words_in(Quantity::length, scale.system).symbol));
  picture.end_group();
}

// A mark's label beside it, towards the middle of the plot, below it or above.
void write_mark_label(SvgPicture& picture, PlotPoint mark, bool below, std::string_view text) {
  // Right of the middle, x = 169, the text ends at the mark instead of starting there, so a long
  // label grows inwards.
  const bool right_half = mark.x_px > (plot_box.left + plot_box.right) / 2;
  const double x = right_half ? mark.x_px - label_gap_px : mark.x_px + label_gap_px;
  const double y = below ? mark.y_px + label_drop_px : mark.y_px - label_gap_px - 2;
  picture.text({x, y}, right_half ? TextAnchor::end : TextAnchor::start, "design-label", text);
}

void write_marks(SvgPicture& picture, const LineSystemCurve& curve, const ChartScale& scale) {
  const bool crossing = std::isfinite(curve.operating_flow);
  if (crossing) {
    const DataAttribute data[] = {
        {"flow", curve.operating_flow * scale.flow_per_job_flow},
        {"head", in_system(Quantity::length, curve.operating_head_ft, scale.system)},
        {"system-head", in_system(Quantity::length, curve.operating_system_head_ft, scale.system)}};
    const PlotPoint mark = scale.at(curve.operating_flow, curve.operating_head_ft);
    const bool agrees = std::isfinite(curve.operating_system_head_ft);
    // system-head stands last in data so that first(2) can drop it when it is not finite.
    picture.start_group("operating-point", std::span(data).first(agrees ? 3 : 2));
    picture.circle(mark, operating_mark_radius_px, "design");
    // The label goes below the mark while the mark's y is under 184, 208 - 2 * 12; closer to the
    // bottom it would run into the axis.
    write_mark_label(picture, mark, mark.y_px < plot_box.bottom - 2 * label_drop_px,
                     "operating point");
    picture.end_group();
  }
  // A line that runs at its operating point gets no second mark over the first. The tolerance is
  // relative: at an operating flow of 500 it is 5e-7. Without a crossing the line's mark is always
  // drawn.
  if (crossing &&
      std::fabs(curve.line_flow - curve.operating_flow) <= same_flow_share * curve.operating_flow)
    return;
  const DataAttribute data[] = {
      {"flow", curve.line_flow * scale.flow_per_job_flow},
      {"head", in_system(Quantity::length, curve.line_head_ft, scale.system)}};
  const PlotPoint mark = scale.at(curve.line_flow, curve.line_head_ft);
  picture.start_group("line-flow", data);
  picture.square(mark, line_flow_mark_half_px, "design");
  write_mark_label(picture, mark, false, "the line's flow");
  picture.end_group();
}

void write_legend(SvgPicture& picture) {
  picture.line({plot_box.left, legend_y}, {plot_box.left + legend_line_px, legend_y}, "curve");
  picture.text({plot_box.left + legend_line_px + 3, legend_y + baseline_drop_px}, TextAnchor::start,
               "tick", "system curve");
  // The second entry's stroke starts at x = 132 and its text at 147. Both strokes use the classes
  // write_curves gives the curves, so a class changed there must change here.
  constexpr double second = 80;
  picture.line({plot_box.left + second, legend_y},
               {plot_box.left + second + legend_line_px, legend_y}, "size-velocity");
  picture.text({plot_box.left + second + legend_line_px + 3, legend_y + baseline_drop_px},
               TextAnchor::start, "tick", "pump curve");
}

}  // namespace

void write_pump_chart(TextOut& out, const LineSystemCurve& curve, const CurveUnits& units) {
  const std::string flow_title = titled("flow", units.flow_units);
  const std::string head_title = titled("head", Quantity::length, units.system);
  SvgPicture picture(
      out, "pump-chart", "Pump and system curves",
      "The head the line needs against flow, from its lift, its pressure gain to " +
          std::string(curve.to_destination ? "the destination" : "its outlet at its flow") +
          " and its segments' losses, with the pump curve over it up to its last "
          "point, the shutoff head and the operating point where they cross",
      chart_height_px);
  const ChartScale scale = scale_of(curve, units);
  // SVG paints in document order: grids and axes come first, and the marks follow the curves so
  // that they stay visible on top.
  picture.grid(plot_box, scale.flow, true);
  picture.grid(plot_box, scale.head, false);
  picture.x_axis(plot_box, scale.flow, flow_title);
  picture.y_axis(plot_box, scale.head, head_title, false);
  write_curves(picture, curve, scale);
  write_shutoff(picture, curve, scale);
  write_marks(picture, curve, scale);
  write_legend(picture);
  picture.finish();
}
