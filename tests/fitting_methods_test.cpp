#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "job.h"
#include "model/checks.h"
#include "model/fitting_kinds.h"
#include "model/losses.h"
#include "support/headless.h"

namespace {

constexpr double straight_length_ft = 100;
constexpr double friction_factor = 0.02;

const FittingKind& kind_named(std::string_view column_name) {
  const auto* kind =
      std::find_if(fitting_kinds.begin(), fitting_kinds.end(),
                   [&](const FittingKind& k) { return k.column_name == column_name; });
  EXPECT_NE(kind, fitting_kinds.end()) << column_name;
  return *kind;
}

FittingsMethod method_named(std::string_view word) {
  const auto* found = std::find(fittings_method_words.begin(), fittings_method_words.end(), word);
  EXPECT_NE(found, fittings_method_words.end()) << word;
  return static_cast<FittingsMethod>(found - fittings_method_words.begin());
}

// One fitting of the kind (or a control valve of the Cv) on a table pipe, with 100 ft of straight
// pipe: the K that the pass's equivalent length stands for, K = (L - 100) * 12 * f / D.
struct OneFitting {
  std::string_view column_name;
  FittingsMethod method;
  double nominal_size_in;
  double inside_diameter_in;
  double reynolds_number;
  double control_valve_cv;
};

double k_in_the_equivalent_length(const OneFitting& fitting) {
  job = JobVariables{};
  job.fittings_method = fitting.method;
  job.nominal_pipe_size_in = fitting.nominal_size_in;
  job.pipe_inside_diameter_in = fitting.inside_diameter_in;
  job.reynolds_number = fitting.reynolds_number;
  job.friction_factor = friction_factor;
  job.straight_length_ft = straight_length_ft;
  job.other_fitting_k = 2.5;
  job.control_valve_cv = fitting.control_valve_cv;
  const FittingKind& kind = kind_named(fitting.column_name);
  if (kind.count != nullptr) job.*kind.count = 1;
  compute_equivalent_length();
  return (job.total_equivalent_length_ft - straight_length_ft) * 12 * friction_factor /
         fitting.inside_diameter_in;
}

class FittingMethods : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_headless_program();
    load_built_in_tables();
  }
};

// tests/data/fitting_k_methods.csv, written by tools/make-fitting-k.py from python3-fluids.
struct ReferenceK {
  OneFitting fitting;
  std::string method_word;
  double k;
};

std::vector<ReferenceK> read_reference_k() {
  std::ifstream file(KALVOR_TEST_DATA "/fitting_k_methods.csv");
  std::string line;
  std::getline(file, line);  // the column names
  std::vector<ReferenceK> rows;
  while (std::getline(file, line)) {
    std::istringstream cells(line);
    std::string cell[7];
    for (std::string& c : cell) std::getline(cells, c, ',');
    rows.push_back({{"", FittingsMethod::crane, std::stod(cell[2]), std::stod(cell[3]),
                     std::stod(cell[4]), std::stod(cell[5])},
                    cell[1],
                    std::stod(cell[6])});
    rows.back().fitting.column_name = kind_named(cell[0]).column_name;  // outlives the line
    rows.back().fitting.method = method_named(rows.back().method_word);
  }
  return rows;
}

// Every kind with 2-K or 3-K constants, at three sizes and three Reynolds numbers; the 45 degree
// elbow's Crane K, 16 fT; the control valve's Cv as K under every method, to 0.1 %.
TEST_F(FittingMethods, TheKOfEachKindMatchesTheReference) {
  const std::vector<ReferenceK> rows = read_reference_k();
  ASSERT_GT(rows.size(), 200u);
  std::set<std::pair<std::string_view, FittingsMethod>> compared;
  for (const ReferenceK& row : rows) {
    const bool converted = row.fitting.column_name == "control_valve_cv";
    const double tolerance = (converted ? 1e-3 : 1e-9) * row.k;
    EXPECT_NEAR(k_in_the_equivalent_length(row.fitting), row.k, tolerance)
        << row.fitting.column_name << " " << row.method_word << " at "
        << row.fitting.nominal_size_in << " in, Re " << row.fitting.reynolds_number;
    if (!converted) compared.insert({row.fitting.column_name, row.fitting.method});
  }
  for (const FittingKind& kind : fitting_kinds) {
    EXPECT_EQ(compared.count({kind.column_name, FittingsMethod::two_k}), kind.hooper ? 1u : 0u)
        << kind.column_name << " under 2k";
    EXPECT_EQ(compared.count({kind.column_name, FittingsMethod::three_k}), kind.darby ? 1u : 0u)
        << kind.column_name << " under 3k";
  }
}

// Where a method publishes no constants for a kind, the kind keeps its Crane K as the data list
// gives it for the size (1, 4 and 12 in), whatever the Reynolds number.
TEST_F(FittingMethods, KindsWithoutConstantsKeepTheirCraneK) {
  const struct {
    std::string_view column_name;
    FittingsMethod method;
    double k_at_1_in;
    double k_at_4_in;
    double k_at_12_in;
  } cases[] = {
      {"ball_valves", FittingsMethod::two_k, 0.07, 0.05, 0.04},
      {"plug_valves", FittingsMethod::two_k, 0.41, 0.31, 0.23},
      {"butterfly_valves", FittingsMethod::three_k, 0, 0.77, 0.35},
      {"flush_entrances", FittingsMethod::two_k, 0.5, 0.5, 0.5},
      {"flush_entrances", FittingsMethod::three_k, 0.5, 0.5, 0.5},
      {"pipe_exits", FittingsMethod::crane, 1, 1, 1},
      {"pipe_exits", FittingsMethod::two_k, 1, 1, 1},
      {"pipe_exits", FittingsMethod::three_k, 1, 1, 1},
      {"other_fittings", FittingsMethod::two_k, 2.5, 2.5, 2.5},
      {"other_fittings", FittingsMethod::three_k, 2.5, 2.5, 2.5},
  };
  for (const auto& c : cases) {
    for (const double reynolds_number : {500.0, 1e6}) {
      const OneFitting at_1_in{c.column_name, c.method, 1, 1.049, reynolds_number, 0};
      const OneFitting at_4_in{c.column_name, c.method, 4, 4.026, reynolds_number, 0};
      const OneFitting at_12_in{c.column_name, c.method, 12, 11.938, reynolds_number, 0};
      SCOPED_TRACE(std::string(c.column_name) + " " + std::string(word_of(c.method)));
      EXPECT_NEAR(k_in_the_equivalent_length(at_1_in), c.k_at_1_in, 1e-12);
      EXPECT_NEAR(k_in_the_equivalent_length(at_4_in), c.k_at_4_in, 1e-12);
      EXPECT_NEAR(k_in_the_equivalent_length(at_12_in), c.k_at_12_in, 1e-12);
    }
  }
}

// A control valve is one valve when its Cv is given, none when it is not.
TEST_F(FittingMethods, AControlValveCountsOnlyWithItsCv) {
  EXPECT_EQ(
      k_in_the_equivalent_length({"control_valve_cv", FittingsMethod::crane, 4, 4.026, 1e5, 0}), 0);
  // 890.11 * 4.026^4 / 100^2 = 23.3851
  EXPECT_NEAR(
      k_in_the_equivalent_length({"control_valve_cv", FittingsMethod::crane, 4, 4.026, 1e5, 100}),
      23.3851, 5e-4);
}

// Laminar flow through fittings is cautioned for the Crane K only.
TEST_F(FittingMethods, OnlyTheCraneKAreCautionedInLaminarFlow) {
  const struct {
    FittingsMethod method;
    CheckLine line;
  } cases[] = {
      {FittingsMethod::crane, CheckLine::laminar_through_fittings},
      {FittingsMethod::two_k, CheckLine::none},
      {FittingsMethod::three_k, CheckLine::none},
  };
  for (const auto& c : cases) {
    JobVariables pass;
    pass.fittings_method = c.method;
    pass.fluid_type = "1";
    pass.inlet_pressure_psia = 100;
    pass.pressure_loss_psi = 1;
    pass.velocity_fps = 1;
    pass.density_lb_ft3 = 62.37;
    pass.reynolds_number = 1500;
    pass.straight_length_ft = 100;
    pass.total_equivalent_length_ft = 110;
    EXPECT_EQ(check_results(pass, results_figures(pass)).line, c.line) << word_of(c.method);
  }
}

}  // namespace
