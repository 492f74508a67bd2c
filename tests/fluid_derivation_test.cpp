/*
 * Runs complete_fluid_properties on inputs placed in the global job and checks both what it
 * returns and what it leaves there. Each case goes through define, which rebuilds job, and then
 * through the completion, which fills in the properties left at 0 or empty and reports a source
 * for each of the six. The first test turns that report into one line of words and compares it,
 * while the second reads the completed numbers back from job.
 */
#include <gtest/gtest.h>

#include <string>

#include "fluid_derivation.h"
#include "job.h"
#include "model/fluid_properties.h"
#include "model/unit_choices.h"

namespace {

using S = PropertySource;

// The inputs of one case, in the order the brace lists below rely on: a case names its leading
// members and leaves the rest at 0 or empty, which stands for not given. Reordering members would
// silently change the meaning of the cases.
struct Given {
  std::string_view type;
  double temperature_f = 0;
  double pressure_psia = 0;
  double viscosity = 0;
  std::string_view viscosity_units = {};
  double specific_gravity = 0;
  double density_lb_ft3 = 0;
  // Tells a stated 0 F from a blank. A liquid then keeps 0 F as typed, while steam at 150 psia
  // still takes its temperature from the tables.
  bool temperature_given = false;  // a case's cell of 0
};

// Replaces job as a whole before filling it, because a density or viscosity completed for the
// previous case would otherwise count as given in this one.
void define(const Given& given) {
  job = JobVariables{};
  job.fluid_type = given.type;
  job.inlet_temperature_f = given.temperature_f;
  job.inlet_pressure_psia = given.pressure_psia;
  job.viscosity = given.viscosity;
  job.viscosity_units = given.viscosity_units;
  job.specific_gravity = given.specific_gravity;
  job.density_lb_ft3 = given.density_lb_ft3;
  job.temperature_given = given.temperature_given;
}

std::string sources(const FluidDerivation& from) {
  const auto name = [](S source) -> std::string {
    switch (source) {
      case S::not_given:
        return "-";
      case S::typed:
        return "typed";
      case S::default_value:
        return "default";
      case S::other_of_sg_and_density:
        return "other";
      case S::steam_tables:
        return "steam";
      case S::gas_law:
        return "gas law";
    }
    // Reached only by a value outside the cases above. No expected text holds a question mark, so
    // such a source fails the comparison.
    return "?";
  };
  return name(from.temperature) + " " + name(from.pressure) + " " + name(from.viscosity) + " " +
         name(from.viscosity_units) + " " + name(from.specific_gravity) + " " + name(from.density);
}

// Sources in the order temperature, pressure, viscosity, its units, specific gravity, density,
// by the completion's rules: what was given is typed, a 0 takes the default or what follows from
// the rest.
TEST(FluidDerivation, SaysWhereEachPropertyCameFrom) {
  // Some rows work in pairs. The default liquid viscosity is in centistokes, so units "2" stay
  // typed and "1" gives way to the default. At 150 psia steam saturates near 358 F, so 250 F is
  // replaced from the tables and 500 F is kept.
  const struct {
    std::string what;
    Given given;
    std::string sources;
  } cases[] = {
      {"liquid with nothing", {liquid_fluid}, "default default default default default default"},
      {"liquid by its SG",
       {liquid_fluid, 80, 50, 5, "1", 0.85},
       "typed typed typed typed typed other"},
      {"liquid by its density",
       {liquid_fluid, 0, 0, 0, {}, 0, 53},
       "default default default default other typed"},
      {"liquid by both",
       {liquid_fluid, 0, 0, 0, {}, 0.8, 60},
       "default default default default typed typed"},
      {"liquid's units kept with the default viscosity",
       {liquid_fluid, 0, 0, 0, "2"},
       "default default default typed default default"},
      {"liquid's units replaced with the default viscosity",
       {liquid_fluid, 0, 0, 0, "1"},
       "default default default default default default"},
      {"gas by its SG",
       {gas_fluid, 0, 100, 0, {}, 0.6},
       "default typed default default typed gas law"},
      {"gas by its density",
       {gas_fluid, 0, 100, 0.012, "1", 0, 0.3},
       "default typed typed typed - typed"},
      {"gas without either", {gas_fluid}, "default default default default - -"},
      {"saturated steam", {steam_fluid, 0, 150}, "steam typed steam steam - steam"},
      {"steam below saturation", {steam_fluid, 250, 150}, "steam typed steam steam - steam"},
      {"superheated steam", {steam_fluid, 500, 150}, "typed typed steam steam - steam"},
      {"steam at a cell's 0 F",
       {steam_fluid, 0, 150, 0, {}, 0, 0, true},
       "steam typed steam steam - steam"},
      {"steam with its density typed",
       {steam_fluid, 0, 150, 0, {}, 0, 0.33},
       "steam typed steam steam - typed"},
      {"steam with both typed",
       {steam_fluid, 0, 150, 0.015, "1", 0, 0.33},
       "default typed typed typed - typed"},
      {"steam outside the tables", {steam_fluid, 0, 5000}, "default typed - - - -"},
      {"a cell's 0 F for a liquid",
       {liquid_fluid, 0, 0, 0, {}, 0, 0, true},
       "typed default default default default default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    define(c.given);
    EXPECT_EQ(sources(complete_fluid_properties()), c.sources);
  }
}

// The values the sources stand for, from the rules: 62.37 lb/ft3 for a specific gravity of 1,
// 60 F and 14.7 psia, 1 cSt.
TEST(FluidDerivation, TheValuesAreThoseOfTheirSources) {
  // A density follows from the specific gravity: 0.85 * 62.37 = 53.0145 lb/ft3. The defaults are
  // compared exactly, as no arithmetic is expected on them.
  define({liquid_fluid, 0, 0, 0, {}, 0.85});
  complete_fluid_properties();
  EXPECT_DOUBLE_EQ(job.density_lb_ft3, 0.85 * 62.37);
  EXPECT_EQ(job.inlet_temperature_f, 60);
  EXPECT_EQ(job.inlet_pressure_psia, 14.7);
  EXPECT_EQ(job.viscosity, 1);
  EXPECT_EQ(job.viscosity_units, viscosity_in_centistokes);
  // The same rule the other way round: 53 / 62.37 is about 0.8498.
  define({liquid_fluid, 0, 0, 0, {}, 0, 53});
  complete_fluid_properties();
  EXPECT_DOUBLE_EQ(job.specific_gravity, 53 / 62.37);
}

}  // namespace
