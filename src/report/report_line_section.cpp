/*
 * Gathers a line's segments as they are computed and writes its section of the sheet when the line
 * ends. begin_line clears what the line before left, segment copies figures out of the shared job
 * and the answer while they still hold that segment, and total writes the heading, table,
 * pictures, pumps and checks from those copies and adds the line's row to the summary. Figures are
 * kept in US units and converted as they are written. The pumps' part needs take_pumps before the
 * line's first segment, as segment picks the pumps from the plan.
 */
#include "report/report_line_section.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "cases/output_columns.h"
#include "cases/used_input_cell.h"
#include "formats/utf8_text.h"
#include "model/quantities.h"
#include "report/report_chart.h"
#include "report/report_checks.h"
#include "report/report_html.h"
#include "report/report_labels.h"
#include "report/report_pump_chart.h"
#include "report/report_section.h"

namespace {

// Both pictures use this box, so a distance falls on the same horizontal pixel in each.
constexpr PlotBox profile_box = {52, 12, 344, 196};
constexpr double point_radius_px = 2.5;

// A segment's input as it was given, to six digits without trailing zeros.
void put_input_cell(TextOut& out, double value) {
  if (!std::isfinite(value)) {
    out.put("<td class=\"none\">&#8212;</td>");
    return;
  }
  out.put("<td class=\"num\" data-value=\"");
  out.put_number(value);
  out.put("\">");
  write_display_number(out, value);
  out.put("</td>");
}

void put_text_cell(TextOut& out, std::string_view text) {
  out.put("<td>");
  write_html_text(out, text);
  out.put("</td>");
}

// The value is printed without conversion, so it must already be in the unit named after it. Any
// quantity but "flow" is worded as the inlet pressure.
std::string solved_label(const SolvedCells& solved, const CaseUnits& units) {
  char number[32];
  TextOut text(number);
  write_display_number(text, solved.value);
  const bool flow = solved.quantity == "flow";
  std::string label(flow ? std::string_view("Solved for flow: ")
                         : std::string_view("Solved for inlet pressure: "));
  label.append(text.text());
  label.push_back(' ');
  if (flow) {
    // A flow's unit is the row's own choice, not fixed by the unit system as the pressure's symbol
    // is, so it is read from the flow_units column.
    const UsedInputCell unit(*input_column_named("flow_units"), units);
    if (unit.value().kind == CellValue::Kind::text) label.append(unit.value().text);
  } else {
    label.append(words_in(Quantity::absolute_pressure, units.system).symbol);
  }
  return label;
}

}  // namespace

void LineSection::begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                             std::optional<SolvedCells> solved) {
  out_ = &out;
  // Counts on across lines and is not reset, so the section ids made from it ("line-1", "line-2")
  // differ.
  ++number_;
  name_.assign(name);
  project_.clear();
  pipeline_.clear();
  fluid_.clear();
  for (std::string& title : titles_.values) title.clear();
  solved_ = solved ? solved_label(*solved, units) : std::string();
  // The segment slots keep their old contents; count_ bounds what is read, and segment() empties a
  // slot before filling it. The plan and curve stay too, since take_pumps may have set them for
  // this line already.
  count_ = 0;
  units_ = units;
  pump_count_ = 0;
}

void LineSection::segment(const SegmentAnswer& answer) {
  // Taken before the test for a refusal, so that the title block has the first segment's cells
  // even when that segment is refused.
  if (answer.number == 1) {
    const TitleTexts cells = title_cells_of(answer.row);
    for (const TitleColumn column : title_columns) titles_[column].assign(cells[column]);
  }
  Segment& segment = segments_[count_++];
  segment = {};
  // Without results the slot stays not computed: the table shows dashes for its figures, the
  // profiles stop before it, and the refusal takes the place of its check line.
  if (answer.results == nullptr) {
    segment.status = "Refused";
    segment.check = std::string(answer.refusal);
    return;
  }
  if (answer.number == 1) {
    project_ = std::string(Utf8Text(job.project_id).view());
    pipeline_ = std::string(Utf8Text(job.pipeline_id).view());
    fluid_ = std::string(Utf8Text(job.fluid_id).view());
    flow_ = flow_of_row(units_);
  }
  // count_ has already moved on, so count_ - 1 is this segment's place in the plan. The blocks are
  // packed: pumps at segments 1 and 3 fill pumps_[0] and pumps_[1], and each block carries its
  // segment number.
  if (plan_ != nullptr && plan_->pumps[count_ - 1].present)
    pumps_[pump_count_++] = pump_block_of(answer, plan_->pumps[count_ - 1]);
  const ResultsFigures& figures = answer.results->figures;
  const PassOutcome outcome = outcome_of(job, *answer.results, system_);
  segment.computed = true;
  segment.distance_ft = answer.distance_ft;
  segment.nominal_size_in = job.nominal_pipe_size_in;
  segment.inside_diameter_in = job.pipe_inside_diameter_in;
  segment.length_ft = job.straight_length_ft;
  segment.transition_k = answer.transition_k;
  segment.inlet_psia = answer.inlet_pressure_psia;
  segment.density_lb_ft3 = answer.density_lb_ft3;
  segment.velocity_fps = job.velocity_fps;
  // NaN marks a missing outlet pressure, which gives a dash in the table and no point in the
  // profile.
  segment.outlet_psia = figures.has_outlet_pressure ? figures.outlet_pressure_psia
                                                    : std::numeric_limits<double>::quiet_NaN();
  segment.elevation_change_ft = job.elevation_change_ft;
  segment.status = std::string(status_word(level_of(outcome.checks.line)));
  segment.check = std::string(Utf8Text(outcome.check_line).view());
}

void LineSection::write_table(TextOut& out) const {
  const UnitSystem s = system_;
  out.put("<table class=\"segments\"><caption>Segments</caption><thead><tr><th>segment</th>");
  for (const std::string& heading :
       {titled("distance", Quantity::length, s), titled("size", Quantity::nominal_size, s),
        titled("inside", Quantity::diameter, s), titled("length", Quantity::length, s),
        std::string("reducer K"), titled("inlet", Quantity::absolute_pressure, s),
        titled("density", Quantity::density, s), titled("velocity", Quantity::velocity, s),
        titled("outlet", Quantity::absolute_pressure, s), std::string("status")}) {
    out.put("<th>");
    write_html_text(out, heading);
    out.put("</th>");
  }
  out.put("</tr></thead><tbody>");
  for (int i = 0; i < count_; ++i) {
    const Segment& s = segments_[i];
    out.put("<tr><td>");
    out.put_number(i + 1);
    out.put("</td>");
    if (s.computed) {
      put_input_cell(out, in_system(Quantity::length, s.distance_ft, system_));
      put_input_cell(out, in_system(Quantity::nominal_size, s.nominal_size_in, system_));
      put_input_cell(out, in_system(Quantity::diameter, s.inside_diameter_in, system_));
      put_input_cell(out, in_system(Quantity::length, s.length_ft, system_));
      write_figure_cell(out, s.transition_k);
      write_figure_cell(out, in_system(Quantity::absolute_pressure, s.inlet_psia, system_));
      write_figure_cell(out, in_system(Quantity::density, s.density_lb_ft3, system_));
      write_figure_cell(out, in_system(Quantity::velocity, s.velocity_fps, system_));
      write_figure_cell(out, in_system(Quantity::absolute_pressure, s.outlet_psia, system_));
    } else {
      // Nine dashes match the nine figure columns between the segment number and the status.
      for (int cell = 0; cell < 9; ++cell) out.put("<td class=\"none\">&#8212;</td>");
    }
    put_text_cell(out, s.status);
    out.put("</tr>");
  }
  out.put("</tbody></table>");
}

// Pressure against distance, each segment from its inlet to its outlet, and below it the
// elevation, the sum of the segments' changes, on the same distance axis.
void LineSection::write_profiles(TextOut& out) const {
  // Pressure takes up to two points a segment, elevation one more than the number of segments; for
  // one segment or more, twice the segments holds either.
  std::array<PlotPoint, 2 * most_segments> points{};
  double length = 0;
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  double elevation = 0;
  double lowest_elevation = 0;
  double highest_elevation = 0;
  for (int i = 0; i < count_ && segments_[i].computed; ++i) {
    const Segment& s = segments_[i];
    length = s.distance_ft;
    for (const double p : {s.inlet_psia, s.outlet_psia}) {
      if (!std::isfinite(p)) continue;
      lowest = std::min(lowest, in_system(Quantity::absolute_pressure, p, system_));
      highest = std::max(highest, in_system(Quantity::absolute_pressure, p, system_));
    }
    // The changes are summed in feet, and the range starts from zero so that the line's start
    // stays on the axis: changes of +10 and -25 ft give heights of 10 and -15, thus a range of -15
    // to 10.
    elevation += s.elevation_change_ft;
    lowest_elevation = std::min(lowest_elevation, in_system(Quantity::length, elevation, system_));
    highest_elevation =
        std::max(highest_elevation, in_system(Quantity::length, elevation, system_));
  }
  // The negated comparison also turns away a NaN length; an infinite lowest means that no finite
  // pressure was found. Either way there is nothing to scale an axis by, and no pictures are
  // written.
  if (!(length > 0) || !std::isfinite(lowest)) return;
  const Axis distance = linear_axis(0, in_system(Quantity::length, length, system_),
                                    profile_box.left, profile_box.right);
  const std::string distance_title = titled("distance", Quantity::length, system_);
  out.put("<div class=\"pictures\"><figure>");
  {
    SvgPicture picture(out, "pressure-profile", "Pressure profile",
                       "The pressure at each segment's inlet and outlet against the distance "
                       "along the line");
    // The bottom goes first because SVG's y grows downwards: the lowest pressure belongs at the
    // larger pixel value.
    const Axis pressure = linear_axis(lowest, highest, profile_box.bottom, profile_box.top);
    picture.grid(profile_box, distance, true);
    picture.grid(profile_box, pressure, false);
    picture.x_axis(profile_box, distance, distance_title);
    picture.y_axis(profile_box, pressure, titled("pressure", Quantity::absolute_pressure, system_),
                   false);
    std::size_t count = 0;
    double start_ft = 0;
    for (int i = 0; i < count_ && segments_[i].computed; ++i) {
      const Segment& s = segments_[i];
      // A segment starts where the one before ended, so a joint has two points at one distance and
      // a change of pressure there shows as a vertical step: an outlet of 90 psia and a next inlet
      // of 88 psia at 100 ft are both drawn.
      points[count++] = {
          distance.position(in_system(Quantity::length, start_ft, system_)),
          pressure.position(in_system(Quantity::absolute_pressure, s.inlet_psia, system_))};
      if (std::isfinite(s.outlet_psia))
        points[count++] = {
            distance.position(in_system(Quantity::length, s.distance_ft, system_)),
            pressure.position(in_system(Quantity::absolute_pressure, s.outlet_psia, system_))};
      start_ft = s.distance_ft;
    }
    picture.polyline(std::span(points).first(count), "curve");
    for (std::size_t i = 0; i < count; ++i) picture.circle(points[i], point_radius_px, "design");
    picture.finish();
  }
  out.put("<figcaption>Pressure profile</figcaption></figure><figure>");
  {
    SvgPicture picture(out, "elevation-profile", "Elevation profile",
                       "The elevation at each segment's end against the distance along the line, "
                       "on the pressure profile's distance axis");
    const Axis height =
        linear_axis(lowest_elevation, highest_elevation, profile_box.bottom, profile_box.top);
    picture.grid(profile_box, distance, true);
    picture.grid(profile_box, height, false);
    picture.x_axis(profile_box, distance, distance_title);
    picture.y_axis(profile_box, height, titled("elevation", Quantity::length, system_), false);
    std::size_t count = 0;
    // The line starts at height zero, and each point after it is a segment's end, so the picture
    // shows the rise against the start.
    points[count++] = {distance.position(0), height.position(0)};
    double rise_ft = 0;
    for (int i = 0; i < count_ && segments_[i].computed; ++i) {
      rise_ft += segments_[i].elevation_change_ft;
      points[count++] = {
          distance.position(in_system(Quantity::length, segments_[i].distance_ft, system_)),
          height.position(in_system(Quantity::length, rise_ft, system_))};
    }
    picture.polyline(std::span(points).first(count), "curve");
    picture.finish();
  }
  out.put("<figcaption>Elevation profile, on the same distance axis</figcaption></figure></div>");
}

void LineSection::write_pumps(TextOut& out) const {
  if (curve_ == nullptr || !curve_->drawn) return;
  // The pumps' blocks beside their chart.
  out.put("<div class=\"pictures\"><figure>");
  write_pump_chart(out, *curve_, flow_);
  out.put("<figcaption>Pump and system curves</figcaption></figure><div class=\"pumps\">");
  for (int i = 0; i < pump_count_; ++i) write_pump_block(out, pumps_[i], *curve_, flow_);
  out.put("</div></div>");
}

void LineSection::write_checks(TextOut& out, const LineMarch& march) const {
  out.put("<ul class=\"checks\">");
  for (int i = 0; i < count_; ++i) {
    // Segments are numbered by place, so one left out here does not shift the numbers after it.
    if (segments_[i].check.empty()) continue;
    out.put("<li>Segment ");
    out.put_number(i + 1);
    out.put(": <b>");
    write_html_text(out, segments_[i].check);
    out.put("</b></li>");
  }
  out.put("<li>The line: <b>");
  out.put(march.end == LineEnd::refused ? "Refused" : status_word(march.totals.worst));
  out.put("</b></li></ul>");
}

void LineSection::total(const LineMarch& march, std::string_view refusal) {
  TextOut& out = *out_;
  TitleTexts cells;
  for (const TitleColumn column : title_columns) cells[column] = titles_[column];
  const TitleTexts fields = case_titles(cells, given_, {}, day_);
  start_titled_section(out, "case", "line-" + std::to_string(number_),
                       {project_, pipeline_, fluid_, true, fields});
  out.put("<h2>Line ");
  write_html_text(out, name_);
  write_heading_pipeline(out, pipeline_);
  out.put("</h2>");
  start_titled_content(out);
  if (!solved_.empty()) {
    out.put("<p class=\"solved\">");
    write_html_text(out, solved_);
    out.put("</p>");
  }
  if (!refusal.empty()) {
    out.put("<p class=\"check refused\">Refused: ");
    write_html_text(out, refusal);
    out.put("</p>");
    end_titled_section(out);
    // The refusal stands in the summary where a computed line has its extent, and there is no
    // level to give.
    summary_.add_line(number_, name_, pipeline_, refusal, std::nullopt);
    plan_ = nullptr;
    curve_ = nullptr;
    return;
  }
  write_table(out);
  write_profiles(out);
  write_pumps(out);
  write_checks(out, march);
  end_titled_section(out);
  // Dropped so that the next line cannot draw this line's pumps, or follow pointers to a plan that
  // is gone, if take_pumps is not called for it.
  plan_ = nullptr;
  curve_ = nullptr;
  const std::string extent = std::to_string(count_) + (count_ == 1 ? " segment" : " segments");
  if (march.end == LineEnd::refused) {
    summary_.add_line(number_, name_, pipeline_, extent, std::nullopt);
  } else {
    summary_.add_line(number_, name_, pipeline_, extent, march.totals.worst);
  }
}
