// Economic sizing: each size's costs worked from the formulas and the figures its plain
// sizing row gives (the loss to the outlet, or a gas's inlet flow and outlet pressure), the size
// that costs least, the cost file's rows, and the lines that are not costed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "sizing/pipe_cost_file.h"
#include "support/batch_output.h"
#include "support/size_in_memory.h"

namespace {

constexpr double watts_per_ft_lbf_s = 1.3558179483314004;
constexpr double cubic_ft_per_gallon = 1 / 7.481;  // the calculation's own gallons per ft3
constexpr double cent = 0.01;

// i (1 + i)^n / ((1 + i)^n - 1)
double crf(double i, double n) {
  return i * std::pow(1 + i, n) / (std::pow(1 + i, n) - 1);
}

SizeOptions economic(double a, double b, double price = 0.10) {
  SizeOptions options;
  options.max_velocity_fps = 8;
  options.max_loss_per_100_ft_psi = 2;
  options.economics.asked = true;
  options.economics.energy_price_per_kwh = price;
  options.economics.cost_per_length = a;
  options.economics.cost_exponent = b;
  return options;
}

double number(const OutputRow& row, const std::string& column) {
  return std::stod(row.at(column));
}

// The expected yearly costs of a size: installed cost per ft * 1000 ft, CRF at 8 % over 20 years,
// and ft lbf/s of power at the motor for 8000 hours.
struct Expected {
  double installed;
  double capital;
  double energy;
};

Expected expected_of(double cost_per_ft, double length_ft, double ft_lbf_s, double efficiency,
                     double price) {
  const double installed = cost_per_ft * length_ft;
  const double kw = std::max(0.0, ft_lbf_s) * watts_per_ft_lbf_s / 1000 / efficiency;
  return {installed, installed * crf(0.08, 20), kw * 8000 * price};
}

void expect_costs(const OutputRow& row, const Expected& expected) {
  SCOPED_TRACE(row.at("nominal_size_in"));
  EXPECT_NEAR(number(row, "installed_cost"), expected.installed, cent);
  EXPECT_NEAR(number(row, "annual_capital_cost"), expected.capital, cent);
  // The energy, from figures read back as written, to the cent or a part in a million.
  EXPECT_NEAR(number(row, "annual_energy_cost"), expected.energy,
              std::max(cent, expected.energy * 1e-6));
  EXPECT_NEAR(number(row, "total_annual_cost"),
              number(row, "annual_capital_cost") + number(row, "annual_energy_cost"), cent / 10);
}

// The size marked least_cost, which must be the least total among those that meet the limits.
std::string least_cost_size(const std::vector<OutputRow>& rows) {
  std::string least;
  double least_total = 0;
  std::string marked;
  for (const OutputRow& row : rows) {
    if (row.at("least_cost") == "yes") marked = row.at("nominal_size_in");
    if (row.at("meets_limits") != "yes" || row.at("total_annual_cost").empty()) continue;
    if (least.empty() || number(row, "total_annual_cost") < least_total) {
      least = row.at("nominal_size_in");
      least_total = number(row, "total_annual_cost");
    }
  }
  EXPECT_EQ(marked, least);
  return marked;
}

// Every column of the plain sizing keeps its cells; the economic ones follow them.
void expect_plain_columns_kept(const std::vector<OutputRow>& plain,
                               const std::vector<OutputRow>& costed) {
  ASSERT_EQ(plain.size(), costed.size());
  for (std::size_t i = 0; i < plain.size(); ++i)
    for (const auto& [column, cell] : plain[i]) {
      if (column == "message") continue;
      EXPECT_EQ(costed[i].at(column), cell) << column;
    }
}

const std::string water_header =
    "pipeline,fluid,length_ft,gate_valves,standard_elbows,fluid_type,pressure_psia,flow,"
    "flow_units,elevation_change_ft,pump_efficiency\n";

TEST(EconomicSizing, AWaterLineWithAPowerLawCostTakesTheLeastCostSize) {
  // 250 GPM of water through 1000 ft up 20 ft; the second case's pump is worse than the default.
  const std::string csv = water_header +
                          "COOLING WATER,WATER,1000,2,4,liquid,60,250,GPM,20,\n"
                          "COOLING WATER,WATER,1000,2,4,liquid,60,250,GPM,20,0.6\n";
  const std::vector<OutputRow> plain = rows_of(run_size_on(csv,
                                                           [] {
                                                             SizeOptions options;
                                                             options.max_velocity_fps = 8;
                                                             options.max_loss_per_100_ft_psi = 2;
                                                             return options;
                                                           }())
                                                   .out);
  const BatchOutcome run = run_size_on(csv, economic(4, 1.2));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<OutputRow> rows = rows_of(run.out);
  expect_plain_columns_kept(plain, rows);
  const double q_cfs = 250 * cubic_ft_per_gallon / 60;
  for (const OutputRow& row : rows) {
    // The power lifts the flow through the loss to the outlet: q * 144 * (P1 - P_out).
    const double ft_lbf_s = q_cfs * 144 * (60 - number(row, "outlet_pressure_psia"));
    const double efficiency = (row.at("case") == "1" ? 0.75 : 0.6) * 0.95;
    expect_costs(row, expected_of(4 * std::pow(number(row, "nominal_size_in"), 1.2), 1000, ft_lbf_s,
                                  efficiency, 0.10));
    EXPECT_EQ(row.at("message"), "");
  }
  const auto of_case = [&](const char* number) {
    std::vector<OutputRow> sizes;
    for (const OutputRow& row : rows)
      if (row.at("case") == number) sizes.push_back(row);
    return sizes;
  };
  const std::vector<OutputRow> first = of_case("1");
  const std::vector<OutputRow> second = of_case("2");
  ASSERT_EQ(first.size(), second.size());
  // The smallest that meets the limits is 4 in; at a dime a kWh a size larger pays for itself.
  EXPECT_EQ(least_cost_size(first), "5");
  EXPECT_EQ(least_cost_size(second), "5");
  // Dearer energy moves the choice up a size.
  EXPECT_EQ(least_cost_size(rows_of(run_size_on(csv, economic(4, 1.2, 0.40)).out)), "6");
}

std::string cost_file(const std::string& text) {
  const std::string path = testing::TempDir() + "pipe_costs.csv";
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), file);
  std::fclose(file);
  return path;
}

TEST(EconomicSizing, ACostFileThatSkipsSizesLeavesThemOutOfTheChoice) {
  // 5 in is not priced; 4 in has a row for schedule 80 alone beside its row for every schedule,
  // and 6 in a schedule-40 row that wins over the row for every schedule before it.
  const std::string path = cost_file(
      "nominal_size_in,schedule,installed_cost_per_ft\n"
      "3,,20\n4,80,99\n4,,30\n6,,45\n6,40,38\n8,,60\n");
  SizeOptions options = economic(0, 0);
  ASSERT_EQ(read_pipe_cost_file(path, UnitSystem::us, options.economics.pipe_costs), "");
  const std::string csv = water_header + "COOLING WATER,WATER,1000,2,4,liquid,60,250,GPM,20,\n";
  const std::vector<OutputRow> rows = rows_of(run_size_on(csv, options).out);
  const double q_cfs = 250 * cubic_ft_per_gallon / 60;
  const std::map<std::string, double> priced = {{"3", 20}, {"4", 30}, {"6", 38}, {"8", 60}};
  for (const OutputRow& row : rows) {
    const auto cost = priced.find(row.at("nominal_size_in"));
    if (cost == priced.end()) {
      SCOPED_TRACE(row.at("nominal_size_in"));
      EXPECT_EQ(row.at("installed_cost"), "");
      EXPECT_EQ(row.at("total_annual_cost"), "");
      EXPECT_EQ(row.at("least_cost"), "no");
      EXPECT_EQ(row.at("message"),
                "NOT PRICED: THE COST FILE HAS NO COST OF THIS SIZE IN ITS SCHEDULE");
      continue;
    }
    const double ft_lbf_s = q_cfs * 144 * (60 - number(row, "outlet_pressure_psia"));
    expect_costs(row, expected_of(cost->second, 1000, ft_lbf_s, 0.75 * 0.95, 0.10));
  }
  // 5 in would cost less than 6 in, but the file does not price it; nor the sizes beyond its rows.
  EXPECT_EQ(least_cost_size(rows), "6");
  EXPECT_EQ(rows.front().at("nominal_size_in"), "0.125");
  EXPECT_EQ(rows.back().at("nominal_size_in"), "36");
}

TEST(EconomicSizing, ACostFileNamesTheSchedulesTheStandardsOnlyName) {
  // Standard wall: 4 in at 50 a foot for STD alone, 6 in at 70 in every schedule.
  const std::string path =
      cost_file("nominal_size_in,schedule,installed_cost_per_ft\n4,std,50\n4,40,10\n6,,70\n");
  SizeOptions options = economic(0, 0);
  ASSERT_EQ(read_pipe_cost_file(path, UnitSystem::us, options.economics.pipe_costs), "");
  const std::string csv =
      "pipeline,fluid,schedule,length_ft,fluid_type,pressure_psia,flow,"
      "flow_units\nCOOLING WATER,WATER,STD,1000,liquid,60,250,GPM\n";
  std::map<std::string, std::string> installed;
  for (const OutputRow& row : rows_of(run_size_on(csv, options).out)) {
    EXPECT_EQ(row.at("schedule"), "STD");
    installed[row.at("nominal_size_in")] = row.at("installed_cost");
  }
  EXPECT_EQ(installed["4"], "50000");
  EXPECT_EQ(installed["6"], "70000");
  EXPECT_EQ(installed["5"], "");
}

TEST(EconomicSizing, UnderSiTheCostsArePerMetreOfADn) {
  // 300 m of line: DN 80 at 60 a metre in every schedule is 18000, DN 100 at its schedule-40
  // row's 80 a metre 24000; DN 125 is not priced.
  const std::string csv =
      "pipeline,fluid,length_m,fluid_type,pressure_kpa,flow,flow_units\n"
      "COOLING,WATER,300,liquid,400,60,m3/h\n";
  SizeOptions options = economic(0, 0);
  options.units = UnitSystem::si;
  options.economics.cost_units = UnitSystem::si;
  const std::string path =
      cost_file("nominal_size_dn,schedule,installed_cost_per_m\n80,,60\n100,40,80\n100,80,90\n");
  ASSERT_EQ(read_pipe_cost_file(path, UnitSystem::si, options.economics.pipe_costs), "");
  const std::vector<OutputRow> priced = rows_of(run_size_on(csv, options).out);
  std::map<std::string, std::string> installed;
  for (const OutputRow& row : priced)
    installed[row.at("nominal_size_dn")] = row.at("installed_cost");
  EXPECT_EQ(installed["80"], "18000");
  EXPECT_EQ(installed["100"], "24000");
  EXPECT_EQ(installed["125"], "");
  options.economics.pipe_costs.clear();
  options.economics.cost_per_length = 0.5;
  options.economics.cost_exponent = 1.1;
  for (const OutputRow& row : rows_of(run_size_on(csv, options).out))
    EXPECT_NEAR(number(row, "installed_cost"),
                0.5 * std::pow(number(row, "nominal_size_dn"), 1.1) * 300, cent)
        << row.at("nominal_size_dn");
}

TEST(EconomicSizing, AGasLinePaysForTheIsothermalCompressionOfItsLoss) {
  const std::string csv =
      "pipeline,fluid,schedule,length_ft,standard_elbows,fluid_type,temperature_f,pressure_psia,"
      "viscosity,viscosity_units,specific_gravity,flow,flow_units\n"
      "FUEL GAS,NATURAL GAS,80,500,2,gas,70,150,0.011,cP,0.6,900,SCFM\n";
  SizeOptions options = economic(4, 1.2, 0.10);
  options.max_velocity_fps = 0;
  options.max_loss_per_100_ft_psi = 0;
  const std::vector<OutputRow> rows = rows_of(run_size_on(csv, options).out);
  int choked = 0;
  for (const OutputRow& row : rows) {
    if (row.at("outlet_pressure_psia").empty()) {
      ++choked;
      EXPECT_EQ(row.at("total_annual_cost"), "");
      EXPECT_EQ(row.at("message"), "NOT COSTED: CHOKED FLOW HAS NO OUTLET PRESSURE");
      continue;
    }
    // w / rho1 is the inlet flow, V1 * pi / 4 * D^2.
    const double id_ft = number(row, "inside_diameter_in") / 12;
    const double q1_cfs = number(row, "velocity_fps") * std::numbers::pi / 4 * id_ft * id_ft;
    const double ft_lbf_s =
        q1_cfs * 144 * 150 * std::log(150 / number(row, "outlet_pressure_psia"));
    expect_costs(row, expected_of(4 * std::pow(number(row, "nominal_size_in"), 1.2), 500, ft_lbf_s,
                                  0.75 * 0.95, 0.10));
  }
  EXPECT_GT(choked, 0);
  // 3.5 in, which ASME B36.10M has in schedule 80.
  EXPECT_EQ(least_cost_size(rows), "3.5");
}

// An efficiency of 1e-320 makes the power to drive any flow past the doubles: no size is costed,
// each says why, and none is the least.
TEST(EconomicSizing, CostsPastTheDoublesAreNotCosted) {
  SizeOptions options = economic(4, 1.2);
  options.economics.pump_efficiency = 1e-320;
  const std::vector<OutputRow> rows = rows_of(
      run_size_on(
          "pipeline,length_ft,fluid_type,pressure_psia,flow,flow_units\nW,1000,liquid,60,100,GPM\n",
          options)
          .out);
  ASSERT_FALSE(rows.empty());
  for (const OutputRow& row : rows) {
    SCOPED_TRACE(row.at("nominal_size_in"));
    if (row.at("status") == "refused") continue;
    for (const char* column :
         {"installed_cost", "annual_capital_cost", "annual_energy_cost", "total_annual_cost"})
      EXPECT_EQ(row.at(column), "") << column;
    EXPECT_EQ(row.at("least_cost"), "no");
    EXPECT_EQ(row.at("message"),
              "NOT COSTED: THE COSTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT");
  }
}

TEST(EconomicSizing, SteamLinesAreNotCosted) {
  const std::string csv =
      "pipeline,fluid,length_ft,gate_valves,standard_elbows,fluid_type,pressure_psia,flow,"
      "flow_units\nSTEAM MAIN,STEAM,250,1,6,steam,150,9000,lb/hr\n";
  const std::vector<OutputRow> rows = rows_of(run_size_on(csv, economic(4, 1.2)).out);
  ASSERT_FALSE(rows.empty());
  for (const OutputRow& row : rows) {
    SCOPED_TRACE(row.at("nominal_size_in"));
    for (const char* column : {"installed_cost", "annual_capital_cost", "annual_energy_cost",
                               "total_annual_cost", "least_cost"})
      EXPECT_EQ(row.at(column), "") << column;
    EXPECT_EQ(row.at("message"),
              "NOT COSTED: STEAM LINES ARE SIZED BY VELOCITY AND LOSS, NOT BY PUMPING COST");
  }
  // Nor does the table estimate the cheapest size of a line that is not sized by cost.
  SizeOptions table = economic(4, 1.2);
  table.format = SizeFormat::table;
  const std::string text = run_size_on(csv, table).out;
  EXPECT_EQ(text.find("Rule of thumb"), std::string::npos);
  EXPECT_EQ(text.find("<- least cost"), std::string::npos);
}

TEST(EconomicSizing, JsonLinesEndEachRowWithItsLeastCostMark) {
  SizeOptions options = economic(4, 1.2);
  options.format = SizeFormat::jsonl;
  const std::string csv = water_header + "COOLING WATER,WATER,1000,2,4,liquid,60,250,GPM,20,\n";
  const std::vector<std::string> lines = lines_of(run_size_on(csv, options).out);
  ASSERT_EQ(lines.size(), 26u) << "the sizes of schedule 40";
  int marked = 0;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.ends_with(",\"least_cost\":\"no\"}") ||
                line.ends_with(",\"least_cost\":\"yes\"}"))
        << line;
    marked += line.ends_with("\"yes\"}") ? 1 : 0;
  }
  EXPECT_EQ(marked, 1);
}

TEST(EconomicSizing, TheTableMarksTheLeastCostAndGivesTheRuleOfThumb) {
  SizeOptions options = economic(4, 1.2);
  options.format = SizeFormat::table;
  const std::string csv = water_header + "COOLING WATER,WATER,1000,2,4,liquid,60,250,GPM,20,\n";
  const std::string table = run_size_on(csv, options).out;
  const std::vector<std::string> lines = lines_of(table);
  ASSERT_EQ(lines.size(), 30u);  // heading, names, units, 26 sizes, the rule of thumb
  EXPECT_TRUE(lines[1].ends_with("Meets  Installed   Capital        Energy         Total"))
      << lines[1];
  EXPECT_TRUE(lines[15].starts_with("    4 ")) << lines[15];
  EXPECT_TRUE(lines[15].ends_with("<- smallest that meets the limits"));
  EXPECT_TRUE(lines[16].starts_with("    5 ")) << lines[16];
  EXPECT_TRUE(lines[16].ends_with("<- least cost"));
  // 250 GPM is 0.557 ft3/s; 3.9 * 0.557^0.45 * 62.37^0.13 = 5.13 in.
  EXPECT_EQ(lines[29],
            "Rule of thumb (Peters and Timmerhaus, turbulent flow): an inside diameter of about "
            "5.129 in.");
}

}  // namespace
