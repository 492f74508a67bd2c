#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "job.h"
#include "model/calculation.h"
#include "model/friction.h"
#include "support/headless.h"
#include "support/water_case.h"

namespace {

// One row of tests/data/colebrook_grid.csv, written by tools/make-colebrook-grid.py.
struct ColebrookRow {
  double reynolds_number;
  double relative_roughness;
  double friction_factor;
};

std::vector<ColebrookRow> read_colebrook_grid() {
  std::ifstream file(KALVOR_TEST_DATA "/colebrook_grid.csv");
  std::string line;
  std::getline(file, line);  // the column names
  std::vector<ColebrookRow> rows;
  while (std::getline(file, line)) {
    std::istringstream cells(line);
    std::string cell[3];
    for (std::string& c : cell) std::getline(cells, c, ',');
    rows.push_back({std::stod(cell[0]), std::stod(cell[1]), std::stod(cell[2])});
  }
  return rows;
}

TEST(ColebrookFriction, MatchesTheExactSolutionOverTheMoodyChart) {
  const std::vector<ColebrookRow> rows = read_colebrook_grid();
  ASSERT_GT(rows.size(), 150u);
  for (const ColebrookRow& row : rows)
    EXPECT_NEAR(colebrook_friction_factor(row.reynolds_number, row.relative_roughness),
                row.friction_factor, 1e-12 * row.friction_factor)
        << "Re " << row.reynolds_number << ", e/D " << row.relative_roughness;
}

// The pass's step: laminar flow is 64 / Re under either method; from Re 2000 the method decides.
TEST(ColebrookFriction, TheStepFollowsTheFrictionMethod) {
  struct Case {
    FrictionMethod method;
    double reynolds_number;
    double friction_factor;  // for 0.00015 ft in 2.067 in: e/D 8.708273e-4
    double tolerance;
  };
  const double bisection_at_1e5 =
      colebrook_bisection(1e5, 0.00015, 2.067).friction_factor;  // the classic digits
  const Case cases[] = {
      {FrictionMethod::classic, 1999, 64.0 / 1999, 0},
      {FrictionMethod::colebrook, 1999, 64.0 / 1999, 0},
      {FrictionMethod::classic, 1e5, bisection_at_1e5, 0},
      // python3-fluids: Colebrook(1e5, 0.00015 * 12 / 2.067, tol=0)
      {FrictionMethod::colebrook, 1e5, 0.0217301029427707, 1e-12 * 0.0217},
  };
  for (const Case& c : cases) {
    job = JobVariables{};
    job.friction_method = c.method;
    job.reynolds_number = c.reynolds_number;
    job.absolute_roughness_ft = 0.00015;
    job.pipe_inside_diameter_in = 2.067;
    compute_friction_factor();
    EXPECT_NEAR(job.friction_factor, c.friction_factor, c.tolerance)
        << word_of(c.method) << " at Re " << c.reynolds_number;
  }
  EXPECT_GT(std::fabs(bisection_at_1e5 - 0.0217301029427707), 1e-5);  // the methods differ
}

// Water at 100 psia through 1000 ft of 4 in schedule 40 pipe.
double loss_at_gpm(double gpm) {
  job.flow_rate = gpm;
  compute_hydraulics();
  return job.pressure_loss_psi;
}

void define_4_inch_water_line(FrictionMethod method) {
  reset_headless_program();
  load_built_in_tables();
  define_water_case();
  job.nominal_pipe_size_in = 4;
  job.pipe_outside_diameter_in = 4.5;
  job.pipe_wall_thickness_in = 0.237;
  job.pipe_inside_diameter_in = 4.026;
  job.inlet_pressure_psia = 100;
  job.friction_method = method;
}

// The classic bisection's factor moves in steps, so its loss can fall as the flow rises; the
// exact solution's cannot, through the laminar, critical and turbulent zones alike.
TEST(ColebrookFriction, TheLossRisesStrictlyWithTheFlow) {
  define_4_inch_water_line(FrictionMethod::classic);
  EXPECT_GT(loss_at_gpm(219.25), loss_at_gpm(219.30));
  define_4_inch_water_line(FrictionMethod::colebrook);
  double previous_psi = loss_at_gpm(0.5);
  for (int step = 1; step <= 40000; ++step) {
    const double gpm = 0.5 + 0.05 * step;
    const double loss_psi = loss_at_gpm(gpm);
    ASSERT_GT(loss_psi, previous_psi) << gpm << " GPM";
    previous_psi = loss_psi;
  }
}

}  // namespace
