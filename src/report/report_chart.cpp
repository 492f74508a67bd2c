#include "report/report_chart.h"

#include <algorithm>
#include <cmath>

#include "report/report_html.h"

namespace {

constexpr int fewest_steps = 4;
constexpr double tick_length_px = 4;
constexpr double tick_text_gap_px = 11;
constexpr double x_title_drop_px = 24;
constexpr double y_title_gap_px = 38;

// The largest step of 1, 2 or 5 times a power of ten that cuts the range into at least
// fewest_steps; it cuts it into at most two and a half times as many.
double round_step(double range) {
  const double rough = range / fewest_steps;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double multiple : {5.0, 2.0})
    if (multiple * power <= rough) return multiple * power;
  return power;
}

// The figures an axis can show: beyond, a step of the range or a tick past its end would not be
// finite.
constexpr double largest_on_axis = 1e300;
// A range narrower than this share of its values' size has ticks that its six shown digits, and
// at last the doubles themselves, cannot tell apart: it is taken as flat.
constexpr double narrowest_share = 1e-6;
// Values all nearer zero than this are taken as zero.
constexpr double smallest_on_axis = 1e-300;

// A range of no width, or too narrow for distinct ticks, is widened to one around its value.
void widen_if_flat(double& smallest, double& largest) {
  if (std::isnan(smallest) || std::isnan(largest)) smallest = largest = 0;
  smallest = std::clamp(smallest, -largest_on_axis, largest_on_axis);
  largest = std::clamp(largest, smallest, largest_on_axis);
  const double size = std::max(std::fabs(smallest), std::fabs(largest));
  if (size < smallest_on_axis) {
    smallest = -1;
    largest = 1;
    return;
  }
  if (largest - smallest > size * narrowest_share) return;
  const double middle = smallest / 2 + largest / 2;
  const double half = std::fabs(middle) / 10;
  smallest = middle - half;
  largest = middle + half;
}

// The decades a double can hold, from the smallest normal one to the largest.
constexpr double lowest_power = -307;
constexpr double highest_power = 308;

void add_tick(Axis& axis, double value) {
  if (axis.tick_count < Axis::most_ticks) axis.ticks[axis.tick_count++] = value;
}

}  // namespace

double Axis::position(double value) const {
  // Differences of logarithms, as a quotient of values far apart would overflow.
  const double share =
      logarithmic ? (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low))
                  : (value - low) / (high - low);
  return from_px + share * (to_px - from_px);
}

Axis linear_axis(double smallest, double largest, double from_px, double to_px) {
  widen_if_flat(smallest, largest);
  const double step = round_step(largest - smallest);
  Axis axis;
  const double first_step = std::floor(smallest / step);
  const double last_step = std::ceil(largest / step);
  axis.low = first_step * step;
  axis.high = last_step * step;
  axis.from_px = from_px;
  axis.to_px = to_px;
  // Counted in whole steps: the range is wide enough for at most a dozen of them.
  const int steps = static_cast<int>(last_step - first_step);
  for (int n = 0; n <= steps; ++n) add_tick(axis, (first_step + n) * step);
  return axis;
}

Axis decade_axis(double smallest, double largest, double from_px, double to_px) {
  Axis axis;
  axis.logarithmic = true;
  double first_power =
      std::clamp(std::floor(std::log10(smallest)), lowest_power, highest_power - 1);
  const double last_power =
      std::clamp(std::ceil(std::log10(largest)), first_power + 1, highest_power);
  // Over many decades a tick every so many, the axis ending on one: at most most_ticks ticks.
  const int wanted = static_cast<int>(last_power - first_power);
  const int stride = (wanted + Axis::most_ticks - 2) / (Axis::most_ticks - 1);
  const int decades = (wanted + stride - 1) / stride * stride;
  first_power = std::min(first_power, highest_power - decades);
  axis.low = std::pow(10, first_power);
  axis.high = std::pow(10, first_power + decades);
  axis.from_px = from_px;
  axis.to_px = to_px;
  constexpr int most_decades_with_2_and_5 = 2;
  const bool with_2_and_5 = decades <= most_decades_with_2_and_5;
  for (int n = 0; n <= decades; n += stride) {
    const double decade = std::pow(10, first_power + n);
    add_tick(axis, decade);
    if (!with_2_and_5 || n == decades) continue;
    add_tick(axis, 2 * decade);
    add_tick(axis, 5 * decade);
  }
  return axis;
}

SvgPicture::SvgPicture(TextOut& out, std::string_view css_class, std::string_view title,
                       std::string_view description, double height_px)
    : out_(out) {
  out_.put("<svg class=\"");
  out_.put(css_class);
  out_.put("\" viewBox=\"0 0 ");
  write_coordinate(out_, width_px);
  out_.put(' ');
  write_coordinate(out_, height_px);
  out_.put("\" role=\"img\"><title>");
  write_html_text(out_, title);
  out_.put("</title><desc>");
  write_html_text(out_, description);
  out_.put("</desc>");
}

void SvgPicture::point_attributes(PlotPoint at, std::string_view x_name, std::string_view y_name) {
  out_.put(' ');
  out_.put(x_name);
  out_.put("=\"");
  write_coordinate(out_, at.x_px);
  out_.put("\" ");
  out_.put(y_name);
  out_.put("=\"");
  write_coordinate(out_, at.y_px);
  out_.put('"');
}

void SvgPicture::line(PlotPoint from, PlotPoint to, std::string_view css_class) {
  out_.put("<line class=\"");
  out_.put(css_class);
  out_.put('"');
  point_attributes(from, "x1", "y1");
  point_attributes(to, "x2", "y2");
  out_.put("/>");
}

void SvgPicture::polyline(std::span<const PlotPoint> points, std::string_view css_class) {
  out_.put("<polyline class=\"");
  out_.put(css_class);
  out_.put("\" points=\"");
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out_.put(' ');
    write_coordinate(out_, points[i].x_px);
    out_.put(',');
    write_coordinate(out_, points[i].y_px);
  }
  out_.put("\"/>");
}

void SvgPicture::circle(PlotPoint centre, double radius_px, std::string_view css_class) {
  out_.put("<circle class=\"");
  out_.put(css_class);
  out_.put('"');
  point_attributes(centre, "cx", "cy");
  out_.put(" r=\"");
  write_coordinate(out_, radius_px);
  out_.put("\"/>");
}

void SvgPicture::square(PlotPoint centre, double half_side_px, std::string_view css_class) {
  out_.put("<rect class=\"");
  out_.put(css_class);
  out_.put('"');
  point_attributes({centre.x_px - half_side_px, centre.y_px - half_side_px}, "x", "y");
  out_.put(" width=\"");
  write_coordinate(out_, 2 * half_side_px);
  out_.put("\" height=\"");
  write_coordinate(out_, 2 * half_side_px);
  out_.put("\"/>");
}

void SvgPicture::text(PlotPoint at, TextAnchor anchor, std::string_view css_class,
                      std::string_view text, double rotation_deg) {
  constexpr std::string_view anchors[] = {"start", "middle", "end"};
  out_.put("<text class=\"");
  out_.put(css_class);
  out_.put('"');
  point_attributes(at, "x", "y");
  out_.put(" text-anchor=\"");
  out_.put(anchors[static_cast<int>(anchor)]);
  out_.put('"');
  if (rotation_deg != 0) {
    out_.put(" transform=\"rotate(");
    write_coordinate(out_, rotation_deg);
    out_.put(' ');
    write_coordinate(out_, at.x_px);
    out_.put(' ');
    write_coordinate(out_, at.y_px);
    out_.put(")\"");
  }
  out_.put('>');
  write_html_text(out_, text);
  out_.put("</text>");
}

void SvgPicture::start_group(std::string_view css_class, std::span<const DataAttribute> data) {
  out_.put("<g class=\"");
  out_.put(css_class);
  out_.put('"');
  for (const DataAttribute& attribute : data) {
    out_.put(" data-");
    out_.put(attribute.name);
    out_.put("=\"");
    out_.put_number(attribute.value);
    out_.put('"');
  }
  out_.put('>');
}

void SvgPicture::end_group() {
  out_.put("</g>");
}

void SvgPicture::x_axis(const PlotBox& box, const Axis& axis, std::string_view title) {
  line({box.left, box.bottom}, {box.right, box.bottom}, "axis");
  char number[32];
  for (const double tick : axis.tick_values()) {
    const double x = axis.position(tick);
    line({x, box.bottom}, {x, box.bottom + tick_length_px}, "axis");
    TextOut value(number);
    write_display_number(value, tick);
    text({x, box.bottom + tick_length_px + tick_text_gap_px}, TextAnchor::middle, "tick",
         value.text());
  }
  text({(box.left + box.right) / 2, box.bottom + x_title_drop_px + tick_text_gap_px},
       TextAnchor::middle, "title", title);
}

void SvgPicture::y_axis(const PlotBox& box, const Axis& axis, std::string_view title,
                        bool on_the_right) {
  const double x = on_the_right ? box.right : box.left;
  const double outward = on_the_right ? 1 : -1;
  line({x, box.top}, {x, box.bottom}, "axis");
  char number[32];
  constexpr double baseline_drop_px = 3;
  // A tick's value is 7 px high; below 11 px apart two would stand closer than 2 px with descents.
  constexpr double least_value_spacing_px = 11;
  const std::span<const double> ticks = axis.tick_values();
  const double spacing_px = ticks.size() < 2
                                ? least_value_spacing_px
                                : std::fabs(axis.position(ticks[1]) - axis.position(ticks[0]));
  const auto every = static_cast<std::size_t>(std::ceil(least_value_spacing_px / spacing_px));
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double tick = ticks[i];
    const double y = axis.position(tick);
    line({x, y}, {x + outward * tick_length_px, y}, "axis");
    if (i % every != 0) continue;
    TextOut value(number);
    write_tick_number(value, tick);
    text({x + outward * (tick_length_px + 2), y + baseline_drop_px},
         on_the_right ? TextAnchor::start : TextAnchor::end, "tick", value.text());
  }
  text({x + outward * y_title_gap_px, (box.top + box.bottom) / 2}, TextAnchor::middle, "title",
       title, on_the_right ? 90 : -90);
}

void SvgPicture::grid(const PlotBox& box, const Axis& axis, bool vertical) {
  for (const double tick : axis.tick_values()) {
    const double at = axis.position(tick);
    if (vertical) {
      line({at, box.top}, {at, box.bottom}, "grid");
    } else {
      line({box.left, at}, {box.right, at}, "grid");
    }
  }
}

void SvgPicture::finish() {
  out_.put("</svg>");
}
