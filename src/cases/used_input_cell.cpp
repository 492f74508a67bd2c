#include "cases/used_input_cell.h"

#include "model/standard_pipes.h"
#include "model/unit_choices.h"

namespace {

CellValue number(double value) {
  return {CellValue::Kind::number, value, {}, false};
}

CellValue text(std::string_view value, bool plain) {
  return {CellValue::Kind::text, 0, value, plain};
}

// Under SI a manual pipe's rounded outside diameter, shown as its nominal size, is no DN.
bool is_a_size_without_dn(const InputColumn& column, const CaseUnits& units) {
  return units.system == UnitSystem::si &&
         conversion_of(column.note).rule == SiConversion::Rule::nominal_size &&
         job.nominal_size_is_outside_diameter;
}

bool is_a_default_left_empty(const InputColumn& column, StatedDefault stated_default) {
  return stated_default == StatedDefault::left_empty && column.note.default_is_written_empty &&
         column.field != nullptr && column.field->source != nullptr &&
         job.fluid_derivation.*column.field->source == PropertySource::default_value;
}

// The number a column's pass used, in the units of the row.
double number_used(const InputColumn& column, const CaseUnits& units) {
  const double us_value = value_used(column);
  if (units.system == UnitSystem::us) return us_value;
  if (is_flow(column)) return units.si_flow == nullptr ? us_value : si_flow_of(job, *units.si_flow);
  return to_si(conversion_of(column.note), us_value);
}

std::string_view choice_name(const InputColumn& column, const CaseUnits& units) {
  if (units.system == UnitSystem::si && is_flow_units(column))
    return units.si_flow == nullptr ? std::string_view() : units.si_flow->name;
  const UnitChoice* choice = choice_of(column.note.choices, field_text(column));
  return choice == nullptr ? std::string_view() : choice->name;
}

}  // namespace

void UsedInputCell::take_other(const InputColumn& column, const CaseUnits& units,
                               StatedDefault stated_default) {
  switch (column.kind) {
    case ColumnKind::text: {
      // A plain text is its own UTF-8 with nothing to make safe: viewed where the job holds it,
      // and written without being scanned again.
      const std::string_view given = field_text(column).view();
      if (is_plain_text(given)) {
        value_ = text(given, true);
        return;
      }
      text_.emplace(field_text(column));
      value_ = text(text_->view(), false);
      return;
    }
    case ColumnKind::number_text:
    case ColumnKind::real:
    case ColumnKind::batch_real:
    case ColumnKind::pump_efficiency:
      if (column.note.zero_is_not_given && value_used(column) == 0) return;
      if (is_a_size_without_dn(column, units)) return;
      if (is_a_default_left_empty(column, stated_default)) return;
      value_ = number(number_used(column, units));
      return;
    case ColumnKind::count:
    case ColumnKind::batch_count:  // taken inline
      return;
    case ColumnKind::schedule:
      // A schedule the standards name only has its name; the rest keep their numbers.
      if (job.pipe_schedule == 0 && job.standard_schedule >= 0) {
        value_ = text(pipe_schedules[static_cast<std::size_t>(job.standard_schedule)].name, true);
        return;
      }
      value_ = number(job.pipe_schedule);
      return;
    case ColumnKind::friction_method:
      value_ = text(word_of(job.friction_method), true);
      return;
    case ColumnKind::fittings_method:
      value_ = text(word_of(job.fittings_method), true);
      return;
    case ColumnKind::choice:
      value_ = text(choice_name(column, units), true);  // a name of the choice tables
      return;
  }
}
