/*
 * Fills the global job for one segment of a line and checks the cells that depend on the segment's
 * place. take_segment reads the row, then lays the first segment's inherited variables and the
 * run's methods over it. segment_cells_refusal looks at the raw cells instead, since after that
 * copy a value wrongly given on a later segment no longer shows in job. inherited_by_segment is
 * the one rule both use.
 */
#include "line/segment_cells.h"

#include <array>
#include <string>
#include <variant>

#include "cases/case_cells.h"
#include "model/transition_k.h"

namespace {

// A column belongs to the fluid when its field lies inside the fluid_fields array, so membership
// goes by address and not by name.
bool is_fluid_field(const InputColumn& column) {
  return column.field >= fluid_fields.data() &&
         column.field < fluid_fields.data() + fluid_fields.size();
}

bool is_blank(std::string_view cell) {
  return cell.find_first_not_of(" \t") == std::string_view::npos;
}

// Recognised by the job variable it sets; get_if gives null for a field of another type.
bool is_inlet_pressure(const InputColumn& column) {
  if (column.field == nullptr) return false;
  const auto* real = std::get_if<double JobVariables::*>(&column.field->variable);
  return real != nullptr && *real == &JobVariables::inlet_pressure_psia;
}

// Takes the number as shown, counted from 1, unlike the public functions here, which count from 0.
void segment_words(Text& text, int segment) {
  text += " OF SEGMENT ";
  text += std::to_string(segment).c_str();
}

// The job variables of a column, as the first segment's cells left them.
void copy_inherited(const InputColumn& column, const JobVariables& first) {
  // A column may set several variables, its value with a companion number or a given flag, and all
  // are copied so that they agree.
  if (column.field != nullptr) {
    std::visit([&](auto member) { job.*member = first.*member; }, column.field->variable);
    if (column.field->number != nullptr) job.*column.field->number = first.*column.field->number;
  }
  if (column.batch_only != nullptr) job.*column.batch_only = first.*column.batch_only;
  if (column.note.given != nullptr) job.*column.note.given = first.*column.note.given;
}

}  // namespace

bool inherited_by_segment(const InputColumn& column) {
  return is_fluid_field(column) || column.batch_only == &JobVariables::compressibility_factor ||
         column.batch_only == &JobVariables::pump_efficiency;
}

Text take_segment(const StoredLine& line, const CaseHeader& header, int segment,
                  const LineOptions& options, CaseUnits& units) {
  const CaseRow row{line.cells(segment), header};
  // The first segment passes no filter, as it inherits nothing.
  Text reason = take_case_row(row, units, segment > 0 ? inherited_by_segment : nullptr);
  // The copy needs the first segment already kept in the line.
  if (segment > 0)
    for (const InputColumn& column : input_columns())
      if (inherited_by_segment(column)) copy_inherited(column, line.taken(0));
  // Last, so that a method chosen for the run wins over the row's.
  if (options.friction) job.friction_method = *options.friction;
  if (options.fittings) job.fittings_method = *options.fittings;
  return reason;
}

Text segment_cells_refusal(const CaseRow& row, int segment, UnitSystem system) {
  const int number = segment + 1;
  if (segment == 0) {
    if (is_blank(line_cell(row, LineColumn::reducer_angle))) return {};
    Text reason(name_in(LineColumn::reducer_angle, system));
    segment_words(reason, number);
    reason += " HAS NO REDUCER BEFORE IT; LEAVE IT EMPTY";
    return reason;
  }
  // Reports the first such cell in header order; header columns without an input column are passed
  // over.
  for (std::size_t i = 0; i < row.header.count; ++i) {
    const InputColumn* column = row.header.columns[i];
    if (column == nullptr || !inherited_by_segment(*column) || is_blank(row.cells[i])) continue;
    Text reason(words_of(column->note, system).name);
    segment_words(reason, number);
    // The segment before has the 0-based index as its shown number: for index 2 the text says
    // SEGMENT 3 and then THE OUTLET OF SEGMENT 2.
    if (is_inlet_pressure(*column)) {
      reason += " IS THE OUTLET OF SEGMENT ";
      reason += std::to_string(segment).c_str();
    } else {
      reason += " IS THE FIRST SEGMENT'S";
    }
    reason += "; LEAVE IT EMPTY";
    return reason;
  }
  return {};
}

// A blank cell succeeds with the sudden angle, so a caller cannot tell it from that angle written
// out.
bool reducer_angle_of(std::string_view cell, double& angle_deg) {
  if (is_blank(cell)) {
    angle_deg = sudden_angle_deg;
    return true;
  }
  return number_of_cell(cell, angle_deg) && angle_deg > 0 && angle_deg <= sudden_angle_deg;
}

Text reducer_angle_refusal(int segment) {
  Text reason("reducer_angle_deg");
  segment_words(reason, segment + 1);
  reason += " IS NOT AN ANGLE ABOVE 0 AND AT MOST 180 DEGREES";
  return reason;
}
