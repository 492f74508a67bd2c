#include "line/line_command.h"

#include <array>
#include <string>

#include "cases/line_columns.h"

namespace {

constexpr std::array<std::pair<std::string_view, LineFormat>, 3> formats = {
    {{"table", LineFormat::table}, {"csv", LineFormat::csv}, {"jsonl", LineFormat::jsonl}}};

// An option of one word of a list, the enumerator at the word's place.
template <typename E, std::size_t N>
void method_option(CLI::App& command, const char* name, std::optional<E>& method,
                   const std::array<std::string_view, N>& words, const char* what) {
  std::string names;
  for (const std::string_view word : words) names += (names.empty() ? "" : "|") + std::string(word);
  command
      .add_option_function<std::string>(
          name,
          [&method, &words](const std::string& word) {
            for (std::size_t i = 0; i < N; ++i)
              if (words[i] == word) method = static_cast<E>(i);
          },
          what)
      ->type_name(names)
      ->check([words, names](const std::string& word) {
        for (const std::string_view known : words)
          if (known == word) return std::string();
        return "one of " + names + ", not " + (word.empty() ? "an empty value" : word);
      });
}

std::string line_notes(UnitSystem system) {
  std::string notes =
      "Consecutive rows of one line name are its segments in flow order. The first\n"
      "gives the fluid, its inlet state and its flow; a later segment gives only its\n"
      "pipe, roughness, length, fittings, elevation change and reducer angle, and\n"
      "inherits the rest. Between two bores a reducer is added, sudden unless\n"
      "reducer_angle_deg gives its included angle, its K (Crane TP-410) at the\n"
      "smaller bore. Each segment's inlet is the outlet of the one before; a gas keeps\n"
      "its temperature and Z, steam takes the tables at each inlet; a choked segment\n"
      "ends the line. The output is a case file of the same lines, one row per\n"
      "segment and a total row per line. Columns in front of the case's:\n";
  for (const LineColumn column : segment_columns) {
    const LineColumnWords& words = words_of(column);
    notes += "  " + std::string(name_in(column, system));
    if (words.quantity != Quantity::none) notes += " [" + unit_text(words.quantity, system) + "]";
    notes += ": " + std::string(words.meaning) + "\n";
  }
  return notes +
         "Exit status: 0 every line computed, 1 a row refused or not reached, 2 bad\n"
         "input, usage or output that cannot be written.\n";
}

}  // namespace

void add_method_options(CLI::App& command, LineOptions& options) {
  method_option(command, "--friction", options.friction, friction_method_words,
                "How the friction factor is solved (default classic)");
  method_option(command, "--fittings", options.fittings, fittings_method_words,
                "Where the fittings' K come from (default crane)");
}

void add_line_options(CLI::App& command, LineOptions& options) {
  command
      .add_option_function<std::string>(
          "--format",
          [&options](const std::string& word) {
            for (const auto& [name, format] : formats)
              if (name == word) options.format = format;
          },
          "Output as a table, CSV or JSON Lines (default table on a terminal, else csv)")
      ->type_name("table|csv|jsonl")
      ->check([](const std::string& word) {
        for (const auto& [name, format] : formats)
          if (name == word) return std::string();
        return "table, csv or jsonl, not " + (word.empty() ? std::string("an empty value") : word);
      });
  add_method_options(command, options);
}

void show_line_help_in(CLI::App& line, UnitSystem system) {
  line.footer(line_notes(system));
}
