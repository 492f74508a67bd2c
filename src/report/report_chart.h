#pragma once
// The drawing of a calculation sheet's pictures as inline SVG: axes whose ends and ticks are round
// numbers, on a linear scale or one of decades, and the lines, marks and texts of a plot. The
// document's style sheet gives them their colours through their classes.
#include <array>
#include <span>
#include <string_view>

#include "formats/text_out.h"

// A value range laid along a stretch of the picture, in pixels of its view box.
struct Axis {
  static constexpr int most_ticks = 16;
  double low = 0;   // the value at from_px
  double high = 1;  // the value at to_px
  bool logarithmic = false;
  double from_px = 0;
  double to_px = 1;
  std::array<double, most_ticks> ticks{};
  int tick_count = 0;

  double position(double value) const;
  std::span<const double> tick_values() const {
    return std::span(ticks).first(static_cast<std::size_t>(tick_count));
  }
};

// A linear axis over at least smallest to largest, its ends and ticks multiples of 1, 2 or 5
// times a power of ten, with four to ten steps.
Axis linear_axis(double smallest, double largest, double from_px, double to_px);
// A logarithmic axis from the decade at or below smallest to the one at or above largest, both
// above zero, with a tick at each decade, and at 2 and 5 times it when it spans at most two.
Axis decade_axis(double smallest, double largest, double from_px, double to_px);

struct PlotPoint {
  double x_px;
  double y_px;
};

// The plot area of a picture, in its view box.
struct PlotBox {
  double left;
  double top;
  double right;
  double bottom;
};

enum class TextAnchor { start, middle, end };

// A number a shape carries for its reader, in its full digits: data-NAME="value".
struct DataAttribute {
  std::string_view name;
  double value;
};

// One <svg> element, written as it is drawn.
class SvgPicture {
 public:
  // The picture's width in its view box; the style sheet scales it to its place.
  static constexpr double width_px = 360;
  static constexpr double default_height_px = 240;

  // Named by its title and described for a reader who cannot see it.
  SvgPicture(TextOut& out, std::string_view css_class, std::string_view title,
             std::string_view description, double height_px = default_height_px);
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  void line(PlotPoint from, PlotPoint to, std::string_view css_class);
  void polyline(std::span<const PlotPoint> points, std::string_view css_class);
  void circle(PlotPoint centre, double radius_px, std::string_view css_class);
  void square(PlotPoint centre, double half_side_px, std::string_view css_class);
  // Escaped; rotated by so many degrees about its point when rotation_deg is not 0.
  void text(PlotPoint at, TextAnchor anchor, std::string_view css_class, std::string_view text,
            double rotation_deg = 0);
  // Opens a group of the class with its data attributes, which the shapes up to end_group join.
  void start_group(std::string_view css_class, std::span<const DataAttribute> data);
  void end_group();

  // Along the bottom of the plot, with the value of each tick and the title below.
  void x_axis(const PlotBox& box, const Axis& axis, std::string_view title);
  // Along the left or the right of the plot, with the values of its ticks and the title turned;
  // ticks too close to carry a value each carry one every so many.
  void y_axis(const PlotBox& box, const Axis& axis, std::string_view title, bool on_the_right);
  // A vertical line of the grid at each tick of an x axis, a horizontal one at each of a y axis.
  void grid(const PlotBox& box, const Axis& axis, bool vertical);

  void finish();

  TextOut& out() { return out_; }

 private:
  void point_attributes(PlotPoint at, std::string_view x_name, std::string_view y_name);

  TextOut& out_;
};
