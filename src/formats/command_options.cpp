/*
 * Registers the options that commands share on a CLI11 command, settles the methods once parsing
 * is done, and checks option values. The add functions bind each option to a variable of the
 * caller's, which must still exist when the command line is parsed. Only after that can methods_of
 * tell a given option from an omitted one.
 */
#include "formats/command_options.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::array<NamedChoice<UnitSystem>, 2> unit_systems = {
    {{"us", UnitSystem::us}, {"si", UnitSystem::si}}};

// A method's options name it by its words, in the order of its enumerators.
template <typename E, std::size_t count>
constexpr std::array<NamedChoice<E>, count> method_choices(
    const std::array<std::string_view, count>& words) {
  std::array<NamedChoice<E>, count> choices{};
  // The cast takes the position as the enumerator's value, so the enumerators must run from 0
  // without gaps.
  for (std::size_t i = 0; i < count; ++i) choices[i] = {words[i], static_cast<E>(i)};
  return choices;
}

constexpr auto friction_choices = method_choices<FrictionMethod>(friction_method_words);
constexpr auto fittings_choices = method_choices<FittingsMethod>(fittings_method_words);

// CLI11's get_option throws for a name not registered, so add_method_options must have run on this
// command.
bool given(const CLI::App& command, const std::string& name) {
  return command.get_option(name)->count() > 0;
}

}  // namespace

void add_method_options(CLI::App& command, CalculationMethods& methods) {
  choice_option<FrictionMethod>(command, "--friction", methods.friction, friction_choices,
                                "Friction factor: classic bisection or colebrook exact (default "
                                "classic)");
  choice_option<FittingsMethod>(command, "--fittings", methods.fittings, fittings_choices,
                                "Fittings' K: crane tables, Hooper's 2k or Darby's 3k (default "
                                "crane)");
}

CalculationMethods methods_of(const CLI::App& command, CalculationMethods own,
                              CalculationMethods program) {
  // Each method is settled by itself: with --friction alone, friction comes from own and fittings
  // from program.
  return {given(command, "--friction") ? own.friction : program.friction,
          given(command, "--fittings") ? own.fittings : program.fittings};
}

CLI::Option* add_units_option(CLI::App& command, UnitSystem& units,
                              const std::string& description) {
  return choice_option<UnitSystem>(command, "--units", units, unit_systems, description);
}

void add_case_file_argument(CLI::App& command, std::string& path) {
  command.add_option("FILE", path, "The case file; - or none reads standard input")->type_name("");
}

std::string above_zero(const std::string& text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must parse: "5x" stops early, "+5" does not start a number for from_chars,
  // "1e999" is out of range and "inf" parses but is not finite. An empty result tells CLI11 the
  // value is accepted.
  if (error == std::errc() && stop == end && std::isfinite(value) && value > 0) return {};
  return "a number above 0, not " + text;
}

std::string not_empty(const std::string& text) {
  return text.empty() ? "a text, not an empty value" : "";
}
