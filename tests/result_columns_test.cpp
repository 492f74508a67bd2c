// Every result column of a batch row against the rule that defines it, computed here from the
// row's other cells; and the checks exactly at their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "batch/batch_run.h"
#include "cases/output_columns.h"
#include "job.h"
#include "model/checks.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

// Constants of the rules, as engineering references give them.
constexpr double gravity_ft_s2 = 32.174;
constexpr double ft_lbf_min_per_hp = 33000;
constexpr double water_lb_ft3 = 62.37;
constexpr double ft2_s_per_cst = 1.07639e-5;
constexpr double pi = 3.14159265358979;

// Colebrook-White for the Darcy friction factor, solved by fixed-point iteration.
double colebrook(double reynolds, double relative_roughness) {
  double f = 0.02;
  for (int i = 0; i < 100; ++i) {
    const double x = -2 * std::log10(relative_roughness / 3.7 + 2.51 / (reynolds * std::sqrt(f)));
    f = 1 / (x * x);
  }
  return f;
}

struct Row {
  const OutputRow& cells;
  double operator[](const char* column) const { return std::stod(cells.at(column)); }
  const std::string& text(const char* column) const { return cells.at(column); }
};

void expect_close(double actual, double expected, const char* column) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-12) << column;
}

// The rules, each from cells other than its own column.
void expect_every_result_follows_its_rule(const Row& r, double flow_cfs_expected) {
  const double diameter_ft = r["inside_diameter_in"] / 12;
  const double density = r["density_lb_ft3"];
  const double flow_cfs = r["flow_cfs"];
  expect_close(flow_cfs, flow_cfs_expected, "flow_cfs");
  expect_close(r["mass_flow_lb_min"], density * flow_cfs * 60, "mass_flow_lb_min");
  const double velocity = flow_cfs / (pi * diameter_ft * diameter_ft / 4);
  expect_close(r["velocity_fps"], velocity, "velocity_fps");
  const double nu_ft2_s = r["kinematic_viscosity_cst"] * ft2_s_per_cst;
  expect_close(r["reynolds_number"], velocity * diameter_ft / nu_ft2_s, "reynolds_number");
  EXPECT_EQ(r.text("flow_regime"), "turbulent");
  const double f = r["friction_factor"];
  EXPECT_NEAR(f, colebrook(r["reynolds_number"], r["roughness_ft"] / diameter_ft), 0.02 * f);
  EXPECT_EQ(r["k_row_size_in"], r["nominal_size_in"]);
  // Only the other fittings: L = n K D / f.
  const double fittings_ft = r["other_fittings"] * r["other_k"] * diameter_ft / f;
  expect_close(r["fittings_equivalent_length_ft"], fittings_ft, "fittings_equivalent_length_ft");
  const double length_ft = r["length_ft"] + fittings_ft;
  expect_close(r["total_equivalent_length_ft"], length_ft, "total_equivalent_length_ft");
  const double head_ft = f * length_ft / diameter_ft * velocity * velocity / (2 * gravity_ft_s2);
  expect_close(r["friction_head_ft"], head_ft, "friction_head_ft");
  expect_close(r["friction_head_per_100_ft"], head_ft / length_ft * 100,
               "friction_head_per_100_ft");
  const double loss_psi = density * head_ft / 144;
  expect_close(r["pressure_loss_psi"], loss_psi, "pressure_loss_psi");
  expect_close(r["pressure_loss_per_100_ft_psi"], loss_psi / length_ft * 100,
               "pressure_loss_per_100_ft_psi");
  const double mass_lb_min = density * flow_cfs * 60;
  expect_close(r["hydraulic_horsepower"], head_ft * mass_lb_min / ft_lbf_min_per_hp,
               "hydraulic_horsepower");
  const double lift_ft = r["elevation_change_ft"];
  expect_close(r["static_head_ft"], lift_ft, "static_head_ft");
  expect_close(r["total_head_ft"], head_ft + lift_ft, "total_head_ft");
  expect_close(r["total_pressure_change_psi"], loss_psi + density * lift_ft / 144,
               "total_pressure_change_psi");
  const double total_hp = (head_ft + lift_ft) * mass_lb_min / ft_lbf_min_per_hp;
  expect_close(r["total_hydraulic_horsepower"], total_hp, "total_hydraulic_horsepower");
}

const std::string columns =
    "nominal_size_in,length_ft,other_fittings,other_k,fluid_type,temperature_f,pressure_psia,"
    "viscosity,viscosity_units,specific_gravity,density_lb_ft3,flow,flow_units,"
    "elevation_change_ft,pump_efficiency\n";

// An oil of SG 0.85 and 5 cP lifted 40 ft by a pump of efficiency 0.6: the pump duty of a fluid
// that is not water.
TEST(ResultColumns, ALiquidsColumnsFollowTheirRules) {
  const std::vector<OutputRow> rows =
      rows_of(run_batch_on(columns + "3,800,4,0.5,liquid,,80,5,cP,0.85,,150,GPM,40,0.6\n").out);
  ASSERT_EQ(rows.size(), 1u);
  const Row r{rows[0]};
  EXPECT_EQ(r["density_lb_ft3"], 0.85 * water_lb_ft3);
  expect_close(r["kinematic_viscosity_cst"], 5 / 0.85, "kinematic_viscosity_cst");
  expect_every_result_follows_its_rule(r, 150 / 7.481 / 60);
  EXPECT_EQ(r.text("compressibility"), "") << "judged for gas and steam only";
  EXPECT_EQ(r.text("velocity_check"), "ok");
  EXPECT_EQ(r.text("erosional_velocity_fps"), "") << "a liquid is judged by its own limit";
  expect_close(r["pressure_loss_ratio"], r["pressure_loss_psi"] / 80, "pressure_loss_ratio");
  expect_close(r["outlet_pressure_psia"], 80 - r["total_pressure_change_psi"],
               "outlet_pressure_psia");
  EXPECT_EQ(r.text("isothermal_outlet_pressure_psia"), "");
  EXPECT_EQ(r["outlet_velocity_fps"], r["velocity_fps"]);
  EXPECT_EQ(r.text("flow_is_choked"), "");
  expect_close(r["brake_horsepower"], r["total_hydraulic_horsepower"] / 0.6, "brake_horsepower");
}

// 500 SCFM of gas at 100 psia and 80 F: the actual flow follows the absolute temperature and
// pressure ratios to the standard 60 F (520 R) and 14.7 psia.
TEST(ResultColumns, AGasColumnsFollowTheirRules) {
  const std::vector<OutputRow> rows =
      rows_of(run_batch_on(columns + "2,300,2,1,gas,80,100,0.018,cP,,0.5,500,SCFM,,\n").out);
  ASSERT_EQ(rows.size(), 1u);
  const Row r{rows[0]};
  expect_close(r["kinematic_viscosity_cst"], 0.018 / (0.5 / water_lb_ft3),
               "kinematic_viscosity_cst");
  expect_every_result_follows_its_rule(r, 500 * (540.0 / 520) * (14.7 / 100) / 60);
  EXPECT_EQ(r.text("compressibility"), r["pressure_loss_ratio"] > 0.1 ? "average-density" : "ok");
  EXPECT_EQ(r.text("brake_horsepower"), "") << "no pump efficiency given";
  // The isothermal outlet P2 solves P1^2 - P2^2 = G^2 P1 / (rho1 g) (f L / D + 2 ln(P1 / P2)),
  // pressures in lbf/ft2; density and velocity follow the pressure along the line.
  const double p1 = r["pressure_psia"] * 144;
  const double p2 = r["isothermal_outlet_pressure_psia"] * 144;
  const double rho1 = r["density_lb_ft3"];
  const double g = rho1 * r["velocity_fps"];
  const double f_l_d =
      r["friction_factor"] * r["total_equivalent_length_ft"] / (r["inside_diameter_in"] / 12);
  const double right = g * g * p1 / (rho1 * gravity_ft_s2) * (f_l_d + 2 * std::log(p1 / p2));
  EXPECT_NEAR((p1 * p1 - p2 * p2) / right, 1, 1e-9);
  EXPECT_LT(p2, p1);
  EXPECT_EQ(r["outlet_pressure_psia"], r["isothermal_outlet_pressure_psia"]) << "level line";
  // A gas line loses what its outlet shows.
  expect_close(r["pressure_loss_ratio"], (100 - r["outlet_pressure_psia"]) / 100,
               "pressure_loss_ratio");
  expect_close(r["outlet_velocity_fps"], r["velocity_fps"] * p1 / p2, "outlet_velocity_fps");
  expect_close(r["erosional_velocity_fps"], 100 / std::sqrt(rho1 * p2 / p1),
               "erosional_velocity_fps");
  EXPECT_EQ(r.text("flow_is_choked"), "no");
}

// "Above" a limit must not fire exactly at it.
TEST(ResultColumns, ChecksExactlyAtTheirLimitsDoNotFire) {
  const struct {
    const char* name;
    const char* fluid_type;
    double loss_psi;  // of 100 psia
    double velocity_fps;
    Compressibility compressibility;
    VelocityCheck velocity_check;
  } cases[] = {
      {"gas losing exactly 10 %", "2", 10, 1, Compressibility::ok, VelocityCheck::ok},
      {"gas losing exactly 40 %", "2", 40, 1, Compressibility::average_density, VelocityCheck::ok},
      {"liquid at exactly 15 ft/s", "1", 1, 15, Compressibility::ok, VelocityCheck::ok},
      {"gas at exactly its erosional 50 ft/s", "2", 1, 50, Compressibility::ok, VelocityCheck::ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JobVariables pass;
    pass.fluid_type = c.fluid_type;
    pass.inlet_pressure_psia = 100;
    pass.pressure_loss_psi = c.loss_psi;
    pass.velocity_fps = c.velocity_fps;
    pass.density_lb_ft3 = 4;  // Ve = 100 / sqrt(4) = 50 ft/s
    pass.reynolds_number = 1e5;
    const CheckResults checks = check_results(pass, results_figures(pass));
    EXPECT_EQ(checks.compressibility, c.compressibility);
    EXPECT_EQ(checks.velocity_check, c.velocity_check);
  }
}

// The table's names are the ones the outputs are read by.
TEST(ResultColumns, NamesAreUniqueAndCarryTheirUnits) {
  for (std::size_t i = 0; i < result_columns().size(); ++i) {
    const OutputColumn& column = result_columns()[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(result_columns()[j].name, column.name);
    const std::string name(column.name);
    const std::string unit(unit_in(column, UnitSystem::us));
    if (name.ends_with("_ft")) {
      EXPECT_TRUE(unit.starts_with("ft")) << name;
    }
    if (name.ends_with("_psi")) {
      EXPECT_TRUE(unit.starts_with("psi")) << name;
    }
  }
}

}  // namespace
