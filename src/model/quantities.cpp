/*
 * Supplies the unit words, SI conversions and number texts of a physical quantity, all from one
 * constant table with a row per quantity. Functions that take a value take it in US units and
 * convert it only for SI. The longer texts are built from the shorter ones: stated_in picks the US
 * text or the SI default text, which joins the rounded SI digits, the unit's sign and the US text
 * in brackets.
 */
#include "model/quantities.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace {

// Each unit's text, once.
constexpr std::string_view ft = "ft";
constexpr std::string_view m = "m";
constexpr std::string_view in = "in";
constexpr std::string_view mm = "mm";
constexpr std::string_view ft_s = "ft/s";
constexpr std::string_view m_s = "m/s";
constexpr std::string_view psi = "psi";
constexpr std::string_view psia = "psia";
constexpr std::string_view kpa = "kPa";
constexpr std::string_view hp = "hp";
constexpr std::string_view kw = "kW";
constexpr std::string_view cst = "cSt";
constexpr std::string_view per_100_ft = " per 100 ft";
constexpr std::string_view per_100_m = " per 100 m";

// Indexed by the enumerators, in their order.
constexpr std::array<QuantityUnits, 16> quantity_table = {{
    {{}, {}, {}, 0},
    {{cst, {}, {}, {}, 0}, {cst, {}, {}, {}, 0}, {}, 0},
    {{"ft3/s", {}, {}, {}, 0}, {"m3/s", {}, {}, {}, 0}, ft3_s_to_m3_s, 0},
    {{"lb/min", {}, {}, {}, 0}, {"kg/s", {}, {}, {}, 0}, lb_min_to_kg_s, 0},
    {{ft_s, {}, {}, {}, 2}, {m_s, {}, {}, {}, 2}, ft_s_to_m_s, 2},
    {{ft, {}, {}, {}, 2}, {m, {}, {}, {}, 2}, ft_to_m, 1},
    {{ft, per_100_ft, {}, {}, 2}, {m, per_100_m, {}, {}, 2}, ft_per_100_ft_to_m_per_100_m, 2},
    {{psi, {}, {}, {}, 2}, {kpa, {}, {}, {}, 2}, psi_to_kpa, 2},
    {{psi, per_100_ft, {}, {}, 3}, {kpa, per_100_m, {}, {}, 3}, psi_per_100_ft_to_kpa_per_100_m, 3},
    {{hp, {}, {}, {}, 2}, {kw, {}, {}, {}, 2}, hp_to_kw, 2},
    {{psia, {}, {}, {}, 1}, {kpa, {}, ", absolute", {}, 1}, psi_to_kpa, 2},
    {{in, {}, {}, {}, 0}, {"DN", {}, {}, {}, 0}, nps_to_dn, 0},
    {{in, {}, {}, {}, 3}, {mm, {}, {}, {}, 1}, in_to_mm, 1},
    {{ft, {}, {}, {}, 5}, {mm, {}, {}, {}, 5}, ft_to_mm, 5},
    {{"deg F", {}, {}, "°F", 2, "F"}, {"deg C", {}, {}, "°C", 2, "C"}, f_to_c, 2},
    {{"lb/ft3", {}, {}, {}, 2}, {"kg/m3", {}, {}, {}, 2}, lb_ft3_to_kg_m3, 2},
}};

// Compares the counts only, not the order: a new enumerator needs the array's size raised and its
// row put at the same position.
static_assert(quantity_table.size() == static_cast<std::size_t>(Quantity::count_));

std::string_view sign_of(const UnitWords& words) {
  return words.sign.empty() ? words.symbol : words.sign;
}

// Fifteen significant digits give a short decimal back as it was written, 14.7 and not
// 14.699999999999999, and %g drops trailing zeros, so 15.0 becomes "15". Sign, digits, point and
// exponent fit in the 32 characters.
std::string shortest_digits(double value) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.15g", value);
  return {text, static_cast<std::size_t>(length)};
}

std::string rounded_digits(double value, int decimals) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string digits(text, static_cast<std::size_t>(length));
  // A text without a point must keep its zeros: 100 at 0 decimals would otherwise shrink to "1".
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.ends_with('0')) digits.pop_back();
  // When all the decimals were zeros the point is left last: "60.00" becomes "60." and then "60".
  if (digits.ends_with('.')) digits.pop_back();
  return digits;
}

}  // namespace

const QuantityUnits& units_of(Quantity quantity) {
  return quantity_table[static_cast<std::size_t>(quantity)];
}

const UnitWords& words_in(Quantity quantity, UnitSystem system) {
  const QuantityUnits& units = units_of(quantity);
  return system == UnitSystem::si ? units.si : units.us;
}

std::string unit_text(Quantity quantity, UnitSystem system) {
  const UnitWords& words = words_in(quantity, system);
  std::string text(words.symbol);
  text += words.per;
  text += words.qualifier;
  return text;
}

std::string unit_in_capitals(Quantity quantity, UnitSystem system) {
  const UnitWords& words = words_in(quantity, system);
  // Temperature needs this: its symbol would come out as "DEG F" where the check line writes "F".
  if (!words.capitals.empty()) return std::string(words.capitals);
  std::string text(words.symbol);
  // std::toupper takes values in the range of unsigned char or EOF; a negative char passed
  // directly would be undefined behaviour.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

double in_system(Quantity quantity, double us_value, UnitSystem system) {
  return system == UnitSystem::si ? to_si(units_of(quantity).conversion, us_value) : us_value;
}

// Rounds by the quantity's default_decimals, not by the decimals in its unit words: an absolute
// pressure in kPa gets 2 here and 1 in the size table.
std::string si_default_digits(Quantity quantity, double us_value) {
  const QuantityUnits& units = units_of(quantity);
  return rounded_digits(to_si(units.conversion, us_value), units.default_decimals);
}

std::string us_value_text(Quantity quantity, double us_value) {
  return shortest_digits(us_value) + ' ' + std::string(sign_of(units_of(quantity).us));
}

std::string si_default_text(Quantity quantity, double us_value) {
  const QuantityUnits& units = units_of(quantity);
  return si_default_digits(quantity, us_value) + ' ' + std::string(sign_of(units.si)) + " (" +
         us_value_text(quantity, us_value) + ')';
}

std::string stated_in(Quantity quantity, double us_value, UnitSystem system) {
  return system == UnitSystem::si ? si_default_text(quantity, us_value)
                                  : us_value_text(quantity, us_value);
}

std::string si_default_of(const SiForm& si) {
  std::string text;
  // Each mark is replaced where it stands, as often as it occurs, and a text without marks comes
  // back unchanged. With density and 62.37, '#' becomes "999.07" and '@' becomes "999.07 kg/m3
  // (62.37 lb/ft3)".
  for (const char c : si.default_text) {
    if (c == '@') {
      text += si_default_text(si.default_quantity, si.default_us);
    } else if (c == '#') {
      text += si_default_digits(si.default_quantity, si.default_us);
    } else {
      text += c;
    }
  }
  return text;
}
