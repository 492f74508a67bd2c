// Gas and steam lines as a case file gives them: the derived properties, the standard flow as a
// mass flow, the isothermal outlet and choking, and the inputs a case file may not give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

OutputRow row_of(const std::string& header, const std::string& cells) {
  const BatchOutcome run = run_batch_on(header + "\n" + cells + "\n");
  const std::vector<OutputRow> rows = rows_of(run.out);
  EXPECT_EQ(rows.size(), 1u) << run.errors;
  return rows.empty() ? OutputRow{} : rows[0];
}

double number(const OutputRow& row, const char* column) {
  return std::stod(row.at(column));
}

const std::string gas_header =
    "nominal_size_in,length_ft,fluid_type,temperature_f,pressure_psia,specific_gravity,"
    "density_lb_ft3,compressibility_factor,flow,flow_units";

// rho = 144 P 28.9647 SG / (Z 1545.35 (T + 460)): 3.82213 lb/ft3 for SG 0.65 at 1000 psia, 80 F
// and Z 0.85; the standard density 144 * 14.7 * 28.9647 * 0.65 / (1545.35 * 520) = 0.0495943.
TEST(GasAndSteam, AGasDensityComesFromItsSpecificGravityAndStandardFlowIsAMassFlow) {
  const OutputRow row = row_of(gas_header, "4,1000,gas,80,1000,0.65,,0.85,2000,SCFM");
  EXPECT_EQ(row.at("status"), "ok") << row.at("message");
  EXPECT_NEAR(number(row, "density_lb_ft3"), 3.8221290056, 1e-9);
  EXPECT_NEAR(number(row, "mass_flow_lb_min"), 2000 * 0.0495943289, 1e-7);
  EXPECT_NEAR(number(row, "flow_cfs"), 2000 * 0.0495943289 / (60 * 3.8221290056), 1e-9);
  EXPECT_EQ(row.at("compressibility_factor"), "0.85");
}

// The same gas given by the density its specific gravity and Z give: its standard flow is the same
// mass flow, the standard density following from the flowing one with Z,
// rho_std = rho (14.7 / P) ((T + 460) / 520) Z.
TEST(GasAndSteam, StandardFlowOfAGasGivenByItsDensityUsesZ) {
  const double z = 0.852;
  // 144 P 28.9647 SG / (Z 1545.35 (T + 460)) at 1000 psia, 80 F and SG 0.65.
  const double density = 144 * 1000 * 28.9647 * 0.65 / (z * 1545.35 * 540);
  const double standard_density = 144 * 14.7 * 28.9647 * 0.65 / (1545.35 * 520);
  EXPECT_NEAR(density * (14.7 / 1000) * (540.0 / 520) * z, standard_density, 1e-15);
  char cells[128];
  std::snprintf(cells, sizeof cells, "4,1000,gas,80,1000,,%.17g,%g,2000,SCFM", density, z);
  const OutputRow by_density = row_of(gas_header, cells);
  const OutputRow by_gravity = row_of(gas_header, "4,1000,gas,80,1000,0.65,,0.852,2000,SCFM");
  EXPECT_NEAR(number(by_density, "mass_flow_lb_min"), 2000 * standard_density, 1e-9);
  EXPECT_NEAR(number(by_density, "flow_cfs"), number(by_gravity, "flow_cfs"), 1e-12);
  EXPECT_NEAR(number(by_density, "pressure_loss_psi"), number(by_gravity, "pressure_loss_psi"),
              1e-9);
}

// With only a density, the specific gravity was not given: its cell stays empty, and the standard
// flow follows the ideal gas, as a row fed back reads it again.
TEST(GasAndSteam, AValueNotGivenIsWrittenEmpty) {
  const OutputRow row = row_of(gas_header, "2,100,gas,60,14.7,,0.0764,,100,SCFM");
  EXPECT_EQ(row.at("specific_gravity"), "");
  EXPECT_NEAR(number(row, "flow_cfs"), 100.0 / 60, 1e-12);
}

// Steam's density and viscosity from IAPWS-IF97 and the IAPWS 2008 viscosity, values from Debian's
// python3-iapws; a temperature not given or below saturation is the saturation temperature.
TEST(GasAndSteam, SteamTakesWhatIsNotGivenFromTheSteamTables) {
  const struct {
    const char* temperature_f;
    double pressure_psia;
    double used_temperature_f, density_lb_ft3, viscosity_cp;
  } cases[] = {
      {"500", 150, 500, 0.27176059073267433, 0.018483480668241285},
      {"", 14.7, 211.96764099019273, 0.037318011211609464, 0.012231533660392039},
      {"200", 100, 327.81685423596497, 0.22561229152011802, 0.014451892449507658},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressure_psia);
    const OutputRow row =
        row_of("nominal_size_in,fluid_type,temperature_f,pressure_psia,flow,flow_units",
               std::string("4,steam,") + c.temperature_f + "," + std::to_string(c.pressure_psia) +
                   ",5000,lb/hr");
    EXPECT_NE(row.at("status"), "refused") << row.at("message");
    EXPECT_NEAR(number(row, "temperature_f"), c.used_temperature_f, 1e-9 * c.used_temperature_f);
    EXPECT_NEAR(number(row, "density_lb_ft3"), c.density_lb_ft3, 1e-9 * c.density_lb_ft3);
    EXPECT_NEAR(number(row, "viscosity"), c.viscosity_cp, 1e-9 * c.viscosity_cp);
    EXPECT_EQ(row.at("viscosity_units"), "cP");
  }
  const OutputRow typed = row_of(
      "nominal_size_in,fluid_type,pressure_psia,viscosity,viscosity_units,density_lb_ft3,flow,"
      "flow_units",
      "4,steam,150,0.02,cP,0.3,5000,lb/hr");
  EXPECT_EQ(typed.at("density_lb_ft3"), "0.3") << "a typed value wins";
  EXPECT_EQ(typed.at("temperature_f"), "60") << "with both typed nothing changes";
}

// 0.5 lb/ft3 at 100 psia through 2 in pipe (0.0233 ft2): 2 lb/s passes; 20 lb/s, G = 858
// lb/(s ft2), would reach the isothermal speed of sound at 858 * sqrt(14400 / (0.5 * 32.174)) =
// 25700 lbf/ft2, above the inlet's 14400.
TEST(GasAndSteam, AChokedLineHasNoOutletFigures) {
  const std::string header =
      "nominal_size_in,length_ft,fluid_type,pressure_psia,density_lb_ft3,flow,flow_units";
  const OutputRow flowing = row_of(header, "2,100,gas,100,0.5,7200,lb/hr");
  EXPECT_EQ(flowing.at("flow_is_choked"), "no");
  EXPECT_LT(number(flowing, "isothermal_outlet_pressure_psia"), 100);
  const OutputRow choked = row_of(header, "2,100,gas,100,0.5,72000,lb/hr");
  EXPECT_EQ(choked.at("flow_is_choked"), "yes");
  EXPECT_EQ(choked.at("compressibility"), "choked");
  for (const char* column :
       {"outlet_pressure_psia", "isothermal_outlet_pressure_psia", "outlet_velocity_fps"})
    EXPECT_EQ(choked.at(column), "") << column;
  EXPECT_EQ(choked.at("status"), "warning");
  EXPECT_EQ(choked.at("check"),
            "WARNING: CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM 100.0 PSIA");
}

// 840 ICFM of a dense gas up 5000 ft through 50,000 ft of 12 in pipe from 1000 psia: the
// isothermal outlet of the line's friction factor, 911.816 psia by python3-fluids'
// isothermal_gas, less the static head at the mean density, 3.66 * (1000 + 911.816) / 2000 *
// 5000 / 144 = 121.48 psi, leaves 790.336 psia: the line loses 21 % of its inlet pressure, which
// its ratio and its check judge, though its friction loss alone is 8 %.
TEST(GasAndSteam, TheRatioOfAGasLineIsItsLossToTheOutletLiftIncluded) {
  const OutputRow row = row_of(
      "nominal_size_in,length_ft,fluid_type,pressure_psia,density_lb_ft3,viscosity,"
      "viscosity_units,flow,flow_units,elevation_change_ft",
      "12,50000,gas,1000,3.66,0.0125,cP,840,ICFM,5000");
  ASSERT_EQ(number(row, "friction_factor"), 0.0130859375) << "the factor of the outlet above";
  EXPECT_NEAR(number(row, "isothermal_outlet_pressure_psia"), 911.816, 1e-3);
  EXPECT_NEAR(number(row, "outlet_pressure_psia"), 790.336, 1e-3);
  EXPECT_NEAR(number(row, "pressure_loss_ratio"), 0.2097, 1e-4);
  EXPECT_NEAR(number(row, "pressure_loss_ratio"),
              (1000 - number(row, "outlet_pressure_psia")) / 1000, 1e-15);
  EXPECT_LT(number(row, "pressure_loss_psi") / 1000, 0.1);
  EXPECT_EQ(row.at("compressibility"), "average-density");
  EXPECT_EQ(row.at("check"),
            "CAUTION: LOSS IS 21% OF INLET PRESSURE - ISOTHERMAL OUTLET 790.3 PSIA");
  EXPECT_EQ(row.at("status"), "caution");
}

// The same gas lifted 40,000 ft has no pressure left at its outlet: 1000 - 3.66 * (1000 +
// 911.816) / 2000 * 40000 / 144 is below 0.
TEST(GasAndSteam, AGasLineWhoseOutletIsAtOrBelowZeroIsAWarning) {
  const OutputRow row = row_of(
      "nominal_size_in,length_ft,fluid_type,pressure_psia,density_lb_ft3,viscosity,"
      "viscosity_units,flow,flow_units,elevation_change_ft",
      "12,50000,gas,1000,3.66,0.0125,cP,840,ICFM,40000");
  const double outlet = number(row, "outlet_pressure_psia");
  EXPECT_LT(outlet, 0);
  char loss[16];
  std::snprintf(loss, sizeof loss, "%.1f", 1000 - outlet);
  EXPECT_EQ(row.at("check"), std::string("WARNING: LOSS OF ") + loss +
                                 " PSI IS MORE THAN THE INLET PRESSURE OF 1000.0 PSIA");
  EXPECT_EQ(row.at("status"), "warning");
}

// Steam at 150 psia: saturated at 358.435 F, 0.331698 lb/ft3 and 0.0150312 cP (python3-iapws).
// A temperature typed below saturation is taken as saturated, and says so; a density or
// viscosity typed more than 25 % from the tables' says so too; one within 25 %, superheated steam
// and steam at its saturation temperature say nothing.
TEST(GasAndSteam, TypedSteamPropertiesThatTheTablesContradictAreCautions) {
  const std::string header =
      "nominal_size_in,length_ft,fluid_type,temperature_f,pressure_psia,density_lb_ft3,viscosity,"
      "viscosity_units,flow,flow_units";
  const struct {
    const char* cells;
    const char* check;
  } cases[] = {
      {"3,200,steam,300,150,,,,4000,lb/hr",
       "CAUTION: STEAM AT 300.0 F IS BELOW SATURATION 358.4 F - TAKEN AS SATURATED"},
      {"3,200,steam,,150,62.37,,,4000,lb/hr",
       "CAUTION: TYPED DENSITY 62.4 LB/FT3 IS FAR FROM THE STEAM TABLES' 0.332 LB/FT3"},
      {"3,200,steam,,150,,1.12,cP,4000,lb/hr",
       "CAUTION: TYPED VISCOSITY 1.12 CP IS FAR FROM THE STEAM TABLES' 0.0150 CP"},
      {"3,200,steam,,150,0.4,0.016,cP,4000,lb/hr", ""},
      {"3,200,steam,500,150,,,,4000,lb/hr", ""},  // superheated
      // Its saturation temperature as a row writes it, read back.
      {"3,200,steam,358.434980853735,150,,,,4000,lb/hr", ""},
      {"3,200,steam,,150,0.42,,,4000,lb/hr",
       "CAUTION: TYPED DENSITY 0.420 LB/FT3 IS FAR FROM THE STEAM TABLES' 0.332 LB/FT3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    const OutputRow row = row_of(header, c.cells);
    EXPECT_EQ(row.at("check"), c.check);
    EXPECT_EQ(row.at("status"), *c.check == 0 ? "ok" : "caution");
  }
  const OutputRow below = row_of(header, cases[0].cells);
  EXPECT_NEAR(number(below, "temperature_f"), 358.434980889937, 1e-6);
  EXPECT_NEAR(number(below, "density_lb_ft3"), 0.3316977136404645, 1e-9);
}

// 124.6 psi from 50 psia: the water line loses more than it has. The same line with 14.7 psia
// typed states it as well; with the pressure left to its default it states none and has no
// outlet pressure, and writes the pressure empty, as it was given.
TEST(GasAndSteam, ALiquidThatLosesMoreThanItsInletPressureIsAWarning) {
  const std::string header = "nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units";
  const OutputRow row = row_of(header, "2,1000,liquid,50,145,GPM");
  const double loss_psi = number(row, "total_pressure_change_psi");
  EXPECT_NEAR(number(row, "outlet_pressure_psia"), 50 - loss_psi, 1e-9);
  EXPECT_EQ(row.at("status"), "warning");
  char loss[16];
  std::snprintf(loss, sizeof loss, "%.1f", loss_psi);
  EXPECT_EQ(row.at("check"), std::string("WARNING: LOSS OF ") + loss +
                                 " PSI IS MORE THAN THE INLET PRESSURE OF 50.0 PSIA");
  const OutputRow typed = row_of(header, "2,1000,liquid,14.7,145,GPM");
  EXPECT_NEAR(number(typed, "outlet_pressure_psia"), 14.7 - loss_psi, 1e-9);
  EXPECT_EQ(typed.at("pressure_psia"), "14.7");
  EXPECT_EQ(typed.at("check"), std::string("WARNING: LOSS OF ") + loss +
                                   " PSI IS MORE THAN THE INLET PRESSURE OF 14.7 PSIA");
  const OutputRow unstated = row_of(header, "2,1000,liquid,,145,GPM");
  EXPECT_EQ(unstated.at("pressure_psia"), "");
  EXPECT_EQ(unstated.at("outlet_pressure_psia"), "");
  EXPECT_EQ(unstated.at("check"), "");
  EXPECT_EQ(unstated.at("status"), "ok");
}

TEST(GasAndSteam, ADownhillLineNeedsNoBrakeHorsepower) {
  const OutputRow row = row_of(
      "nominal_size_in,length_ft,fluid_type,flow,flow_units,elevation_change_ft,pump_efficiency",
      "2,1000,liquid,50,GPM,-500,0.7");
  EXPECT_LT(number(row, "total_hydraulic_horsepower"), 0);
  EXPECT_EQ(row.at("brake_horsepower"), "0");
}

// In a case file only an empty cell takes a default.
TEST(GasAndSteam, ZeroIsAValueAndImpossibleInputsAreRefusedByName) {
  const std::string water = "nominal_size_in,fluid_type,flow,flow_units";
  const OutputRow cold = row_of(water + ",temperature_f,roughness_ft", "2,liquid,100,GPM,0,0");
  EXPECT_EQ(cold.at("temperature_f"), "0");
  EXPECT_EQ(cold.at("roughness_ft"), "0");
  const struct {
    const char* column;
    const char* cell;
    const char* message;
  } refused[] = {
      {"pressure_psia", "0", "pressure_psia MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"density_lb_ft3", "-1",
       "density_lb_ft3 MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"specific_gravity", "0",
       "specific_gravity MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"viscosity", "0", "viscosity MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"compressibility_factor", "0",
       "compressibility_factor MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"length_ft", "-5", "length_ft MUST NOT BE NEGATIVE"},
      {"other_k", "-0.5", "other_k MUST NOT BE NEGATIVE"},
      {"temperature_f", "-460", "temperature_f MUST BE ABOVE -460"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.column);
    const OutputRow row = row_of(water + "," + c.column, std::string("2,liquid,100,GPM,") + c.cell);
    EXPECT_EQ(row.at("status"), "refused");
    EXPECT_EQ(row.at("message"), c.message);
  }
  const struct {
    const char* header;
    const char* cells;
    const char* message;
  } also_refused[] = {
      {"nominal_size_in,fluid_type,flow,flow_units", "2,liquid,-100,GPM",
       "flow MUST NOT BE NEGATIVE"},
      {"nominal_size_in,fluid_type,flow,flow_units", "2,liquid,100,SCFM",
       "SCFM AND ICFM ARE FOR A GAS OR STEAM"},
      {"outside_diameter_in,inside_diameter_in,fluid_type,flow,flow_units", "3,3,liquid,100,GPM",
       "WALL THICKNESS MUST BE ABOVE ZERO"},
      // Results that are not finite numbers are never written as ok.
      {"nominal_size_in,fluid_type,flow,flow_units,elevation_change_ft", "2,liquid,100,GPM,1e307",
       "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT"},
      {"nominal_size_in,fluid_type,flow,flow_units,pump_efficiency", "2,liquid,100,GPM,1e-320",
       "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT"},
      {"nominal_size_in,fluid_type,flow,flow_units,pressure_psia", "2,liquid,100,GPM,1e-320",
       "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT"},
  };
  for (const auto& c : also_refused) {
    SCOPED_TRACE(c.cells);
    const OutputRow row = row_of(c.header, c.cells);
    EXPECT_EQ(row.at("status"), "refused");
    EXPECT_EQ(row.at("message"), c.message);
  }
}

}  // namespace
