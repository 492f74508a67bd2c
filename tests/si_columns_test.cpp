// Case files in SI units against their US twins. The conversion table is written here from NIST
// SP 811 and the DN of each NPS from ASME B36.10M, not taken from the program: every column's SI
// name follows the table, every SI output column is its US twin's value converted by it, an SI
// output read back as input gives the same row, and the check texts speak SI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_run.h"
#include "cases/column_help.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

constexpr double m_per_ft = 0.3048;
constexpr double kpa_per_psi = 6.894757293168361;
constexpr double kg_per_lb = 0.45359237;
constexpr double m3_per_ft3 = 0.028316846592;
constexpr double kw_per_hp = 0.745699871582270;  // 550 ft lbf/s

enum class Rule { factor, celsius, dn };

struct UnitRow {
  std::string_view us;
  std::string_view si;
  bool whole_name;  // else a suffix of the name
  Rule rule;
  double factor;
};

// The more specific row first: a whole name before a suffix, a longer suffix before a shorter.
constexpr UnitRow unit_rows[] = {
    {"roughness_ft", "roughness_mm", true, Rule::factor, 304.8},
    {"nominal_size_in", "nominal_size_dn", true, Rule::dn, 0},
    {"k_row_size_in", "k_row_size_dn", true, Rule::dn, 0},
    {"temperature_f", "temperature_c", true, Rule::celsius, 0},
    {"friction_head_per_100_ft", "friction_head_per_100_m", true, Rule::factor, 1},
    {"density_lb_ft3", "density_kg_m3", true, Rule::factor, 16.018463373960138},
    {"flow_cfs", "flow_m3_s", true, Rule::factor, m3_per_ft3},
    {"mass_flow_lb_min", "mass_flow_kg_s", true, Rule::factor, kg_per_lb / 60},
    {"hydraulic_horsepower", "hydraulic_power_kw", true, Rule::factor, kw_per_hp},
    {"total_hydraulic_horsepower", "total_hydraulic_power_kw", true, Rule::factor, kw_per_hp},
    {"brake_horsepower", "brake_power_kw", true, Rule::factor, kw_per_hp},
    {"_per_100_ft_psi", "_per_100_m_kpa", false, Rule::factor, kpa_per_psi / m_per_ft},
    {"_psia", "_kpa", false, Rule::factor, kpa_per_psi},
    {"_psi", "_kpa", false, Rule::factor, kpa_per_psi},
    {"_fps", "_m_s", false, Rule::factor, m_per_ft},
    {"_ft", "_m", false, Rule::factor, m_per_ft},
    {"_in", "_mm", false, Rule::factor, 25.4},
};

constexpr double nps_and_dn[][2] = {{0.5, 15}, {0.75, 20}, {1, 25},   {1.25, 32}, {1.5, 40},
                                    {2, 50},   {2.5, 65},  {3, 80},   {4, 100},   {5, 125},
                                    {6, 150},  {8, 200},   {10, 250}, {12, 300},  {14, 350},
                                    {16, 400}, {18, 450},  {20, 500}, {24, 600},  {30, 750}};

// A US column's SI name and its row of the table; no row for a column the same in both.
struct SiTwin {
  std::string name;
  const UnitRow* row;
};

SiTwin si_twin(std::string_view us_name) {
  for (const UnitRow& row : unit_rows) {
    if (row.whole_name ? us_name == row.us : us_name.ends_with(row.us))
      return {std::string(us_name.substr(0, us_name.size() - row.us.size())) + std::string(row.si),
              &row};
  }
  return {std::string(us_name), nullptr};
}

double dn_of(double nps) {
  for (const auto& size : nps_and_dn)
    if (size[0] == nps) return size[1];
  ADD_FAILURE() << "no DN for NPS " << nps;
  return 0;
}

double nps_of(double dn) {
  for (const auto& size : nps_and_dn)
    if (size[1] == dn) return size[0];
  ADD_FAILURE() << "no NPS for DN " << dn;
  return 0;
}

double to_si(const UnitRow& row, double us) {
  switch (row.rule) {
    case Rule::factor:
      return us * row.factor;
    case Rule::celsius:
      return (us - 32) / 1.8;
    case Rule::dn:
      return dn_of(us);
  }
  return us;
}

double to_us(const UnitRow& row, double si) {
  switch (row.rule) {
    case Rule::factor:
      return si / row.factor;
    case Rule::celsius:
      return si * 1.8 + 32;
    case Rule::dn:
      return nps_of(si);
  }
  return si;
}

// Fifteen digits: a twin's value is what its SI value stands for, without the last digit's noise
// of the conversion, so that it fits its screen field.
std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The header of a run's output, its cells in order.
std::vector<std::string> header_of(UnitSystem units) {
  const std::vector<std::string> lines =
      lines_of(run_batch_on("flow\n", BatchFormat::csv, BatchHeader::written, units).out);
  std::vector<std::string> names;
  std::string name;
  for (const char c : lines.at(0)) {
    if (c == ',') {
      names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  names.push_back(name);
  return names;
}

// The input columns come first in the output, up to the first result column.
std::vector<std::string> input_names(UnitSystem units) {
  std::vector<std::string> names = header_of(units);
  names.resize(static_cast<std::size_t>(
      std::find(names.begin(), names.end(), "kinematic_viscosity_cst") - names.begin()));
  return names;
}

TEST(SiColumns, EveryNameSwapsItsUnitAsTheTableSays) {
  const std::vector<std::string> us = header_of(UnitSystem::us);
  const std::vector<std::string> si = header_of(UnitSystem::si);
  ASSERT_EQ(si.size(), us.size());
  for (std::size_t i = 0; i < us.size(); ++i) EXPECT_EQ(si[i], si_twin(us[i]).name) << us[i];
  // Each whole name of the table is a column, and a column that keeps its name has no US unit
  // that SI would convert, as the column lists state its unit.
  for (const UnitRow& row : unit_rows) {
    if (!row.whole_name) continue;
    EXPECT_NE(std::find(us.begin(), us.end(), row.us), us.end()) << row.us;
  }
  constexpr std::string_view us_units[] = {"ft",    "in",     "psi",    "psia", "ft/s",
                                           "ft3/s", "lb/min", "lb/ft3", "hp",   "deg"};
  for (const auto help : {batch_column_help(), result_column_help()}) {
    for (const ColumnHelp& column : help) {
      if (si_twin(column.name).row != nullptr) continue;
      if (column.unit.starts_with("in ")) continue;  // "in flow_units": another column's unit
      const std::string_view unit = column.unit.substr(0, column.unit.find_first_of(" ,;"));
      EXPECT_EQ(std::find(std::begin(us_units), std::end(us_units), unit), std::end(us_units))
          << column.name << " keeps its name in " << unit;
    }
  }
}

// The SI flow units and the US ones a twin gives the same flow in. An actual volume of a liquid
// has no US unit but GPM, of the program's gallon of 1/7.481 ft3; of a gas or steam it is ICFM.
// Nm3 at 0 C (492 R on the calculation's absolute scale, F + 460) and 101.325 kPa is the ideal
// gas's standard ft3 at 60 F (520 R) and 14.7 psia.
constexpr double gallons_per_ft3 = 7.481;
constexpr double scfm_per_nm3_h =
    1 / m3_per_ft3 / 60 * (101.325 / (14.7 * kpa_per_psi)) * (520.0 / 492.0);

struct UsFlow {
  double value;
  const char* units;
};

UsFlow us_flow(std::string_view si_units, double si, bool liquid) {
  const double actual_ft3_min = (si_units == "L/s" ? si * 3.6 : si) / m3_per_ft3 / 60;
  if (si_units == "kg/h") return {si / kg_per_lb, "lb/hr"};
  if (si_units == "Nm3/h") return {si * scfm_per_nm3_h, "SCFM"};
  if (liquid) return {actual_ft3_min * gallons_per_ft3, "GPM"};
  return {actual_ft3_min, "ICFM"};
}

using Cells = std::vector<std::pair<std::string, std::string>>;

struct Fluid {
  const char* what;
  bool liquid;  // also a fluid of no type
  Cells cells;
  // The flow in m3/h, L/s, kg/h and Nm3/h.
  double flows[4];
};

const char* const si_flow_units[] = {"m3/h", "L/s", "kg/h", "Nm3/h"};

// The SI densities, diameters and roughnesses are those of round US values, which fit the US
// twin's screen fields: 55, 59 and 0.35 lb/ft3, 4.026 in, 0.00025 and 0.00001 ft.
const Fluid fluids[] = {
    {"water",
     true,
     {{"nominal_size_dn", "50"}, {"length_m", "304.8"}, {"fluid_type", "liquid"}},
     {20, 6, 20000, 20}},
    {"an oil, pumped",
     true,
     {{"nominal_size_dn", "80"},
      {"schedule", "80"},
      {"roughness_mm", "0.0762"},
      {"length_m", "250"},
      {"gate_valves", "2"},
      {"standard_elbows", "4"},
      {"fluid_type", "liquid"},
      {"temperature_c", "40"},
      {"pressure_kpa", "600"},
      {"viscosity", "12"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.87"},
      {"elevation_change_m", "15"},
      {"pump_efficiency", "0.7"}},
     {30, 8, 25000, 30}},
    {"a liquid by density",
     true,
     {{"nominal_size_dn", "100"},
      {"length_m", "80"},
      {"fluid_type", "liquid"},
      {"density_kg_m3", "881.0154855678076"},
      {"viscosity", "150"},
      {"viscosity_units", "SSU"}},
     {50, 14, 44000, 50}},
    {"a fluid of no type",
     true,
     {{"nominal_size_dn", "40"},
      {"length_m", "30"},
      {"density_kg_m3", "945.0893390636481"},
      {"viscosity", "2"},
      {"viscosity_units", "cSt"}},
     {5, 1.4, 4750, 5}},
    {"a gas by specific gravity",
     false,
     {{"nominal_size_dn", "100"},
      {"length_m", "500"},
      {"tee_branch_flow", "1"},
      {"fluid_type", "gas"},
      {"temperature_c", "30"},
      {"pressure_kpa", "800"},
      {"viscosity", "0.011"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.65"},
      {"compressibility_factor", "0.95"},
      {"elevation_change_m", "-20"}},
     {300, 80, 1500, 2000}},
    {"a gas by density",
     false,
     {{"nominal_size_dn", "150"},
      {"length_m", "1000"},
      {"fluid_type", "gas"},
      {"pressure_kpa", "500"},
      {"density_kg_m3", "5.606462180886048"},
      {"viscosity", "0.018"},
      {"viscosity_units", "cP"}},
     {900, 250, 5000, 4000}},
    {"saturated steam",
     false,
     {{"nominal_size_dn", "100"},
      {"length_m", "100"},
      {"fluid_type", "steam"},
      {"pressure_kpa", "1000"}},
     {500, 140, 3000, 3000}},
    {"superheated steam",
     false,
     {{"nominal_size_dn", "150"},
      {"length_m", "300"},
      {"globe_valves", "1"},
      {"fluid_type", "steam"},
      {"temperature_c", "250"},
      {"pressure_kpa", "1500"},
      {"pump_efficiency", "0.5"}},
     {1200, 330, 9000, 9000}},
    {"water in a manual pipe",
     true,
     {{"outside_diameter_mm", "114.3"},
      {"inside_diameter_mm", "102.2604"},
      {"roughness_mm", "0.003048"},
      {"length_m", "60"},
      {"fluid_type", "liquid"},
      {"temperature_c", "-5"},
      {"pressure_kpa", "300"}},
     {40, 11, 40000, 40}},
};

std::string csv_of(const Cells& cells) {
  std::string header;
  std::string row;
  for (const auto& [column, value] : cells) {
    const char* comma = header.empty() ? "" : ",";
    header += comma + column;
    row += comma + value;
  }
  return header + "\n" + row + "\n";
}

// The row's SI cells as their US twin gives them: the column of the other name, its value
// converted back by the table.
Cells us_twin(const Cells& si_cells, bool liquid) {
  std::map<std::string, std::string> us_name_of;
  for (const std::string& us : input_names(UnitSystem::us)) us_name_of[si_twin(us).name] = us;
  Cells us_cells;
  std::string si_units;
  double si_flow = 0;
  for (const auto& [column, value] : si_cells) {
    if (column == "flow") si_flow = std::stod(value);
    if (column == "flow_units") si_units = value;
    if (column == "flow" || column == "flow_units") continue;
    const std::string& us = us_name_of.at(column);
    const SiTwin twin = si_twin(us);
    us_cells.emplace_back(
        us, twin.row == nullptr ? value : number_text(to_us(*twin.row, std::stod(value))));
  }
  const UsFlow flow = us_flow(si_units, si_flow, liquid);
  us_cells.emplace_back("flow", number_text(flow.value));
  us_cells.emplace_back("flow_units", flow.units);
  return us_cells;
}

OutputRow only_row(const std::string& csv, UnitSystem units) {
  const BatchOutcome run = run_batch_on(csv, BatchFormat::csv, BatchHeader::written, units);
  EXPECT_EQ(run.errors, "");
  const std::vector<OutputRow> rows = rows_of(run.out);
  if (rows.size() != 1) {
    ADD_FAILURE() << "no one row for " << csv;
    return {};
  }
  return rows[0];
}

bool is_number(const std::string& cell, double& value) {
  char* end = nullptr;
  value = std::strtod(cell.c_str(), &end);
  return !cell.empty() && end == cell.c_str() + cell.size();
}

void expect_close(double actual, double expected, const std::string& column) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << column;
}

// Each SI cell against its US twin's: converted by the table where the name swaps its unit, the
// same elsewhere. The flow is the SI one given, the check line speaks its own units.
void expect_twins(const OutputRow& si, const OutputRow& us, double si_flow,
                  std::string_view si_units, bool manual_pipe) {
  for (const std::string& us_name : header_of(UnitSystem::us)) {
    const SiTwin twin = si_twin(us_name);
    const std::string& s = si.at(twin.name);
    const std::string& u = us.at(us_name);
    double u_value = 0;
    double s_value = 0;
    if (us_name == "flow") {
      ASSERT_TRUE(is_number(s, s_value));
      expect_close(s_value, si_flow, us_name);
    } else if (us_name == "flow_units") {
      EXPECT_EQ(s, si_units);
    } else if (us_name == "check") {
      EXPECT_EQ(s.empty(), u.empty()) << s << " | " << u;
    } else if (us_name == "nominal_size_in" && manual_pipe) {
      EXPECT_EQ(s, "") << "a manual pipe's rounded outside diameter, " << u << ", is no DN";
    } else if (!is_number(u, u_value)) {
      EXPECT_EQ(s, u) << us_name;
    } else {
      ASSERT_TRUE(is_number(s, s_value)) << twin.name << ": " << s;
      expect_close(s_value, twin.row == nullptr ? u_value : to_si(*twin.row, u_value), twin.name);
    }
  }
}

TEST(SiColumns, EachSiColumnIsItsUsTwinsConvertedForEveryFluidAndFlowUnit) {
  for (const Fluid& fluid : fluids) {
    for (int unit = 0; unit < 4; ++unit) {
      SCOPED_TRACE(std::string(fluid.what) + " in " + si_flow_units[unit]);
      Cells cells = fluid.cells;
      cells.emplace_back("flow", number_text(fluid.flows[unit]));
      cells.emplace_back("flow_units", si_flow_units[unit]);
      const OutputRow si = only_row(csv_of(cells), UnitSystem::si);
      const OutputRow us = only_row(csv_of(us_twin(cells, fluid.liquid)), UnitSystem::us);
      if (fluid.liquid && std::string_view(si_flow_units[unit]) == "Nm3/h") {
        EXPECT_EQ(si.at("status"), "refused");
        EXPECT_EQ(si.at("message"), "Nm3/h IS FOR A GAS OR STEAM");
        EXPECT_EQ(us.at("message"), "SCFM AND ICFM ARE FOR A GAS OR STEAM");
        continue;
      }
      ASSERT_NE(si.at("status"), "refused") << si.at("message");
      ASSERT_NE(us.at("status"), "refused") << us.at("message");
      expect_twins(si, us, fluid.flows[unit], si_flow_units[unit],
                   fluid.cells[0].first == "outside_diameter_mm");
    }
  }
}

// Every cell of the two rows: the same text, or numbers within 1e-12 of each other.
void expect_same_row(const OutputRow& again, const OutputRow& first) {
  for (const auto& [column, cell] : first) {
    double first_value = 0;
    double again_value = 0;
    if (is_number(cell, first_value) && is_number(again.at(column), again_value)) {
      expect_close(again_value, first_value, column);
    } else {
      EXPECT_EQ(again.at(column), cell) << column;
    }
  }
}

// The input columns of an SI output row, as a case row of their own.
Cells input_cells_of(const OutputRow& row) {
  Cells cells;
  for (const std::string& column : input_names(UnitSystem::si))
    cells.emplace_back(column, row.at(column));
  return cells;
}

TEST(SiColumns, AnSiOutputReadBackAsInputGivesTheSameRow) {
  for (const Fluid& fluid : fluids) {
    for (int unit = 0; unit < 4; ++unit) {
      SCOPED_TRACE(std::string(fluid.what) + " in " + si_flow_units[unit]);
      Cells cells = fluid.cells;
      cells.emplace_back("flow", number_text(fluid.flows[unit]));
      cells.emplace_back("flow_units", si_flow_units[unit]);
      const OutputRow first = only_row(csv_of(cells), UnitSystem::si);
      if (first.at("status") == "refused") continue;
      const OutputRow again = only_row(csv_of(input_cells_of(first)), UnitSystem::si);
      expect_same_row(again, first);
    }
  }
}

std::string one_decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

double number_of(const OutputRow& row, const char* column) {
  return std::stod(row.at(column));
}

// The check line each case gives, as its SI text is made from the US twin's figures.
struct CheckCase {
  const char* what;
  Cells cells;
  std::string (*expected)(const OutputRow& us);
};

std::string kpa_of(const OutputRow& us, const char* psi_column) {
  return one_decimal(number_of(us, psi_column) * kpa_per_psi) + " KPA";
}

std::string m_s_of(const OutputRow& us, const char* fps_column) {
  return one_decimal(number_of(us, fps_column) * m_per_ft) + " M/S";
}

// The share of the inlet pressure, as the US line states it.
std::string loss_share_of(const OutputRow& us) {
  const std::string& line = us.at("check");
  const std::size_t from = line.find("LOSS IS ");
  return line.substr(from, line.find("- ISOTHERMAL") - from);
}

const CheckCase check_cases[] = {
    {"a liquid losing more than its inlet pressure",
     {{"nominal_size_dn", "25"},
      {"length_m", "900"},
      {"fluid_type", "liquid"},
      {"pressure_kpa", "140"},
      {"flow", "9"},
      {"flow_units", "m3/h"}},
     [](const OutputRow& us) {
       return "WARNING: LOSS OF " + kpa_of(us, "total_pressure_change_psi") +
              " IS MORE THAN THE INLET PRESSURE OF " + kpa_of(us, "pressure_psia");
     }},
    {"a choked gas line",
     {{"nominal_size_dn", "25"},
      {"length_m", "600"},
      {"fluid_type", "gas"},
      {"pressure_kpa", "140"},
      {"viscosity", "0.018"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "1"},
      {"flow", "480"},
      {"flow_units", "Nm3/h"}},
     [](const OutputRow& us) {
       return "WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM " +
              kpa_of(us, "pressure_psia");
     }},
    {"a compressible gas line",
     {{"nominal_size_dn", "50"},
      {"length_m", "900"},
      {"fluid_type", "gas"},
      {"pressure_kpa", "345"},
      {"viscosity", "0.018"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.6"},
      {"flow", "466"},
      {"flow_units", "Nm3/h"}},
     [](const OutputRow& us) {
       return "WARNING: " + loss_share_of(us) + "- ISOTHERMAL OUTLET " +
              kpa_of(us, "isothermal_outlet_pressure_psia");
     }},
    {"a gas line of average density",
     {{"nominal_size_dn", "50"},
      {"length_m", "900"},
      {"fluid_type", "gas"},
      {"pressure_kpa", "345"},
      {"viscosity", "0.018"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.6"},
      {"flow", "241"},
      {"flow_units", "Nm3/h"}},
     [](const OutputRow& us) {
       return "CAUTION: " + loss_share_of(us) + "- ISOTHERMAL OUTLET " +
              kpa_of(us, "isothermal_outlet_pressure_psia");
     }},
    {"a gas above its erosional velocity",
     {{"nominal_size_dn", "150"},
      {"length_m", "30"},
      {"fluid_type", "gas"},
      {"pressure_kpa", "6900"},
      {"viscosity", "0.012"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.6"},
      {"flow", "96500"},
      {"flow_units", "Nm3/h"}},
     [](const OutputRow& us) {
       return "CAUTION: VELOCITY " + m_s_of(us, "outlet_velocity_fps") +
              " IS ABOVE THE EROSIONAL VELOCITY " + m_s_of(us, "erosional_velocity_fps");
     }},
    {"a liquid above its velocity limit",
     {{"nominal_size_dn", "25"},
      {"length_m", "15"},
      {"fluid_type", "liquid"},
      {"flow", "13.6"},
      {"flow_units", "m3/h"}},
     [](const OutputRow& us) {
       return "CAUTION: LIQUID VELOCITY " + m_s_of(us, "velocity_fps") + " IS ABOVE 4.57 M/S";
     }},
    {"a liquid in the critical zone",
     {{"nominal_size_dn", "50"},
      {"length_m", "30"},
      {"fluid_type", "liquid"},
      {"viscosity", "8"},
      {"viscosity_units", "cSt"},
      {"flow", "3.4"},
      {"flow_units", "m3/h"}},
     [](const OutputRow& us) { return us.at("check"); }},
    {"a laminar flow through fittings",
     {{"nominal_size_dn", "50"},
      {"length_m", "30"},
      {"standard_elbows", "2"},
      {"fluid_type", "liquid"},
      {"viscosity", "500"},
      {"viscosity_units", "cP"},
      {"specific_gravity", "0.95"},
      {"flow", "4.5"},
      {"flow_units", "m3/h"}},
     [](const OutputRow& us) { return us.at("check"); }},
};

TEST(SiColumns, TheCheckLinesStateTheirFiguresInSiAtOneDecimal) {
  for (const CheckCase& c : check_cases) {
    SCOPED_TRACE(c.what);
    const OutputRow si = only_row(csv_of(c.cells), UnitSystem::si);
    const bool gas = c.cells[2].second == "gas";
    const OutputRow us = only_row(csv_of(us_twin(c.cells, !gas)), UnitSystem::us);
    ASSERT_NE(us.at("check"), "");
    EXPECT_EQ(si.at("check"), c.expected(us)) << "US: " << us.at("check");
    EXPECT_EQ(si.at("status"), us.at("status"));
  }
}

}  // namespace
