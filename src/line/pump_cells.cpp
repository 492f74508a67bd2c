/*
 * Reads the pump cells of a segment's row and the line's destination pressure, and turns them into
 * US units for the calculation. take_pump_cells takes the curve first, because the NPSH required
 * and the vapour pressure have a meaning only with a pump, and take_destination accepts its cell
 * on the first segment alone. Each returns an empty text on success or the refusal to show, so a
 * caller must test the text before using the values. vapour_pressure_psia later gives the pressure
 * at a temperature, and vapour_pressure_refusal tells when water has none there.
 */
#include "line/pump_cells.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "cases/case_cells.h"
#include "formats/cell_text.h"
#include "model/npsh.h"
#include "model/quantities.h"
#include "model/si_flow_units.h"
#include "screens/check_line_text.h"

namespace {

bool is_blank(std::string_view cell) {
  return cell.find_first_not_of(" \t") == std::string_view::npos;
}

// Once a first character that is not blank is found a last one exists too, so the length cannot go
// wrong.
std::string_view trimmed(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

// Segments are counted from 0 in the code and from 1 in messages, so segment 0 is reported as
// SEGMENT 1. The column is named as the row's unit system names it.
Text cell_refusal(LineColumn column, int segment, UnitSystem system, std::string_view why) {
  Text reason(name_in(column, system));
  reason += " OF SEGMENT ";
  reason += std::to_string(segment + 1).c_str();
  reason += ' ';
  reason += why;
  return reason;
}

// Without an SI flow unit the number is already in the job's flow unit and passes unchanged.
double us_flow(double flow, const CaseUnits& units) {
  return units.si_flow == nullptr ? flow : us_flow_of(flow, *units.si_flow);
}

// The conversion follows from the column's quantity, so a head and a pressure share this one path.
double us_value(LineColumn column, double value, UnitSystem system) {
  if (system == UnitSystem::us) return value;
  return to_us(units_of(words_of(column).quantity).conversion, value);
}

// "Q:H;Q:H;..." in the row's flow units and its system's length; false when a point is no
// pair of numbers or there are more than a curve keeps.
bool points_of(std::string_view cell, const CaseUnits& units,
               std::array<PumpPoint, most_pump_points + 1>& points, std::size_t& count) {
  // For 0:120;100:90 the first semicolon is at 5, so 0:120 gives flow 0 and head 120; six
  // characters are then dropped, and 100:90 has no semicolon after it and ends the list with two
  // points.
  count = 0;
  while (true) {
    const std::size_t end = cell.find(';');
    const std::string_view point = cell.substr(0, end);
    const std::size_t colon = point.find(':');
    // The room is tested before a point is stored. A semicolon at the end leaves an empty last
    // piece without a colon, which is refused here too.
    if (colon == std::string_view::npos || count == points.size()) return false;
    double flow = 0;
    double head = 0;
    if (!number_of_cell(point.substr(0, colon), flow) ||
        !number_of_cell(point.substr(colon + 1), head))
      return false;
    points[count++] = {us_flow(flow, units), us_value(LineColumn::pump_head, head, units.system)};
    if (end == std::string_view::npos) return true;
    cell.remove_prefix(end + 1);
  }
}

// These words follow the column and segment in cell_refusal, so each reads on from there. No fault
// gives no words.
std::string_view fault_words(PumpCurveFault fault) {
  switch (fault) {
    case PumpCurveFault::no_points:
      return "HAS MORE POINTS THAN 12";
    case PumpCurveFault::not_above_zero:
      return "NEEDS A FLOW AND HEADS ABOVE 0";
    case PumpCurveFault::first_flow_not_zero:
      return "MUST START AT FLOW 0";
    case PumpCurveFault::flow_not_rising:
      return "MUST RISE IN FLOW FROM POINT TO POINT";
    case PumpCurveFault::head_not_falling:
      return "MUST FALL IN HEAD FROM POINT TO POINT";
    case PumpCurveFault::not_representable:
      return "IS OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT";
    case PumpCurveFault::none:
      break;
  }
  return {};
}

// The array has room for one point more than a curve may have, so a list one too long is still
// read and left to pump_curve_of to judge. The pump counts as present only after its curve is
// accepted.
Text take_curve(std::string_view cell, int segment, const CaseUnits& units, SegmentPump& pump) {
  std::array<PumpPoint, most_pump_points + 1> points{};
  std::size_t count = 0;
  if (!points_of(trimmed(cell), units, points, count))
    return cell_refusal(LineColumn::pump_curve, segment, units.system,
                        "IS NOT POINTS FLOW:HEAD;FLOW:HEAD;...");
  const PumpCurveFault fault = pump_curve_of({points.data(), count}, pump.curve);
  if (fault != PumpCurveFault::none)
    return cell_refusal(LineColumn::pump_curve, segment, units.system, fault_words(fault));
  pump.present = true;
  return {};
}

Text take_vapour_pressure(std::string_view cell, int segment, UnitSystem system,
                          SegmentPump& pump) {
  cell = trimmed(cell);
  // Just these two spellings select water's own pressure, which depends on the temperature and is
  // worked out later; other text goes on to the number test.
  if (cell == "water" || cell == "WATER") {
    pump.vapour = VapourPressure::water;
    return {};
  }
  double value = 0;
  // Written as a negated comparison so that NaN is refused as well. Zero is allowed here, unlike
  // for the NPSH required.
  if (!number_of_cell(cell, value) || !(value >= 0))
    return cell_refusal(LineColumn::vapour_pressure, segment, system,
                        "MUST BE A PRESSURE AT OR ABOVE 0, OR water");
  pump.vapour = VapourPressure::number;
  pump.vapour_psia = us_value(LineColumn::vapour_pressure, value, system);
  return {};
}

}  // namespace

// Stops at the first refusal, with what was taken before it left in pump.
Text take_pump_cells(const CaseRow& row, int segment, const CaseUnits& units, SegmentPump& pump) {
  // Cleared first, so a row with blank pump cells leaves no pump from an earlier use of the
  // object.
  pump = {};
  const UnitSystem system = units.system;
  const std::string_view curve = line_cell(row, LineColumn::pump_curve);
  if (!is_blank(curve)) {
    Text reason = take_curve(curve, segment, units, pump);
    if (!reason.empty()) return reason;
  }
  const std::string_view required = line_cell(row, LineColumn::npsh_required);
  const std::string_view vapour = line_cell(row, LineColumn::vapour_pressure);
  // By now present tells whether this row gave a curve, so either cell without one is refused
  // before its value is read.
  for (const LineColumn column : {LineColumn::npsh_required, LineColumn::vapour_pressure})
    if (!pump.present && !is_blank(line_cell(row, column)))
      return cell_refusal(column, segment, system, "NEEDS A pump_curve ON ITS SEGMENT");
  if (!is_blank(required)) {
    double value = 0;
    if (!number_of_cell(required, value) || !(value > 0))
      return cell_refusal(LineColumn::npsh_required, segment, system, "MUST BE A HEAD ABOVE 0");
    pump.npsh_required_ft = us_value(LineColumn::npsh_required, value, system);
  }
  if (!is_blank(vapour)) return take_vapour_pressure(vapour, segment, system, pump);
  return {};
}

// A blank cell leaves destination_psia as the caller had it, on any segment. A later segment's
// cell is refused for its place, before its number is looked at.
Text take_destination(const CaseRow& row, int segment, UnitSystem system,
                      std::optional<double>& destination_psia) {
  const std::string_view cell = line_cell(row, LineColumn::destination_pressure);
  if (is_blank(cell)) return {};
  if (segment > 0)
    return cell_refusal(LineColumn::destination_pressure, segment, system,
                        "IS THE LINE'S; GIVE IT ON SEGMENT 1");
  double value = 0;
  if (!number_of_cell(cell, value) || !(value > 0))
    return cell_refusal(LineColumn::destination_pressure, segment, system,
                        "MUST BE A PRESSURE ABOVE 0");
  destination_psia = us_value(LineColumn::destination_pressure, value, system);
  return {};
}

double vapour_pressure_psia(const SegmentPump& pump, double temperature_f) {
  switch (pump.vapour) {
    case VapourPressure::number:
      return pump.vapour_psia;
    case VapourPressure::water:
      return water_vapour_pressure_psia(temperature_f);
    case VapourPressure::none:
      break;
  }
  // Reached when the pump has no vapour pressure cell.
  return std::numeric_limits<double>::quiet_NaN();
}

Text vapour_pressure_refusal(const SegmentPump& pump, double temperature_f, int segment,
                             UnitSystem system) {
  // Only water can fail here: a given number holds at any temperature, and a pump without a vapour
  // pressure has nothing to judge, though its NaN looks the same.
  if (pump.vapour != VapourPressure::water ||
      !std::isnan(vapour_pressure_psia(pump, temperature_f)))
    return {};
  std::string why = "IS water, WHICH HAS NO VAPOUR PRESSURE AT ";
  why += message_figure(Quantity::temperature, temperature_f, system).view();
  return cell_refusal(LineColumn::vapour_pressure, segment, system, why);
}

// The flow comes in the job's unit and is multiplied back to the row's SI unit, so the message
// shows the scale the user wrote.
Text beyond_the_curve_refusal(double flow, const CaseUnits& units) {
  Text text("FLOW ");
  const double shown = units.si_flow == nullptr ? flow : flow * units.si_flow->si_per_us;
  text += CellText(shown).view();
  text += " IS BEYOND THE PUMP CURVE";
  return text;
}
