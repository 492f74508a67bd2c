/*
 * Draws a case's yearly costs against nominal size as an SVG picture, or writes a short paragraph
 * when the case is refused or no size is costed. One pass over the costed sizes fixes a cost axis
 * in decades; the grid, the ticks, the least-cost line, the three cost lines and the total's
 * circles then follow in that order, later shapes lying over earlier ones. Every size's x comes
 * from size_chart_x and every cost's y from that one axis, so lines and circles meet.
 */
#include "report/report_cost_chart.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/quantities.h"

namespace {

// Read as left, top, right, bottom; SVG's y grows downwards, so the bottom is the larger number.
constexpr PlotBox plot_box = {size_axis_left_px, 22, size_axis_right_px, 186};
constexpr double mark_radius_px = 2;
constexpr double label_gap_px = 3;

struct CostLine {
  // The member of AnnualCosts to read, so the axis range and the drawn lines work from the same
  // table.
  double AnnualCosts::*cost;
  std::string_view css_class;
  std::string_view legend;
  double legend_x_px;
};

// A legend's text starts 13 px after its sample, so "capital" has from left + 19 to left + 66
// before the next sample begins.
constexpr std::array<CostLine, 3> cost_lines = {{
    {&AnnualCosts::capital, "cost-capital", "capital", plot_box.left + 6},
    {&AnnualCosts::energy, "cost-energy", "energy", plot_box.left + 66},
    {&AnnualCosts::total, "cost-total", "total", plot_box.left + 122},
}};

// A decade axis over every cost above zero that is plotted.
Axis cost_axis(const SizeChart& chart) {
  // Zero stands for no cost found yet: costs of 0, 40 and 15 give 40, then 15 as the smallest, and
  // 40 as the largest.
  double smallest = 0;
  double largest = 0;
  for (int i = 0; i < chart.count; ++i) {
    const SizedPipe& size = chart.sizes[i];
    if (!size.has_costs) continue;
    for (const CostLine& line : cost_lines) {
      const double cost = size.costs.*line.cost;
      if (cost <= 0) continue;
      smallest = smallest > 0 ? std::min(smallest, cost) : cost;
      largest = std::max(largest, cost);
    }
  }
  // Costed sizes can all cost zero, and a scale of decades needs limits above zero.
  if (smallest <= 0) smallest = largest = 1;
  return decade_axis(smallest, largest, plot_box.bottom, plot_box.top);
}

}  // namespace

const std::string_view cost_chart_style =
    "svg .cost-capital{fill:none;stroke:#0050a0;stroke-width:1}\n"
    "svg .cost-energy{fill:none;stroke:#b35900;stroke-width:1}\n"
    "svg .cost-total{fill:none;stroke:#000;stroke-width:1.5}\n"
    "svg .least-cost{stroke:#070;stroke-width:1.2}\n";

void write_cost_chart(TextOut& out, const SizeChart& chart, UnitSystem system) {
  const bool any_costed = std::any_of(chart.sizes.begin(), chart.sizes.begin() + chart.count,
                                      [](const SizedPipe& size) { return size.has_costs; });
  if (chart.case_refused || !any_costed) {
    out.put("<p class=\"no-chart\">No size of this case is costed.</p>");
    return;
  }
  SvgPicture picture(out, "cost-chart", "Cost chart",
                     "The capital, energy and total cost a year at every costed nominal size of "
                     "the schedule, with the size that costs least");
  const Axis axis = cost_axis(chart);
  picture.grid(plot_box, axis, false);
  picture.line({plot_box.left, plot_box.bottom}, {plot_box.right, plot_box.bottom}, "axis");
  picture.y_axis(plot_box, axis, "cost a year", false);
  picture.text(
      {(plot_box.left + plot_box.right) / 2, SvgPicture::default_height_px - 6}, TextAnchor::middle,
      "title",
      "nominal pipe size (" + std::string(words_in(Quantity::nominal_size, system).symbol) + ")");
  write_size_ticks(picture, chart, plot_box.bottom, system);
  for (int i = 0; i < chart.count; ++i) {
    if (!chart.sizes[i].least_cost) continue;
    const double x = size_chart_x(chart, i);
    picture.line({x, plot_box.top}, {x, plot_box.bottom}, "least-cost");
    picture.text({x + label_gap_px, 30}, TextAnchor::start, "size-label", "least cost");
  }
  // A size left out leaves no gap, as the polyline runs straight between its neighbours. The count
  // of sizes must not exceed most_pipe_sizes.
  for (const CostLine& line : cost_lines) {
    std::array<PlotPoint, most_pipe_sizes> points{};
    std::size_t count = 0;
    for (int i = 0; i < chart.count; ++i) {
      const SizedPipe& size = chart.sizes[i];
      const double cost = size.costs.*line.cost;
      if (size.has_costs && cost > 0)
        points[count++] = {size_chart_x(chart, i), axis.position(cost)};
    }
    picture.polyline(std::span(points).first(count), line.css_class);
    picture.line({line.legend_x_px, 10}, {line.legend_x_px + 10, 10}, line.css_class);
    picture.text({line.legend_x_px + 13, 13}, TextAnchor::start, "tick", line.legend);
  }
  // Each costed size's figures, for a reader of the picture.
  for (int i = 0; i < chart.count; ++i) {
    const SizedPipe& size = chart.sizes[i];
    if (!size.has_costs) continue;
    // The size is converted and its attribute named after the unit; the costs go out as they are
    // in both systems.
    const DataAttribute figures[] = {
        {system == UnitSystem::si ? "nominal-size-dn" : "nominal-size-in",
         in_system(Quantity::nominal_size, size.nominal_size_in, system)},
        {"capital", size.costs.capital},
        {"energy", size.costs.energy},
        {"total", size.costs.total}};
    picture.start_group(size.least_cost ? "cost-mark least" : "cost-mark", figures);
    // A total of zero has no place on the axis, but its group still carries the figures.
    if (size.costs.total > 0)
      picture.circle({size_chart_x(chart, i), axis.position(size.costs.total)}, mark_radius_px,
                     "cost-total");
    picture.end_group();
  }
  picture.finish();
}
