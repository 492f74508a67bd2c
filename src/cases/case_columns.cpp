#include "cases/case_columns.h"

#include <array>

namespace {

using J = JobVariables;

ColumnKind kind_of(const ScreenField& field) {
  switch (field.kind) {
    case EntryKind::real:
      return ColumnKind::real;
    case EntryKind::integer:
      return ColumnKind::count;
    case EntryKind::choice:
      return ColumnKind::choice;
    case EntryKind::text:
      break;
  }
  const bool stands_for_a_number = field.number != nullptr || field.column.dimension != nullptr;
  return stands_for_a_number ? ColumnKind::number_text : ColumnKind::text;
}

constexpr InputColumn compressibility_column = {
    {"compressibility_factor", "gas Z", "1", {}, nullptr, CellRule::above_zero},
    ColumnKind::batch_real,
    nullptr,
    &J::compressibility_factor};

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

Columns built_columns() {
  Columns columns{};
  std::size_t count = 0;
  const auto add = [&](std::span<const ScreenField> fields) {
    for (const ScreenField& field : fields) {
      columns[count++] = {field.column, kind_of(field), &field, nullptr};
      if (field.number == &J::density_lb_ft3) columns[count++] = compressibility_column;
    }
  };
  add(project_fields);
  add(piping_fields);
  add(manual_pipe_fields);
  add(fluid_fields);
  for (const InputColumn& column : pump_columns) columns[count++] = column;
  return columns;
}

}  // namespace

std::span<const InputColumn, input_column_count> input_columns() {
  static const Columns columns = built_columns();
  return columns;
}

const InputColumn* input_column_named(std::string_view name, UnitSystem system) {
  for (const InputColumn& column : input_columns())
    if (name_of(column.note, system) == name) return &column;
  return nullptr;
}

std::size_t index_of(const InputColumn& column) {
  return static_cast<std::size_t>(&column - input_columns().data());
}

std::string_view name_of(const ColumnNote& note, UnitSystem system) {
  return system == UnitSystem::si && !note.si.name.empty() ? note.si.name : note.name;
}

const SiConversion& conversion_of(const ColumnNote& note) {
  return units_of(note.quantity).conversion;
}

ColumnWords words_of(const ColumnNote& note, UnitSystem system) {
  const bool si = system == UnitSystem::si && !note.si.name.empty();
  ColumnWords words{name_of(note, system), {}, {}};
  if (note.quantity != Quantity::none) words.unit = unit_text(note.quantity, system);
  words.unit += si && note.quantity == Quantity::none ? note.si.unit : note.unit;
  words.default_text = si ? si_default_of(note.si) : std::string(note.default_text);
  return words;
}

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
  return column.field != nullptr && column.field->variable == FieldVariable(&J::flow_rate);
}

bool is_flow_units(const InputColumn& column) {
  return column.field != nullptr && column.field->variable == FieldVariable(&J::flow_units);
}
