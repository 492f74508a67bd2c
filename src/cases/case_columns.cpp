/*
 * Holds the table of a case file's input columns and the look-ups on it. The table joins the
 * screens' fields with columns that only a case file has, in one fixed order, and is built when
 * first asked for. Names, units and defaults are then chosen from a column's note by unit system.
 * Order matters beyond display: is_case_only_fitting recognises its columns by position, so a
 * change in built_columns must be matched there.
 */
#include "cases/case_columns.h"

#include <array>

#include "model/fitting_kinds.h"

namespace {

using J = JobVariables;

ColumnKind kind_of(const ScreenField& field) {
  switch (field.kind) {
    case EntryKind::real:
      return ColumnKind::real;
    case EntryKind::integer:
      // A schedule is an integer on the screen, but its cell may also hold a standard's name, so
      // it needs a kind of its own.
      if (field.variable == FieldVariable(&J::pipe_schedule)) return ColumnKind::schedule;
      return ColumnKind::count;
    case EntryKind::choice:
      return ColumnKind::choice;
    case EntryKind::text:
      break;
  }
  // A text field that stands for a number has its cell checked as one before the text is stored.
  const bool stands_for_a_number = field.number != nullptr || field.column.dimension != nullptr;
  return stands_for_a_number ? ColumnKind::number_text : ColumnKind::text;
}

// No screen field stands behind this column, so its value goes straight to the job member; a cell
// of 0 is refused, an empty one keeps the job's value.
constexpr InputColumn compressibility_column = {
    {"compressibility_factor", "gas Z", "1", {}, nullptr, CellRule::above_zero},
    ColumnKind::batch_real,
    nullptr,
    &J::compressibility_factor};

constexpr InputColumn count_column(const FittingKind& kind, std::string_view unit) {
  return {{kind.column_name, unit, "0"}, ColumnKind::batch_count, nullptr, nullptr, kind.count};
}

// The control valve must stay last in fitting_kinds; the assertion stops the build if another kind
// takes its place.
constexpr const FittingKind& control_valve_kind = fitting_kinds[fitting_kind_count - 1];
static_assert(control_valve_kind.k_source == KSource::control_valve);

constexpr InputColumn case_only_fitting_columns[case_only_fitting_column_count] = {
    count_column(fitting_kinds[screen_fitting_kind_count], "count, standard 45 degree elbows"),
    count_column(fitting_kinds[screen_fitting_kind_count + 1], "count, K 1 each"),
    {{.name = control_valve_kind.column_name,
      .unit = "Cv, US gpm at 1 psi",
      .default_text = "none: no control valve",
      .rule = CellRule::not_negative,
      .zero_is_not_given = true,
      .si = {control_valve_kind.column_name, "Cv, US gpm at 1 psi", "none: no control valve"}},
     ColumnKind::batch_real,
     nullptr,
     &J::control_valve_cv},
};
// Ties the columns above to the kinds the screens lack: with three of them, the control valve is
// kind screen_fitting_kind_count + 2, right after the two counts.
static_assert(screen_fitting_kind_count + case_only_fitting_column_count == fitting_kind_count);

// Both pointers are null because take_cell picks the job's method variable by the column's kind.
constexpr InputColumn method_columns[] = {
    {{"friction_method", "classic or colebrook", "--friction, or classic"},
     ColumnKind::friction_method,
     nullptr,
     nullptr},
    {{"fittings_method", "crane, 2k or 3k", "--fittings, or crane"},
     ColumnKind::fittings_method,
     nullptr,
     nullptr},
};

constexpr InputColumn pump_columns[] = {
    {{.name = "elevation_change_ft",
      .unit = ", outlet - inlet",
      .default_text = "0",
      .si = {"elevation_change_m", {}, "0"},
      .quantity = Quantity::length},
     ColumnKind::batch_real,
     nullptr,
     &J::elevation_change_ft},
    {{.name = "pump_efficiency",
      .unit = "fraction, 0 < e <= 1",
      .default_text = "none: no brake horsepower",
      .zero_is_not_given = true,
      .si = {"pump_efficiency", "fraction, 0 < e <= 1", "none: no brake power"}},
     ColumnKind::pump_efficiency,
     nullptr,
     &J::pump_efficiency},
};

using Columns = std::array<InputColumn, input_column_count>;

// A column added here must be counted in input_column_count too, which sizes the array.
Columns built_columns() {
  Columns columns{};
  std::size_t count = 0;
  const auto add = [&](std::span<const ScreenField> fields) {
    for (const ScreenField& field : fields) {
      // The span refers to the field arrays themselves, so &field stays valid after add returns.
      columns[count++] = {field.column, kind_of(field), &field, nullptr};
      if (field.number == &J::density_lb_ft3) columns[count++] = compressibility_column;
    }
  };
  add(project_fields);
  add(piping_fields);
  for (const InputColumn& column : case_only_fitting_columns) columns[count++] = column;
  add(manual_pipe_fields);
  add(fluid_fields);
  for (const InputColumn& column : pump_columns) columns[count++] = column;
  for (const InputColumn& column : method_columns) columns[count++] = column;
  // Places are numbered last, once the order is final.
  for (std::size_t i = 0; i < count; ++i) columns[i].place = i;
  return columns;
}

}  // namespace

std::span<const InputColumn, input_column_count> input_columns() {
  // Built once and kept until the program ends, so pointers from input_column_named stay valid.
  static const Columns columns = built_columns();
  return columns;
}

const InputColumn* input_column_named(std::string_view name, UnitSystem system) {
  for (const InputColumn& column : input_columns())
    if (name_of(column.note, system) == name) return &column;
  return nullptr;
}

std::string_view name_of(const ColumnNote& note, UnitSystem system) {
  // A column without an SI name answers to its US name in both systems.
  return system == UnitSystem::si && !note.si.name.empty() ? note.si.name : note.name;
}

const SiConversion& conversion_of(const ColumnNote& note) {
  return units_of(note.quantity).conversion;
}

ColumnWords words_of(const ColumnNote& note, UnitSystem system) {
  const bool si = system == UnitSystem::si && !note.si.name.empty();
  ColumnWords words{name_of(note, system), {}, {}};
  if (note.quantity != Quantity::none) words.unit = unit_text(note.quantity, system);
  // The condition covers the whole right side: the SI unit text is used only when no quantity
  // supplies the unit, otherwise note.unit follows the quantity's unit in both systems.
  words.unit += si && note.quantity == Quantity::none ? note.si.unit : note.unit;
  words.default_text = si ? si_default_of(note.si) : std::string(note.default_text);
  return words;
}

// Explains a name that belongs to the other unit system: elevation_change_ft under SI gives
// "elevation_change_ft is a US column; with --units si it is elevation_change_m". Empty for an
// unknown name and for one valid in both systems, such as pump_efficiency.
std::string other_system_name_text(std::string_view name, UnitSystem system) {
  const bool si = system == UnitSystem::si;
  const InputColumn* column = input_column_named(name, si ? UnitSystem::us : UnitSystem::si);
  if (column == nullptr || input_column_named(name, system) != nullptr) return {};
  return std::string(name) +
         (si ? " is a US column; with --units si it is "
             : " is an SI column; with --units us it is ") +
         std::string(name_of(column->note, system));
}

bool is_flow(const InputColumn& column) {
  // Case-only columns have a null field, so that is tested first.
  return column.field != nullptr && column.field->variable == FieldVariable(&J::flow_rate);
}

bool is_flow_units(const InputColumn& column) {
  return column.field != nullptr && column.field->variable == FieldVariable(&J::flow_units);
}

bool is_case_only_fitting(const InputColumn& column) {
  // Relies on these columns directly following the project and piping fields; density_lb_ft3,
  // which brings an extra column with it, must therefore stay in a later group.
  const std::size_t first = project_field_count + piping_field_count;
  const std::size_t index = index_of(column);
  return index >= first && index < first + case_only_fitting_column_count;
}

bool is_number_column(const InputColumn& column) {
  switch (column.kind) {
    case ColumnKind::text:
    case ColumnKind::choice:
    case ColumnKind::friction_method:
    case ColumnKind::fittings_method:
      return false;
    case ColumnKind::number_text:
    case ColumnKind::real:
    case ColumnKind::count:
    // Counts as a number although its cell may give a schedule's name.
    case ColumnKind::schedule:
    case ColumnKind::batch_real:
    case ColumnKind::pump_efficiency:
    case ColumnKind::batch_count:
      break;
  }
  return true;
}
