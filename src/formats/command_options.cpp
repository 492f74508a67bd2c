#include "formats/command_options.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::array<NamedChoice<UnitSystem>, 2> unit_systems = {
    {{"us", UnitSystem::us}, {"si", UnitSystem::si}}};

}  // namespace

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
  if (error == std::errc() && stop == end && std::isfinite(value) && value > 0) return {};
  return "a number above 0, not " + text;
}

std::string not_empty(const std::string& text) {
  return text.empty() ? "a text, not an empty value" : "";
}
