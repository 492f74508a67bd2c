#pragma once
// The pieces every command's options share: a named choice mapped to its enum, the units, the
// case file and the rule that a value is never empty.
#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>

#include "calculation_methods.h"
#include "model/si_units.h"

template <typename E>
struct NamedChoice {
  std::string_view name;
  E value;
};

// "csv, jsonl or table": the names as a usage error lists them.
template <typename E>
std::string choice_names(std::span<const NamedChoice<E>> choices) {
  std::string names;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) names += i + 1 == choices.size() ? " or " : ", ";
    names += choices[i].name;
  }
  return names;
}

// An option whose value must be one of the choices' names, set to that choice's value. The
// choices outlive the option: they are the program's own tables.
template <typename E>
CLI::Option* choice_option(CLI::App& command, const std::string& name, E& value,
                           std::span<const NamedChoice<E>> choices,
                           const std::string& description) {
  std::string type_name;
  for (const NamedChoice<E>& choice : choices)
    type_name += (type_name.empty() ? "" : "|") + std::string(choice.name);
  return command.add_option(name, description)
      ->type_name(type_name)
      ->check([choices](const std::string& given) {
        for (const NamedChoice<E>& choice : choices)
          if (given == choice.name) return std::string();
        return choice_names(choices) + ", not " + (given.empty() ? "an empty value" : given);
      })
      ->each([choices, &value](const std::string& given) {
        for (const NamedChoice<E>& choice : choices)
          if (given == choice.name) value = choice.value;
      });
}

// --friction and --fittings: the methods of a command's passes, or of the screens'.
void add_method_options(CLI::App& command, CalculationMethods& methods);
// A command's methods: each its own option's, else the program's.
CalculationMethods methods_of(const CLI::App& command, CalculationMethods own,
                              CalculationMethods program);
// The units of a command's columns, or of the record's.
CLI::Option* add_units_option(CLI::App& command, UnitSystem& units, const std::string& description);
// The case file a command reads, standard input by default.
void add_case_file_argument(CLI::App& command, std::string& path);
// A check that a limit is a finite number above 0.
std::string above_zero(const std::string& text);
// A check that a text option's value is not empty, as "--title=" would make it.
std::string not_empty(const std::string& text);
