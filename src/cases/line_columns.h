#pragma once
// The columns of a line of segments: the two a case file of a line gives, the ones the output of
// a line puts in front of each segment's case columns, and the two of a solved case. A line's
// run reads them; a run of single cases refuses a file that names a line.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/quantities.h"
#include "model/si_units.h"

enum class LineColumn {
  line,                    // the line's name; consecutive rows of one name are its segments
  segment,                 // 1-based, or "total" on the line's total row
  distance,                // the length at the segment's end
  segment_inlet_pressure,  // psia
  segment_density,         // lb/ft3
  transition_k,            // the reducers' K the segment takes
  reducer_angle,           // the included angle of the reducer before the segment, degrees
  pump_curve,              // a pump at the segment's inlet: "Q:H;Q:H;..."
  npsh_required,           // ft, the pump's at its flow
  vapour_pressure,         // psia, or the word water
  destination_pressure,    // psia at the line's end, on the first segment
  pump_head,               // ft, the pump's at its flow
  npsh_available,          // ft at the pump's suction
  npsh_margin_ratio,       // NPSHa / NPSHr
  operating_flow,          // in the row's flow units, where the pump meets the destination
  solved_for,              // a solved case's quantity: flow or inlet_pressure
  solved_value,            // in the row's flow units, or in psia
};
inline constexpr std::size_t line_column_count = 17;

struct LineColumnWords {
  std::string_view us_name;
  std::string_view si_name;  // the US name where the column has no unit to change
  std::string_view meaning;
  Quantity quantity = Quantity::none;
};

const LineColumnWords& words_of(LineColumn column);
std::string_view name_in(LineColumn column, UnitSystem system);
// A US value of the column in a unit system.
double value_in(LineColumn column, double us_value, UnitSystem system);
// The line column of a header name in a unit system.
std::optional<LineColumn> line_column_named(std::string_view name, UnitSystem system);
// The output of a line: the columns in front of each segment's case columns, in order.
inline constexpr std::array<LineColumn, 15> segment_columns = {LineColumn::line,
                                                               LineColumn::segment,
                                                               LineColumn::distance,
                                                               LineColumn::segment_inlet_pressure,
                                                               LineColumn::segment_density,
                                                               LineColumn::transition_k,
                                                               LineColumn::reducer_angle,
                                                               LineColumn::pump_curve,
                                                               LineColumn::npsh_required,
                                                               LineColumn::vapour_pressure,
                                                               LineColumn::destination_pressure,
                                                               LineColumn::pump_head,
                                                               LineColumn::npsh_available,
                                                               LineColumn::npsh_margin_ratio,
                                                               LineColumn::operating_flow};
// The pump's input columns, which only a line's run takes.
inline constexpr std::array<LineColumn, 4> pump_input_columns = {
    LineColumn::pump_curve, LineColumn::npsh_required, LineColumn::vapour_pressure,
    LineColumn::destination_pressure};
// The segment cell of a line's total row.
inline constexpr std::string_view total_segment = "total";
