/*
 * Gathers the answers of a sizing run into one SizeChart and draws it as a picture of two panels,
 * the loss above the velocity. SizeChartAnswers appends an entry per answer in the order they
 * arrive, and end_case marks the cheapest once they are all in. The entries stay in inches, psi
 * and feet per second; write_size_chart converts them as it draws, so that axes, limits and marks
 * share one unit system. The place of a size along the axis depends only on its index and the
 * count, which lets another chart of the same sizes line up with this one.
 */
#include "report/report_size_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "cases/case_columns.h"
#include "model/per_system.h"
#include "model/quantities.h"
#include "report/report_chart.h"
#include "report/report_html.h"
#include "report/report_labels.h"
#include "sizing/size_limits.h"

namespace {

// Two panels over one size axis, the loss above the velocity; the right margin holds the limits'
// labels, the row above the panels the case's own size and the gap between them the smallest
// size that meets the limits, so that no two labels can meet.
constexpr double chart_height_px = 320;
// Both panels are 110 px high, and the 16 px from 144 to 160 between them hold the label whose
// baseline is at 154.
constexpr PlotBox loss_box = {size_axis_left_px, 34, size_axis_right_px, 144};
constexpr PlotBox velocity_box = {size_axis_left_px, 160, size_axis_right_px, 270};
constexpr PlotBox plot_box = {loss_box.left, loss_box.top, loss_box.right, velocity_box.bottom};
constexpr double own_size_label_y = 27;
constexpr double smallest_label_y = 154;
constexpr double legend_y = 10;
constexpr double loss_mark_radius_px = 2.5;
constexpr double velocity_mark_half_px = 2.2;
constexpr double size_label_drop_px = 5;
constexpr double size_label_half_height_px = 2.5;
constexpr double label_gap_px = 3;
// A turned size label's 7 px text is about 8 px across, and needs 2 px clear of the next.
constexpr double size_label_pitch_px = 11;

// Reads the size from the input cell, for a size that has no pass to take it from. An empty cell
// or one that doesn't begin with a number leaves the 0 set here.
double nominal_size_given(const CellsByColumn& cells) {
  const std::string_view cell = cells[index_of(*input_column_named("nominal_size_in"))];
  double size_in = 0;
  std::from_chars(cell.data(), cell.data() + cell.size(), size_in);
  return size_in;
}

// A decade axis over the figures of the computed sizes and the limit, if any.
template <typename Figure>
Axis figure_axis(const SizeChart& chart, Figure figure, double limit, double top, double bottom) {
  // Zero means that no smallest figure is known yet. The limit counts as a figure so that its line
  // falls within the axis: a limit of 4 with figures of 0.5 and 12 spans 0.5 to 12, and a limit of
  // 20 would stretch that to 20.
  double smallest = limit > 0 ? limit : 0;
  double largest = limit;
  for (int i = 0; i < chart.count; ++i) {
    double value = 0;
    if (!figure(chart.sizes[i], value)) continue;
    smallest = smallest > 0 ? std::min(smallest, value) : value;
    largest = std::max(largest, value);
  }
  // With neither a figure nor a positive limit the axis is fitted around 1, as a logarithmic scale
  // has no place for zero.
  if (smallest <= 0) smallest = largest > 0 ? largest : 1;
  return decade_axis(smallest, std::max(largest, smallest), bottom, top);
}

// The value is written even when the answer is false, so a caller must test the answer before
// using it. A loss of zero is turned down because it has no place on a decade axis.
bool loss_of(const SizedPipe& size, double& value) {
  value = size.loss_per_100_ft_psi;
  return size.computed && size.has_loss && value > 0;
}

// The same contract as loss_of: the value counts only when the answer is true.
bool velocity_of(const SizedPipe& size, double& value) {
  value = size.velocity_fps;
  return size.computed && size.has_velocity && value > 0;
}

// The digits are written into the local buffer and copied into the string before the buffer goes
// out of scope.
std::string size_text(double size_in) {
  char number[32];
  TextOut text(number);
  write_display_number(text, size_in);
  return std::string(text.text());
}

// The words of the chart in the units of a system: each axis a quantity's, its unit after.
struct ChartUnits {
  std::string loss_title;
  std::string velocity_title;
  std::string outlet_velocity_title;
  std::string size_title;
  // A view and not a copy, so the unit words must outlive this struct.
  std::string_view loss_unit;
  std::string_view velocity_unit;
  std::string loss_legend;
  std::array<std::string_view, 3> data_names;  // of the size, the loss and the velocity
};

// The names of the data attributes carry their unit, so they change with the system along with the
// figures written under them. The per words are joined straight to "loss" and must bring their own
// space.
ChartUnits chart_units_in(UnitSystem system) {
  const UnitWords& loss = words_in(Quantity::loss_per_length, system);
  const std::string loss_legend = "loss" + std::string(loss.per);
  return {
      titled(loss_legend, Quantity::loss_per_length, system),
      titled("velocity", Quantity::velocity, system),
      titled("outlet velocity", Quantity::velocity, system),
      titled("nominal pipe size", Quantity::nominal_size, system),
      loss.symbol,
      words_in(Quantity::velocity, system).symbol,
      loss_legend,
      system == UnitSystem::si
          ? std::array<std::string_view, 3>{"nominal-size-dn", "loss-per-100-m-kpa", "velocity-m-s"}
          : std::array<std::string_view, 3>{"nominal-size-in", "loss-per-100-ft-psi",
                                            "velocity-fps"}};
}

// Its label in the right margin, level with the line.
void limit_line(SvgPicture& picture, const Axis& axis, double limit, std::string_view css_class,
                const std::string& label) {
  // A limit beyond the plotted figures, or none, has no line.
  if (!(limit >= axis.low && limit <= axis.high)) return;
  // The range test above is written in the negative so that a limit that is not a number fails it
  // too and gets no line.
  const double y = axis.position(limit);
  picture.line({plot_box.left, y}, {plot_box.right, y}, css_class);
  // Text stands on its baseline, so it is set 2.5 px below the line to centre the small letters on
  // it.
  picture.text({plot_box.right + label_gap_px, y + size_label_half_height_px}, TextAnchor::start,
               "limit-label", label);
}

// Through both panels, its label on the side of the line toward the middle of the plot.
void size_line(SvgPicture& picture, double x, std::string_view css_class, std::string_view label,
               double label_y) {
  // The middle is at 174 px. A line at 200 has its label end at 197 and a line at 100 has it start
  // at 103, which keeps the words from running out over the edge of the plot.
  picture.line({x, plot_box.top}, {x, plot_box.bottom}, css_class);
  const bool on_the_left = x > (plot_box.left + plot_box.right) / 2;
  picture.text({on_the_left ? x - label_gap_px : x + label_gap_px, label_y},
               on_the_left ? TextAnchor::end : TextAnchor::start, "size-label", label);
}

// The width of the axis each size has.
double size_step_px(const SizeChart& chart) {
  // The count must be above zero; write_size_chart leaves before it gets here with an empty chart.
  // Twenty sizes get 12.2 px each of the 244 px.
  return (size_axis_right_px - size_axis_left_px) / chart.count;
}

}  // namespace

// The middle of the size's slot, so that the first and last sizes stand half a slot inside the
// axis ends: with twenty sizes at 58.1 and 289.9 px.
double size_chart_x(const SizeChart& chart, int index) {
  return size_axis_left_px + (index + 0.5) * size_step_px(chart);
}

// Draws labels only, and needs a chart with at least one size, since the step divides by the
// count.
void write_size_ticks(SvgPicture& picture, const SizeChart& chart, double axis_y,
                      UnitSystem system) {
  // Where the sizes stand closer than a turned label's height and a gap, only every so many is
  // labelled, counted back from the largest, so that the common whole sizes keep theirs.
  const int every = static_cast<int>(std::ceil(size_label_pitch_px / size_step_px(chart)));
  // Twenty sizes are 12.2 px apart, so each is labelled. Thirty would be 8.1 px apart, which makes
  // every 2 and the start 29 % 2 = 1, so that the labels fall on 1, 3 and so on up to 29, the
  // largest. Turned by -90 degrees, the text has its baseline on the right, hence the shift of
  // half a letter's height in x.
  for (int i = (chart.count - 1) % every; i < chart.count; i += every)
    picture.text(
        {size_chart_x(chart, i) + size_label_half_height_px, axis_y + size_label_drop_px},
        TextAnchor::end, "tick",
        size_text(in_system(Quantity::nominal_size, chart.sizes[i].nominal_size_in, system)), -90);
}

void SizeChartAnswers::end_case(TextOut&) {
  // A negative index means that no size was taken as the cheapest, and then none is marked. This
  // has to wait for the last answer, as a later size may still cost less.
  if (least_cost_.index() >= 0) chart_.sizes[least_cost_.index()].least_cost = true;
}

// Nothing here or in start clears the chart, so each case needs an object of its own.
void SizeChartAnswers::answer(const SizeAnswer& answer, TextOut&) {
  if (answer.whole_case_refused) {
    chart_.case_refused = true;
    return;
  }
  // Answers beyond the array's room are dropped instead of being written past its end.
  if (chart_.count == most_pipe_sizes) return;
  SizedPipe& size = chart_.sizes[chart_.count++];
  // A refused size still takes a slot, so that the axis shows it was tried. Its computed flag
  // stays false, which keeps its other figures out of the drawing.
  if (answer.outcome == nullptr) {
    size.nominal_size_in = nominal_size_given(*answer.given);
    return;
  }
  const PassOutcome& outcome = *answer.outcome;
  chart_.compressible = outcome.figures.is_compressible;
  size.nominal_size_in = outcome.pass.nominal_pipe_size_in;
  size.computed = true;
  // The number is copied whatever the kind of the cell; has_loss tells whether it may be read. The
  // velocity below is handled in the same way.
  const CellValue loss = judged_loss_per_100_ft(outcome);
  size.has_loss = loss.kind == CellValue::Kind::number;
  size.loss_per_100_ft_psi = loss.number;
  const CellValue velocity =
      value_of(chart_.compressible ? ResultColumn::outlet_velocity_fps : ResultColumn::velocity_fps,
               outcome);
  size.has_velocity = velocity.kind == CellValue::Kind::number;
  size.velocity_fps = velocity.number;
  size.meets_limits = answer.meets_limits;
  size.smallest_meeting = answer.smallest_meeting;
  // Only an economic sizing brings economics. Leaving here keeps the chart's economic flag and the
  // size's costs at their defaults.
  if (answer.economics == nullptr) return;
  chart_.economic = true;
  size.has_costs = answer.economics->gap == CostGap::none;
  size.costs = answer.economics->costs;
  // The count was raised when this size was appended, so its own index is one less. end_case uses
  // that index to find the entry again.
  least_cost_.offer(chart_.count - 1, *answer.economics, answer.meets_limits);
}

void write_size_chart(TextOut& out, const SizeChart& chart, const SizeOptions& limits,
                      double own_size_in, UnitSystem system) {
  // A case whose sizes were all refused has a count above zero and is still drawn, with a cross
  // for each size.
  if (chart.case_refused || chart.count == 0) {
    out.put("<p class=\"no-chart\">No size of this case could be computed.</p>");
    return;
  }
  // The figures and the limits as the chart shows them, in the units of the system.
  const ChartUnits& units = once_per_system<ChartUnits, chart_units_in>(system);
  const auto in_units = [&](Quantity quantity, double value) {
    return in_system(quantity, value, system);
  };
  // The test is made on the stored figure and the conversion follows, so the axis and the marks
  // get the same converted value and leave out the same sizes.
  const auto loss_shown = [&](const SizedPipe& size, double& value) {
    const bool shown = loss_of(size, value);
    value = in_units(Quantity::loss_per_length, value);
    return shown;
  };
  const auto velocity_shown = [&](const SizedPipe& size, double& value) {
    const bool shown = velocity_of(size, value);
    value = in_units(Quantity::velocity, value);
    return shown;
  };
  // The limits are converted before the axes are fitted, because figure_axis compares them with
  // converted figures.
  const double max_loss = in_units(Quantity::loss_per_length, limits.max_loss_per_100_ft_psi);
  const double max_velocity = in_units(Quantity::velocity, limits.max_velocity_fps);
  const std::string_view velocity_title =
      chart.compressible ? units.outlet_velocity_title : units.velocity_title;
  SvgPicture picture(out, "size-chart", "Size chart",
                     units.loss_title + " above and " + std::string(velocity_title) +
                         " below, at every nominal size of the schedule, with the limits, the "
                         "case's own size and the smallest size that meets the limits",
                     chart_height_px);
  const Axis loss_axis = figure_axis(chart, loss_shown, max_loss, loss_box.top, loss_box.bottom);
  const Axis velocity_axis =
      figure_axis(chart, velocity_shown, max_velocity, velocity_box.top, velocity_box.bottom);
  // What is written later is painted over what came before: the grid, then the limit and size
  // lines, then the curves, and the marks on top.
  picture.grid(loss_box, loss_axis, false);
  picture.grid(velocity_box, velocity_axis, false);
  picture.line({loss_box.left, loss_box.bottom}, {loss_box.right, loss_box.bottom}, "axis");
  picture.line({velocity_box.left, velocity_box.bottom}, {velocity_box.right, velocity_box.bottom},
               "axis");
  picture.y_axis(loss_box, loss_axis, units.loss_title, false);
  picture.y_axis(velocity_box, velocity_axis, velocity_title, false);
  picture.text({(plot_box.left + plot_box.right) / 2, chart_height_px - 6}, TextAnchor::middle,
               "title", units.size_title);

  // Both limit labels share this buffer, which works because each call copies its text into a
  // string before the next one overwrites it.
  char number[32];
  const auto labelled = [&](double value, std::string_view unit) {
    TextOut text(number);
    write_display_number(text, value);
    return "limit " + std::string(text.text()) + ' ' + std::string(unit);
  };
  limit_line(picture, loss_axis, max_loss, "limit-loss", labelled(max_loss, units.loss_unit));
  limit_line(picture, velocity_axis, max_velocity, "limit-velocity",
             labelled(max_velocity, units.velocity_unit));

  // The points are packed without gaps, so a curve runs straight over a size that has no figure:
  // with losses at sizes 0, 1 and 3 it has three points and joins 1 to 3.
  std::array<PlotPoint, most_pipe_sizes> losses{};
  std::array<PlotPoint, most_pipe_sizes> velocities{};
  std::size_t loss_count = 0;
  std::size_t velocity_count = 0;
  write_size_ticks(picture, chart, plot_box.bottom, system);
  for (int i = 0; i < chart.count; ++i) {
    const SizedPipe& size = chart.sizes[i];
    const double x = size_chart_x(chart, i);
    // Compared exactly and in inches, before any conversion. A size that isn't among the chart's
    // gets no line.
    if (size.nominal_size_in == own_size_in)
      size_line(picture, x, "own-size", "this case", own_size_label_y);
    if (size.smallest_meeting)
      size_line(picture, x, "smallest", "smallest meeting", smallest_label_y);
    double value = 0;
    if (loss_shown(size, value)) losses[loss_count++] = {x, loss_axis.position(value)};
    if (velocity_shown(size, value))
      velocities[velocity_count++] = {x, velocity_axis.position(value)};
  }
  picture.polyline(std::span(losses).first(loss_count), "size-loss");
  picture.polyline(std::span(velocities).first(velocity_count), "size-velocity");

  for (int i = 0; i < chart.count; ++i) {
    const SizedPipe& size = chart.sizes[i];
    const double x = size_chart_x(chart, i);
    // The later assignment wins. A refused size can't reach "meets", since meets_limits is set
    // only for a computed one.
    std::string_view mark_class = "size-mark";
    if (!size.computed) mark_class = "size-mark refused";
    if (size.meets_limits) mark_class = "size-mark meets";
    const DataAttribute figures[] = {
        {units.data_names[0], in_units(Quantity::nominal_size, size.nominal_size_in)},
        {units.data_names[1], in_units(Quantity::loss_per_length, size.loss_per_100_ft_psi)},
        {units.data_names[2], in_units(Quantity::velocity, size.velocity_fps)}};
    // The span can be shortened only from its end, so the order size, loss, velocity matters: a
    // refused size keeps just its size, and one without a velocity keeps its loss if it has one.
    std::span<const DataAttribute> data = figures;
    if (!size.computed) data = data.first(1);
    if (size.computed && !size.has_velocity) data = data.first(size.has_loss ? 2 : 1);
    picture.start_group(mark_class, data);
    double value = 0;
    if (loss_shown(size, value))
      picture.circle({x, loss_axis.position(value)}, loss_mark_radius_px, "loss");
    if (velocity_shown(size, value))
      picture.square({x, velocity_axis.position(value)}, velocity_mark_half_px, "velocity");
    // A refused size has neither a circle nor a square, so the cross just above the loss panel's
    // bottom is its only mark.
    if (!size.computed)
      picture.text({x, loss_box.bottom - label_gap_px}, TextAnchor::middle, "refused-size", "x");
    picture.end_group();
  }
  // The legend, above the plot.
  constexpr double baseline_drop_px = 3;
  // The legend reuses the marks' classes and dimensions, so it follows any change to their style.
  picture.circle({plot_box.left + 6, legend_y}, loss_mark_radius_px, "loss");
  picture.text({plot_box.left + 12, legend_y + baseline_drop_px}, TextAnchor::start, "tick",
               units.loss_legend);
  picture.square({plot_box.left + 86, legend_y}, velocity_mark_half_px, "velocity");
  picture.text({plot_box.left + 92, legend_y + baseline_drop_px}, TextAnchor::start, "tick",
               "velocity");
  picture.text({plot_box.right, legend_y + baseline_drop_px}, TextAnchor::end, "tick",
               "filled: meets the limits");
  picture.finish();
}
