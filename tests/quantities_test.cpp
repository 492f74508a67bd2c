// The quantity table: every quantity has a unit in both systems, the texts the outputs build from
// it, and the SI defaults the column lists state, computed from the US defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_columns.h"
#include "cases/column_help.h"
#include "model/defaults.h"
#include "model/quantities.h"
#include "model/reference_conditions.h"
#include "model/result_columns.h"

namespace {

// Every quantity but none has a unit in both systems, and so has every column of one.
TEST(Quantities, EveryQuantityOfAColumnHasAUnitInBothSystems) {
  for (int i = 1; i < static_cast<int>(Quantity::count_); ++i) {
    const auto quantity = static_cast<Quantity>(i);
    EXPECT_FALSE(words_in(quantity, UnitSystem::us).symbol.empty()) << i;
    EXPECT_FALSE(words_in(quantity, UnitSystem::si).symbol.empty()) << i;
  }
  for (const InputColumn& column : input_columns()) {
    if (column.note.quantity == Quantity::none) continue;
    EXPECT_FALSE(column.note.si.name.empty()) << column.note.name << " has no SI name";
  }
}

TEST(Quantities, UnitTextsInBothSystems) {
  const struct {
    Quantity quantity;
    const char* us;
    const char* si;
    const char* si_capitals;
  } cases[] = {
      {Quantity::absolute_pressure, "psia", "kPa, absolute", "KPA"},
      {Quantity::pressure_change, "psi", "kPa", "KPA"},
      {Quantity::loss_per_length, "psi per 100 ft", "kPa per 100 m", "KPA"},
      {Quantity::head_per_length, "ft per 100 ft", "m per 100 m", "M"},
      {Quantity::velocity, "ft/s", "m/s", "M/S"},
      {Quantity::temperature, "deg F", "deg C", "C"},  // a check line's "35.0 C"
      {Quantity::nominal_size, "in", "DN", "DN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unit_text(c.quantity, UnitSystem::us), c.us);
    EXPECT_EQ(unit_text(c.quantity, UnitSystem::si), c.si);
    EXPECT_EQ(unit_in_capitals(c.quantity, UnitSystem::si), c.si_capitals);
  }
}

// Each SI figure by the exact factors of NIST SP 811, rounded by hand: 0.00015 ft x 304.8 mm/ft,
// 14.7 psi x 6.894757 kPa/psi = 101.3529, (60 - 32) / 1.8 = 15.5556, 1000 ft x 0.3048 m/ft,
// 62.37 lb/ft3 x 16.01846 kg/m3 per lb/ft3 = 999.0715.
TEST(Quantities, SiDefaultsAreComputedFromTheUsDefaults) {
  const struct {
    Quantity quantity;
    double us_value;
    const char* text;
  } cases[] = {
      {Quantity::roughness, default_roughness_ft, "0.04572 mm (0.00015 ft)"},
      {Quantity::absolute_pressure, default_pressure_psia, "101.35 kPa (14.7 psia)"},
      {Quantity::temperature, default_temperature_f, "15.56 °C (60 °F)"},
      {Quantity::length, default_length_without_pipe_ft, "304.8 m (1000 ft)"},
      {Quantity::density, water_density_lb_ft3, "999.07 kg/m3 (62.37 lb/ft3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(si_default_text(c.quantity, c.us_value), c.text);
  EXPECT_EQ(si_default_digits(Quantity::density, water_density_lb_ft3), "999.07");
  // 15 ft/s x 0.3048 m/ft = 4.572 m/s, the liquid velocity limit as the report states it.
  EXPECT_EQ(stated_in(Quantity::velocity, 15, UnitSystem::us), "15 ft/s");
  EXPECT_EQ(stated_in(Quantity::velocity, 15, UnitSystem::si), "4.57 m/s (15 ft/s)");
}

// The column list states them where the columns' defaults are.
TEST(Quantities, TheSiColumnListStatesTheComputedDefaults) {
  const struct {
    const char* column;
    const char* default_text;
  } cases[] = {
      {"roughness_mm", "0.04572 mm (0.00015 ft); 0 for a manual pipe"},
      {"length_m", "0; 304.8 m (1000 ft) in all if no fittings"},
      {"temperature_c", "15.56 °C (60 °F); steam: its saturation temperature"},
      {"pressure_kpa", "101.35 kPa (14.7 psia); written empty"},
      {"specific_gravity", "liquid: density / 999.07, or 1"},
      {"density_kg_m3",
       "liquid: 999.07 x SG, or 999.07 kg/m3 (62.37 lb/ft3); gas: from SG; steam: the steam "
       "tables"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const ColumnHelp& help : batch_column_help(UnitSystem::si)) {
      if (help.name != c.column) continue;
      found = true;
      EXPECT_EQ(help.default_value, c.default_text) << c.column;
    }
    EXPECT_TRUE(found) << c.column;
  }
}

TEST(Quantities, EveryFactorConvertsBackToTheUsValue) {
  for (int i = 0; i < static_cast<int>(Quantity::count_); ++i) {
    const SiConversion conversion = units_of(static_cast<Quantity>(i)).conversion;
    if (conversion.rule == SiConversion::Rule::nominal_size) continue;
    const double us_value = 123.456;
    EXPECT_NEAR(to_us(conversion, to_si(conversion, us_value)), us_value, 1e-12) << i;
  }
}

}  // namespace
