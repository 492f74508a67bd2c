// The SI conversions against the exact factors of NIST SP 811 (2008), appendix B, and the DN of
// each NPS of ASME B36.10M, written here rather than taken from the program.
#include "model/si_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "job.h"
#include "model/si_flow_units.h"
#include "model/standard_pipes.h"
#include "model/unit_choices.h"

namespace {

constexpr double kpa_per_psi = 6.894757293168361;

TEST(SiUnits, EachConversionIsItsExactFactor) {
  const struct {
    const char* what;
    SiConversion conversion;
    double factor;
  } cases[] = {
      {"ft to m", ft_to_m, 0.3048},
      {"ft to mm", ft_to_mm, 304.8},
      {"in to mm", in_to_mm, 25.4},
      {"psi to kPa", psi_to_kpa, kpa_per_psi},
      {"psi per 100 ft to kPa per 100 m", psi_per_100_ft_to_kpa_per_100_m, kpa_per_psi / 0.3048},
      {"ft per 100 ft to m per 100 m", ft_per_100_ft_to_m_per_100_m, 1},
      {"lb/ft3 to kg/m3", lb_ft3_to_kg_m3, 16.018463373960138},
      {"ft3/s to m3/s", ft3_s_to_m3_s, 0.028316846592},
      {"lb/min to kg/s", lb_min_to_kg_s, 0.45359237 / 60},
      {"ft/s to m/s", ft_s_to_m_s, 0.3048},
      {"hp to kW", hp_to_kw, 0.745699871582270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(to_si(c.conversion, 1), c.factor, 1e-15 * c.factor);
    EXPECT_NEAR(to_si(c.conversion, 37.5), 37.5 * c.factor, 1e-15 * 37.5 * c.factor);
    EXPECT_NEAR(to_us(c.conversion, to_si(c.conversion, 37.5)), 37.5, 1e-13);
  }
}

TEST(SiUnits, CelsiusIsFahrenheitLess32Over1Point8) {
  EXPECT_EQ(to_si(f_to_c, 32), 0);
  EXPECT_EQ(to_si(f_to_c, 212), 100);
  EXPECT_EQ(to_si(f_to_c, -40), -40);
  EXPECT_EQ(to_us(f_to_c, 100), 212);
  EXPECT_NEAR(to_us(f_to_c, -273.15), -459.67, 1e-12);
}

// Every size of the standard pipe tables, with its DN as ASME B36.10M gives it.
TEST(SiUnits, EachNpsHasItsDnAndNoOtherSizeHasOne) {
  const double nps_and_dn[][2] = {
      {0.125, 6}, {0.25, 8},  {0.375, 10}, {0.5, 15}, {0.75, 20}, {1, 25},   {1.25, 32}, {1.5, 40},
      {2, 50},    {2.5, 65},  {3, 80},     {3.5, 90}, {4, 100},   {5, 125},  {6, 150},   {8, 200},
      {10, 250},  {12, 300},  {14, 350},   {16, 400}, {18, 450},  {20, 500}, {22, 550},  {24, 600},
      {26, 650},  {28, 700},  {30, 750},   {32, 800}, {34, 850},  {36, 900}, {38, 950},  {40, 1000},
      {42, 1050}, {44, 1100}, {46, 1150},  {48, 1200}};
  for (const auto& size : nps_and_dn) {
    EXPECT_EQ(to_si(nps_to_dn, size[0]), size[1]);
    EXPECT_EQ(to_us(nps_to_dn, size[1]), size[0]);
  }
  EXPECT_EQ(nominal_sizes().size(), std::size(nps_and_dn));
  for (const double nps : {0.1, 2.2, 4.5, 50.0}) EXPECT_TRUE(std::isnan(to_si(nps_to_dn, nps)));
  for (const double dn : {5.0, 55.0, 1250.0}) EXPECT_TRUE(std::isnan(to_us(nps_to_dn, dn)));
}

TEST(SiUnits, EverySizeOfTheStandardPipeTablesHasADn) {
  for (int schedule = 0; schedule < static_cast<int>(pipe_schedules.size()); ++schedule) {
    const PipeSizes sizes = standard_pipe_sizes(schedule);
    for (int i = 0; i < sizes.count; ++i)
      EXPECT_FALSE(std::isnan(to_si(nps_to_dn, sizes.nominal_sizes_in[i])))
          << sizes.nominal_sizes_in[i] << " in, schedule " << pipe_schedules[schedule].name;
  }
}

// A normal m3 (0 C, 101.325 kPa) is the same gas as the standard ft3 (60 F, 14.7 psia) it holds
// at 520 / 492 of the volume and 101.325 / 101.353 of the pressure, on the calculation's absolute
// scale (F + 460).
TEST(SiUnits, EachSiFlowUnitComesInAsAUsUnitByItsFactor) {
  const struct {
    const char* name;
    std::string_view us_code;
    double si_per_us;
  } units[] = {
      {"m3/h", flow_in_cfs, 0.028316846592 * 3600},
      {"L/s", flow_in_cfs, 0.028316846592 * 1000},
      {"kg/h", flow_in_lb_hr, 0.45359237},
      {"Nm3/h", flow_in_scfm,
       0.028316846592 * 60 * (14.7 * kpa_per_psi / 101.325) * (492.0 / 520.0)},
  };
  ASSERT_EQ(si_flow_units.size(), std::size(units));
  for (std::size_t i = 0; i < si_flow_units.size(); ++i) {
    SCOPED_TRACE(units[i].name);
    EXPECT_EQ(si_flow_units[i].name, units[i].name);
    EXPECT_EQ(si_flow_units[i].us_code, units[i].us_code);
    EXPECT_NEAR(si_flow_units[i].si_per_us, units[i].si_per_us, 1e-15 * units[i].si_per_us);
  }
}

// The screens' flow units are written in the SI unit of their kind; a volume from the actual
// ft3/s the pass used, since GPM and BPH are the calculation's own gallons.
TEST(SiUnits, AScreensFlowIsWrittenInTheSiUnitOfItsKind) {
  const struct {
    std::string_view us_code;
    const char* si_name;
    double flow_rate;
    double flow_rate_cfs;
    double si_flow;
  } cases[] = {
      {flow_in_gpm, "m3/h", 100, 0.25, 0.25 * 0.028316846592 * 3600},
      {flow_in_bph, "m3/h", 100, 0.5, 0.5 * 0.028316846592 * 3600},
      {flow_in_icfm, "m3/h", 60, 1, 0.028316846592 * 3600},
      {flow_in_lb_hr, "kg/h", 1000, 0, 453.59237},
      {flow_in_scfm, "Nm3/h", 1, 0,
       0.028316846592 * 60 * (14.7 * kpa_per_psi / 101.325) * 492 / 520},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.si_name);
    const SiFlowUnit* unit = si_flow_unit_of(Text(c.us_code));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, c.si_name);
    JobVariables pass;
    pass.flow_rate = c.flow_rate;
    pass.flow_rate_cfs = c.flow_rate_cfs;
    EXPECT_NEAR(si_flow_of(pass, *unit), c.si_flow, 1e-13 * c.si_flow);
  }
  EXPECT_EQ(si_flow_unit_of(Text("")), nullptr);
  EXPECT_EQ(si_flow_unit_of(Text("7")), nullptr);
}

}  // namespace
