#include "sizing/economic_options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>

#include "cases/column_help.h"
#include "formats/cell_text.h"
#include "sizing/pipe_cost_file.h"

namespace {

constexpr const char* economic_name = "--economic";
constexpr const char* price_name = "--energy-price";
constexpr const char* cost_file_name = "--pipe-cost";
constexpr const char* per_ft_name = "--pipe-cost-per-ft";
constexpr const char* per_m_name = "--pipe-cost-per-m";
constexpr const char* exponent_name = "--pipe-cost-exponent";
constexpr std::array<const char*, 10> needing_economic = {
    price_name,  "--hours-per-year", "--years",     "--interest",        cost_file_name,
    per_ft_name, per_m_name,         exponent_name, "--pump-efficiency", "--motor-efficiency"};

bool given(const CLI::App& command, const char* name) {
  return command.get_option(name)->count() > 0;
}

bool from_zero_to_one(double value) {
  return std::isfinite(value) && value > 0 && value <= 1;
}

std::string range_error(const char* name, double value, const char* range) {
  return std::string(name) + " must be " + range + ", not " + std::string(CellText(value).view());
}

// The numbers, each in its range; empty when all are.
std::string number_error(const EconomicOptions& options) {
  if (!std::isfinite(options.energy_price_per_kwh) || options.energy_price_per_kwh < 0)
    return range_error(price_name, options.energy_price_per_kwh, "a price of 0 or more");
  constexpr double hours_in_a_leap_year = 8784;
  if (!(options.hours_per_year > 0 && options.hours_per_year <= hours_in_a_leap_year))
    return range_error("--hours-per-year", options.hours_per_year, "above 0 and at most 8784");
  if (!(std::isfinite(options.years) && options.years > 0))
    return range_error("--years", options.years, "a number of years above 0");
  if (!(options.interest >= 0 && options.interest < 1))
    return range_error("--interest", options.interest,
                       "a yearly rate as a fraction from 0 to below 1 (8 % is 0.08)");
  if (!from_zero_to_one(options.pump_efficiency))
    return range_error("--pump-efficiency", options.pump_efficiency, "above 0 and at most 1");
  if (!from_zero_to_one(options.motor_efficiency))
    return range_error("--motor-efficiency", options.motor_efficiency, "above 0 and at most 1");
  if (!std::isfinite(options.cost_per_length) || !std::isfinite(options.cost_exponent))
    return "the pipe cost's A and B must be finite numbers";
  return {};
}

// Exactly one cost model, the power law's cost per length that of the run's units.
std::string cost_model_error(const CLI::App& command, UnitSystem units) {
  const bool si = units == UnitSystem::si;
  const char* const per_length = si ? per_m_name : per_ft_name;
  const char* const other_per_length = si ? per_ft_name : per_m_name;
  if (given(command, other_per_length))
    return std::string(other_per_length) + " is for --units " + (si ? "us" : "si") +
           "; with --units " + (si ? "si" : "us") + " it is " + per_length + " A";
  const bool file = given(command, cost_file_name);
  const bool law = given(command, per_length) || given(command, exponent_name);
  if (file && law)
    return std::string(cost_file_name) + " and " + per_length + " are two cost models; give one";
  if (!file && !law)
    return std::string(economic_name) + " needs a pipe cost: " + cost_file_name + " FILE, or " +
           per_length + " A with " + exponent_name +
           " B. kalvor ships no prices, since they depend on the place and the year";
  if (law && !given(command, per_length))
    return std::string(exponent_name) + " needs " + per_length + " A";
  if (law && !given(command, exponent_name))
    return std::string(per_length) + " needs " + exponent_name + " B";
  return {};
}

}  // namespace

std::string economic_notes_text(UnitSystem system) {
  constexpr std::size_t line_width = 80;
  const bool si = system == UnitSystem::si;
  std::string notes =
      "With --economic each size is costed too, and the one with the least total yearly cost "
      "that meets the limits is marked least_cost. Its installed cost is the cost per ";
  notes += si ? "m" : "ft";
  notes +=
      " (from --pipe-cost, else A * D^B) times the straight length; its capital cost a year that "
      "times CRF = i (1 + i)^n / ((1 + i)^n - 1), 1/n at a rate of 0; its energy cost a year the "
      "power times --hours-per-year times --energy-price. The power is a liquid's hydraulic power "
      "of friction and static head, or a gas's isothermal compression power that restores its "
      "outlet pressure, over both efficiencies. Steam lines, choked sizes and sizes the cost file "
      "does not price are not costed, and their message says why. kalvor ships no prices: they "
      "depend on the place and the year. The table ends each case with the screening estimate of "
      "the optimum inside diameter, 3.9 q^0.45 rho^0.13 (Peters and Timmerhaus), a rule of "
      "thumb.";
  return filled_text(notes, line_width) + '\n';
}

void add_economic_options(CLI::App& command, EconomicOptions& options) {
  command.add_flag(economic_name, options.asked,
                   "Find the size with the least yearly cost of pipe and energy over the line's "
                   "life");
  command
      .add_option(price_name, options.energy_price_per_kwh,
                  "The price of one kWh (needed with --economic)")
      ->type_name("PRICE");
  command
      .add_option("--hours-per-year", options.hours_per_year,
                  "Hours the line runs each year (default 8000)")
      ->type_name("H");
  command.add_option("--years", options.years, "The line's life in years (default 20)")
      ->type_name("N");
  command
      .add_option("--interest", options.interest,
                  "The yearly rate as a fraction from 0 to below 1; 8 % is 0.08 (default 0.08)")
      ->type_name("RATE");
  command
      .add_option(cost_file_name, options.pipe_cost_file,
                  "CSV of installed costs: nominal_size_in, optional schedule and "
                  "installed_cost_per_ft (--units si: nominal_size_dn and installed_cost_per_m)")
      ->type_name("FILE");
  command
      .add_option(per_ft_name, options.cost_per_length,
                  "Installed cost per ft = A * D^B, D the nominal size in inches")
      ->type_name("A");
  command
      .add_option(per_m_name, options.cost_per_length,
                  "Installed cost per m = A * D^B, D the DN in mm (--units si)")
      ->type_name("A");
  command.add_option(exponent_name, options.cost_exponent, "The B of the pipe cost per length")
      ->type_name("B");
  command
      .add_option("--pump-efficiency", options.pump_efficiency,
                  "The pump's efficiency; a row's pump_efficiency wins (default 0.75)")
      ->type_name("E");
  command
      .add_option("--motor-efficiency", options.motor_efficiency,
                  "The motor's efficiency (default 0.95)")
      ->type_name("E");
}

std::string take_economic_options(const CLI::App& command, UnitSystem units,
                                  EconomicOptions& options) {
  if (!options.asked) {
    for (const char* name : needing_economic)
      if (given(command, name)) return std::string(name) + " is for " + economic_name;
    return {};
  }
  if (!given(command, price_name))
    return std::string(economic_name) + " needs " + price_name + " PRICE, the price of one kWh";
  std::string error = cost_model_error(command, units);
  if (error.empty()) error = number_error(options);
  options.cost_units = units;
  if (error.empty() && !options.pipe_cost_file.empty())
    error = read_pipe_cost_file(options.pipe_cost_file, units, options.pipe_costs);
  return error;
}
