// The economics of a line's size, each figure worked by hand from its formula.
#include "model/line_economics.h"

#include <gtest/gtest.h>

namespace {

TEST(LineEconomics, CapitalRecoveryFactorRepaysTheCostOverTheLife) {
  const struct {
    double rate;
    double years;
    double factor;
  } cases[] = {
      {0.08, 20, 0.101852},  // 0.08 * 4.660957 / 3.660957
      {0.10, 10, 0.162745},  // 0.1 * 2.593742 / 1.593742
      {0, 20, 0.05},         // no interest: 1/n
      {0.05, 1, 1.05},       // one year: the cost and its interest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_NEAR(capital_recovery_factor(c.rate, c.years), c.factor, 5e-7);
  }
}

// Where (1 + i)^n rounds to 1 or nearly, the factor keeps its digits: 1e-12 over 20 years is
// 0.050000000000525 to 50 digits (Python's decimal), 1e-20 is 1/n, and over 1e-300 years 8 % is
// i / (n ln(1 + i)) = 1.0394869770342163e300.
TEST(LineEconomics, CapitalRecoveryFactorOfATinyRateOrLife) {
  const struct {
    double rate;
    double years;
    double factor;
  } cases[] = {
      {1e-12, 20, 0.050000000000525},
      {1e-20, 20, 0.05},
      {0.08, 1e-300, 1.0394869770342163e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_NEAR(capital_recovery_factor(c.rate, c.years), c.factor, 1e-12 * c.factor);
  }
}

TEST(LineEconomics, PowerLawCostAndScreeningDiameter) {
  EXPECT_NEAR(power_law_cost_per_length(4, 1.2, 2), 9.189587, 1e-6);  // 4 * 2^1.2
  EXPECT_DOUBLE_EQ(power_law_cost_per_length(30, 1, 6), 180);
  // 3.9 * 1^0.45 * 62.4^0.13 = 3.9 * 1.711489
  EXPECT_NEAR(screening_optimum_diameter_in(1, 62.4), 6.674805, 1e-5);
  // 3.9 * 0.5^0.45 * 0.5^0.13 = 3.9 * 0.5^0.58
  EXPECT_NEAR(screening_optimum_diameter_in(0.5, 0.5), 2.608959, 1e-5);
}

TEST(LineEconomics, PumpingPowerIsAtTheMotorAndNeverBelowZero) {
  // 34.7 lb/s through 100 ft of head: 3470 ft lbf/s = 4704.688 W, over 0.75 * 0.95.
  EXPECT_NEAR(liquid_pumping_power_kw(34.7, 100, 0.75, 0.95), 6.603071, 1e-5);
  EXPECT_NEAR(liquid_pumping_power_kw(34.7, 100, 1, 1), 4.704688, 1e-5);
  EXPECT_EQ(liquid_pumping_power_kw(34.7, -30, 0.75, 0.95), 0);  // downhill
}

TEST(LineEconomics, GasPowerIsTheIsothermalCompressionThatRestoresTheLoss) {
  // 1 lb/s * 144 * 150 / 0.5 * ln(150 / 140) = 2980.492 ft lbf/s = 4041.005 W.
  EXPECT_NEAR(gas_compression_power_kw(1, 150, 0.5, 140, 1, 1), 4.041005, 1e-5);
  EXPECT_NEAR(gas_compression_power_kw(1, 150, 0.5, 140, 0.75, 0.95), 5.671585, 1e-5);
  EXPECT_EQ(gas_compression_power_kw(1, 150, 0.5, 151, 0.75, 0.95), 0);  // a gain downhill
}

TEST(LineEconomics, AnnualCostsAddCapitalAndEnergy) {
  const AnnualCosts costs = annual_costs({.cost_per_ft = 25,
                                          .straight_length_ft = 1000,
                                          .power_kw = 3,
                                          .hours_per_year = 8000,
                                          .energy_price_per_kwh = 0.1,
                                          .capital_recovery_factor = 0.1});
  EXPECT_DOUBLE_EQ(costs.installed, 25000);
  EXPECT_DOUBLE_EQ(costs.capital, 2500);
  EXPECT_DOUBLE_EQ(costs.energy, 2400);
  EXPECT_DOUBLE_EQ(costs.total, 4900);
}

}  // namespace
