// The result guard refuses a pass when any figure a result column writes is not finite, whichever
// figure it is, and the result columns' table describes every quantity with a unit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "job.h"
#include "model/result_columns.h"
#include "model/results_guard.h"
#include "model/unit_choices.h"

namespace {

// Runs a liquid and a gas line through pass_results, overwrites one figure at a time with NaN and
// expects unrepresentable_results_reason to answer with its refusal text. A table pairs result
// columns with functions that spoil the figure behind them, in the job's variables or in the
// computed results. The column is then read back, which proves that the right figure was hit. A
// second test checks that the two lines between them use the whole table, and a third ties the
// unit ending a column's name to the column's quantity.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A pumped liquid with a stated inlet pressure, and a flowing gas: between them every figure of
// the results has a value.
JobVariables pumped_liquid() {
  JobVariables pass;
  pass.fluid_type = liquid_fluid;
  pass.inlet_pressure_psia = 80;
  pass.density_lb_ft3 = 62.37;
  pass.kinematic_viscosity_cst = 1;
  pass.flow_rate_cfs = 0.2;
  // The inputs are set by hand to agree roughly: 0.2 ft3/s * 62.37 lb/ft3 * 60 = 748 lb/min, and
  // below, 12 ft * 62.37 / 144 = 5.2 psi.
  pass.mass_flow_lb_min = 750;
  pass.velocity_fps = 9;
  pass.reynolds_number = 1.5e5;
  pass.friction_factor = 0.02;
  pass.straight_length_ft = 80;
  pass.total_equivalent_length_ft = 100;
  pass.friction_head_ft = 12;
  pass.pressure_loss_psi = 5.2;
  pass.hydraulic_horsepower = 0.27;
  pass.elevation_change_ft = 5;
  pass.pump_efficiency = 0.6;
  pass.pipe_inside_diameter_in = 2.067;
  return pass;
}

JobVariables flowing_gas() {
  // Fields not set again below keep the liquid's values, such as the 5 ft elevation change and the
  // 0.6 pump efficiency.
  JobVariables pass = pumped_liquid();
  pass.fluid_type = gas_fluid;
  pass.inlet_pressure_psia = 100;
  pass.density_lb_ft3 = 0.5;
  pass.velocity_fps = 20;
  pass.pressure_loss_psi = 0.4;
  return pass;
}

// Where each number column's figure is kept, to make it not finite.
struct Spoiler {
  ResultColumn column;
  // Takes both structs because a figure may be kept in either; the table's lambdas capture
  // nothing, so they convert to this plain pointer.
  void (*spoil)(JobVariables& pass, PassResults& results);
};

using R = ResultColumn;
using J = JobVariables;
using P = PassResults;

// A computed column that shows a number for either line needs an entry here, or the first test
// stops at its null check.
const Spoiler spoilers[] = {
    {R::kinematic_viscosity_cst, [](J& j, P&) { j.kinematic_viscosity_cst = nan; }},
    {R::flow_cfs, [](J& j, P&) { j.flow_rate_cfs = nan; }},
    {R::mass_flow_lb_min, [](J& j, P&) { j.mass_flow_lb_min = nan; }},
    {R::velocity_fps, [](J& j, P&) { j.velocity_fps = nan; }},
    {R::reynolds_number, [](J& j, P&) { j.reynolds_number = nan; }},
    {R::friction_factor, [](J& j, P&) { j.friction_factor = nan; }},
    {R::fittings_equivalent_length_ft,
     [](J&, P& r) { r.figures.fittings_equivalent_length_ft = nan; }},
    {R::total_equivalent_length_ft, [](J& j, P&) { j.total_equivalent_length_ft = nan; }},
    {R::friction_head_ft, [](J& j, P&) { j.friction_head_ft = nan; }},
    {R::friction_head_per_100_ft, [](J&, P& r) { r.figures.friction_head_per_100_ft = nan; }},
    {R::pressure_loss_psi, [](J& j, P&) { j.pressure_loss_psi = nan; }},
    {R::pressure_loss_per_100_ft_psi,
     [](J&, P& r) { r.figures.pressure_loss_per_100_ft_psi = nan; }},
    {R::hydraulic_horsepower, [](J& j, P&) { j.hydraulic_horsepower = nan; }},
    {R::pressure_loss_ratio, [](J&, P& r) { r.checks.pressure_loss_ratio = nan; }},
    {R::erosional_velocity_fps, [](J&, P& r) { r.checks.erosional_velocity_fps = nan; }},
    {R::static_head_ft, [](J&, P& r) { r.figures.static_head_ft = nan; }},
    {R::total_head_ft, [](J&, P& r) { r.figures.total_head_ft = nan; }},
    {R::total_pressure_change_psi, [](J&, P& r) { r.figures.total_pressure_change_psi = nan; }},
    {R::outlet_pressure_psia, [](J&, P& r) { r.figures.outlet_pressure_psia = nan; }},
    {R::isothermal_outlet_pressure_psia,
     [](J&, P& r) { r.figures.isothermal_outlet_pressure_psia = nan; }},
    {R::outlet_velocity_fps, [](J&, P& r) { r.figures.outlet_velocity_fps = nan; }},
    {R::total_hydraulic_horsepower, [](J&, P& r) { r.figures.total_hydraulic_horsepower = nan; }},
    {R::brake_horsepower, [](J&, P& r) { r.figures.brake_horsepower = nan; }},
};

const Spoiler* spoiler_of(ResultColumn column) {
  for (const Spoiler& spoiler : spoilers)
    if (spoiler.column == column) return &spoiler;
  // Null means the column has no entry, so the caller must test the pointer before using it.
  return nullptr;
}

// The fixed K table gives the K row's size; it is never computed.
bool is_computed(ResultColumn column) {
  return column != ResultColumn::k_row_size_in;
}

TEST(ResultsGuard, RefusesAPassWhenAnyFigureOfTheColumnsIsNotFinite) {
  for (const JobVariables& line : {pumped_liquid(), flowing_gas()}) {
    const PassResults computed = pass_results(line);
    // The untouched line must be accepted first, otherwise a refusal below could have another
    // cause than the spoiled figure.
    ASSERT_EQ(unrepresentable_results_reason(line, computed), "") << line.fluid_type.view();
    for (const OutputColumn& column : result_columns()) {
      const PassOutcome outcome{line, computed.figures, computed.checks, {}};
      // Whether a cell holds a number can depend on the line, so the value is asked for, not just
      // the column.
      if (column.value(outcome).kind != CellValue::Kind::number || !is_computed(column.id))
        continue;
      const Spoiler* spoiler = spoiler_of(column.id);
      ASSERT_NE(spoiler, nullptr) << column.name << " has a figure the test cannot spoil";
      // Fresh copies for each column keep an earlier NaN from causing this column's refusal.
      JobVariables pass = line;
      PassResults results = computed;
      spoiler->spoil(pass, results);
      const PassOutcome spoiled{pass, results.figures, results.checks, {}};
      // Catches a table entry that spoils some other column's figure.
      ASSERT_TRUE(std::isnan(column.value(spoiled).number)) << column.name;
      // pass_results is not run again after the spoiling, so a NaN put in velocity_fps does not
      // spread to computed figures: the guard has to find it where it is.
      EXPECT_EQ(unrepresentable_results_reason(pass, results), unrepresentable_results_reason_text)
          << column.name;
    }
  }
}

// Between the two lines every spoiler's column is written, so none is left untried.
TEST(ResultsGuard, TheTwoLinesWriteEveryFigure) {
  for (const Spoiler& spoiler : spoilers) {
    bool written = false;
    for (const JobVariables& line : {pumped_liquid(), flowing_gas()}) {
      const PassResults results = pass_results(line);
      const PassOutcome outcome{line, results.figures, results.checks, {}};
      // One line with a number is enough; once found, the other is not looked up.
      written = written || value_of(spoiler.column, outcome).kind == CellValue::Kind::number;
    }
    EXPECT_TRUE(written) << result_column(spoiler.column).name;
  }
}

// A column whose name ends in a unit has that quantity's unit: the name and the unit cannot part.
TEST(ResultColumnUnits, AColumnNamedForAUnitHasAQuantityOfThatUnit) {
  const struct {
    std::string_view name_end;
    UnitSystem system;
    std::string_view symbol;
  } cases[] = {
      {"_ft", UnitSystem::us, "ft"},     {"_psi", UnitSystem::us, "psi"},
      {"_psia", UnitSystem::us, "psia"}, {"_fps", UnitSystem::us, "ft/s"},
      {"_m", UnitSystem::si, "m"},       {"_kpa", UnitSystem::si, "kPa"},
      {"_m_s", UnitSystem::si, "m/s"},   {"_kw", UnitSystem::si, "kW"},
      {"_in", UnitSystem::us, "in"},     {"_dn", UnitSystem::si, "DN"},
  };
  for (const OutputColumn& column : result_columns()) {
    for (const auto& c : cases) {
      const std::string_view name = name_in(column, c.system);
      // Endings are matched whole, so "_psia" does not also match "_psi". A name ending in
      // "_per_100_ft" would match "_ft" although its figure is not a length.
      if (!name.ends_with(c.name_end) || name.ends_with("_per_100_ft")) continue;
      ASSERT_NE(column.quantity, Quantity::none) << name;
      EXPECT_EQ(words_in(column.quantity, c.system).symbol, c.symbol) << name;
      // The column's unit may go on after the symbol, while the quantity's own symbol must match
      // exactly.
      EXPECT_TRUE(unit_in(column, c.system).starts_with(c.symbol)) << name;
    }
  }
}

}  // namespace
