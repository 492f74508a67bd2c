#include "model/pipe_table_listing.h"

#include <charconv>

#include "model/standard_pipes.h"

namespace {

void append_number(Text& text, double value) {
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  if (error == std::errc())
    text += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// A nominal size as a system names it: "3 IN" or "DN 80".
void append_size(Text& text, double nominal_size_in, UnitSystem system) {
  if (system == UnitSystem::si) text += "DN ";
  append_number(text,
                system == UnitSystem::si ? to_si(nps_to_dn, nominal_size_in) : nominal_size_in);
  if (system == UnitSystem::us) text += " IN";
}

bool in_some_schedule(double nominal_size_in) {
  return !standard_pipe_rows_of_size(nominal_size_in).empty();
}

void append_list_item(Text& text, bool& first) {
  if (!first) text += ", ";
  first = false;
}

void append_schedules_of(Text& text, std::span<const StandardPipeRow> rows_of_size) {
  bool first = true;
  for (const StandardPipeRow& row : rows_of_size) {
    append_list_item(text, first);
    text += pipe_schedules[static_cast<std::size_t>(row.schedule)].name;
  }
}

// The sizes of the schedule, or of every schedule for none; under SI their DNs.
void append_sizes(Text& text, std::optional<int> schedule, UnitSystem system) {
  const bool si = system == UnitSystem::si;
  if (si) text += "DN ";
  bool first = true;
  const auto append = [&](double size_in) {
    append_list_item(text, first);
    append_number(text, si ? to_si(nps_to_dn, size_in) : size_in);
  };
  if (schedule) {
    const PipeSizes sizes = standard_pipe_sizes(*schedule);
    for (int i = 0; i < sizes.count; ++i) append(sizes.nominal_sizes_in[i]);
    return;
  }
  for (const NominalSize& size : nominal_sizes())
    if (in_some_schedule(size.nps_in)) append(size.nps_in);
}

}  // namespace

Text unknown_pipe_message(const Text& size_typed, double nominal_size_in,
                          std::string_view schedule_name, std::optional<int> schedule,
                          UnitSystem system) {
  Text text;
  // Searched once: a batch builds this message for every row of a size its schedule lacks.
  const std::span<const StandardPipeRow> rows_of_size =
      nominal_size_in > 0 ? standard_pipe_rows_of_size(nominal_size_in)
                          : std::span<const StandardPipeRow>();
  if (!rows_of_size.empty()) {
    text = "NO SCHEDULE ";
    text += schedule_name;
    text += " FOR ";
    append_size(text, nominal_size_in, system);
    text += " PIPE: ";
    append_schedules_of(text, rows_of_size);
    return text;
  }
  if (size_typed.empty()) {
    text = "A NOMINAL SIZE IS REQUIRED FOR A PIPE FROM THE TABLE: ";
  } else if (system == UnitSystem::si) {
    text = "NO ";
    append_size(text, nominal_size_in, system);
    text += " PIPE IN THE TABLE: ";
  } else {
    text = "NO ";
    text += size_typed.view();
    text += " IN PIPE IN THE TABLE: ";
  }
  append_sizes(text, schedule, system);
  return text;
}
