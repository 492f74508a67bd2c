/*
 * Words and groups the figures of a calculation sheet. An input's label comes from three sources
 * tried in order: a small table of overrides, the screen field's label turned into a sentence, and
 * the column's own name. Results come in four fixed groups, and a fifth gathers whatever result
 * columns those leave out, so a new column still reaches the sheet. Both the labels and the groups
 * are built on first use and then kept in static storage, which is why callers may hold the views
 * and spans they get.
 */
#include "report/report_labels.h"

#include <array>
#include <string>

#include "characters.h"
#include "fields/screen_field.h"

namespace {

using R = ResultColumn;

constexpr ResultLabel hydraulics[] = {
    {R::flow_cfs, "Flow, actual"},
    {R::mass_flow_lb_min, "Mass flow"},
    {R::kinematic_viscosity_cst, "Kinematic viscosity"},
    {R::velocity_fps, "Velocity"},
    {R::outlet_velocity_fps, "Outlet velocity"},
    {R::erosional_velocity_fps, "Erosional velocity"},
    {R::velocity_check, "Velocity judged"},
    {R::reynolds_number, "Reynolds number"},
    {R::flow_regime, "Flow regime"},
    {R::friction_factor, "Darcy friction factor"},
};

constexpr ResultLabel losses[] = {
    {R::k_row_size_in, "Size of the K tables' row"},
    {R::fittings_equivalent_length_ft, "Fittings' equivalent length"},
    {R::total_equivalent_length_ft, "Total equivalent length"},
    {R::friction_head_ft, "Friction head"},
    {R::friction_head_per_100_ft, "Friction head per length"},
    {R::pressure_loss_psi, "Pressure loss"},
    {R::pressure_loss_per_100_ft_psi, "Pressure loss per length"},
};

constexpr ResultLabel pressures[] = {
    {R::static_head_ft, "Static head"},
    {R::total_head_ft, "Total head"},
    {R::total_pressure_change_psi, "Total pressure change"},
    {R::outlet_pressure_psia, "Outlet pressure"},
    {R::isothermal_outlet_pressure_psia, "Isothermal outlet pressure"},
    {R::pressure_loss_ratio, "Loss over inlet pressure"},
    {R::compressibility, "Compressibility"},
    {R::flow_is_choked, "Choked"},
};

constexpr ResultLabel power[] = {
    {R::hydraulic_horsepower, "Friction hydraulic power"},
    {R::total_hydraulic_horsepower, "Total hydraulic power"},
    {R::brake_horsepower, "Brake power"},
};

constexpr std::array<ResultGroup, 4> named_groups = {{
    {"Hydraulics", hydraulics},
    {"Losses", losses},
    {"Pressures", pressures},
    {"Power", power},
}};

bool is_labelled(ResultColumn column) {
  // The check line counts as labelled though no group holds it; otherwise it would turn up among
  // the other results.
  if (column == R::check) return true;
  for (const ResultGroup& group : named_groups)
    for (const ResultLabel& row : group.rows)
      if (row.column == column) return true;
  return false;
}

// The columns a later addition to the result table brings before it has a group, by their names.
struct OtherResults {
  // Room for the case that no column has a group; the rows from count on are unfilled.
  std::array<ResultLabel, result_column_count> rows{};
  std::size_t count = 0;
};

OtherResults other_results() {
  OtherResults others;
  for (const OutputColumn& column : result_columns())
    if (!is_labelled(column.id)) others.rows[others.count++] = {column.id, column.name};
  return others;
}

std::array<ResultGroup, 5> all_groups() {
  // Static because the last group's span points into its rows; a local would leave the span
  // dangling once the function returns.
  static const OtherResults others = other_results();
  return {named_groups[0],
          named_groups[1],
          named_groups[2],
          named_groups[3],
          {"Other results", std::span(others.rows).first(others.count)}};
}

bool is_leader(char c) {
  return c == '.' || c == ':' || c == '=' || is_blank(c);
}

// "Nominal Pipe Size [in].........:" as "Nominal pipe size"; a word in capitals ("ID", "K")
// keeps them.
std::string sentence_of(std::string_view screen_label) {
  std::string words;
  bool in_brackets = false;
  for (const char c : screen_label) {
    if (c == '[') in_brackets = true;
    // The flag is set before this test and cleared after it, so both brackets go with the unit
    // between them: "Size [in]..:" leaves "Size ..:", and the trim below takes the dots, the colon
    // and the blank.
    if (!in_brackets) words += c;
    if (c == ']') in_brackets = false;
  }
  while (!words.empty() && is_leader(words.back())) words.pop_back();
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = start;
    while (end < words.size() && !is_blank(words[end])) ++end;
    bool rest_lower = true;
    for (std::size_t i = start + 1; i < end; ++i)
      if (words[i] >= 'A' && words[i] <= 'Z') rest_lower = false;
    // The first word keeps its capital, and a capital after a word's first letter leaves the whole
    // word alone: a later "Pipe" becomes "pipe", "ID" stays. Two blanks in a row give an empty
    // word, which changes nothing.
    if (start > 0 && rest_lower && words[start] >= 'A' && words[start] <= 'Z')
      words[start] = static_cast<char>(words[start] - 'A' + 'a');
    start = end + 1;
  }
  return words;
}

// "pump_efficiency" as "Pump efficiency", "elbows_45" as "Elbows 45".
std::string words_of_name(std::string_view name) {
  // Just the underscores and the first letter change, so a unit in the name stays as a word:
  // "length_ft" gives "Length ft".
  std::string words(name);
  for (char& c : words)
    if (c == '_') c = ' ';
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
  return words;
}

// The columns whose field has no label, or one that reads badly off the screen.
struct NamedLabel {
  std::string_view name;
  std::string_view label;
};

constexpr NamedLabel named_labels[] = {
    {"compressibility_factor", "Compressibility factor Z"},
    {"elevation_change_ft", "Elevation change"},
    {"pump_efficiency", "Pump efficiency"},
    {"other_k", "K of each other fitting"},
    {"elbows_45", "45\u00b0 elbows"},
    {"pipe_exits", "Pipe exits"},
    {"control_valve_cv", "Control valve Cv"},
};

std::string label_of(const InputColumn& column) {
  // Compared by exact name and before the field's label, so an entry in the table wins over the
  // screen.
  for (const NamedLabel& named : named_labels)
    if (named.name == column.note.name) return std::string(named.label);
  if (column.field != nullptr && !column.field->label.empty())
    return sentence_of(column.field->label);
  return words_of_name(column.note.name);
}

using InputLabels = std::array<std::string, input_column_count>;

InputLabels input_labels() {
  InputLabels labels;
  // Stored under index_of, the same index input_label reads with, so the order of input_columns()
  // does not matter.
  for (const InputColumn& column : input_columns()) labels[index_of(column)] = label_of(column);
  return labels;
}

}  // namespace

std::string_view input_label(const InputColumn& column) {
  static const InputLabels labels = input_labels();
  return labels[index_of(column)];
}

std::span<const ResultGroup> result_groups() {
  static const std::array<ResultGroup, 5> groups = all_groups();
  return groups;
}

std::string titled(std::string_view words, std::string_view unit) {
  return std::string(words) + " (" + std::string(unit) + ")";
}

std::string titled(std::string_view words, Quantity quantity, UnitSystem system) {
  return titled(words, words_in(quantity, system).symbol);
}
