// Sizing runs under SI: every SI size row is the SI batch row of its size, the sizes are DN with
// the NPS beside them in the table, and the limits in m/s and kPa per 100 m are the US limits
// converted by the exact factors of NIST SP 811.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "sizing/size_run.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/size_in_memory.h"

namespace {

SizeOptions si_options(SizeFormat format = SizeFormat::csv) {
  SizeOptions options;
  options.format = format;
  options.units = UnitSystem::si;
  return options;
}

// The columns a sizing row shares with a batch row, in their SI names.
const std::vector<std::string> shared_columns = {"pipeline",
                                                 "nominal_size_dn",
                                                 "schedule",
                                                 "inside_diameter_mm",
                                                 "velocity_m_s",
                                                 "outlet_velocity_m_s",
                                                 "reynolds_number",
                                                 "friction_factor",
                                                 "pressure_loss_kpa",
                                                 "pressure_loss_per_100_m_kpa",
                                                 "outlet_pressure_kpa",
                                                 "check",
                                                 "status",
                                                 "message"};

TEST(SiSize, EverySiSizeRowIsTheSiBatchRowOfItsSize) {
  const struct {
    const char* name;
    std::string header;
    std::string cells;
  } cases[] = {
      {"water in m3/h with fittings and a stated pressure",
       "pipeline,length_m,gate_valves,standard_elbows,fluid_type,pressure_kpa,flow,flow_units",
       "WATER,150,2,4,liquid,550,35,m3/h"},
      {"a gas in Nm3/h of a specific gravity",
       "pipeline,length_m,fluid_type,temperature_c,pressure_kpa,specific_gravity,flow,flow_units",
       "FUEL GAS,90,gas,25,700,0.65,800,Nm3/h"},
      {"saturated steam in kg/h", "pipeline,length_m,fluid_type,pressure_kpa,flow,flow_units",
       "STEAM,75,steam,1000,4000,kg/h"},
      {"an oil in L/s",
       "pipeline,length_m,fluid_type,viscosity,viscosity_units,density_kg_m3,flow,flow_units",
       "OIL,250,liquid,40,cP,870,9,L/s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchOutcome sized = run_size_on(c.header + "\n" + c.cells + "\n", si_options());
    EXPECT_EQ(sized.errors, "");
    const std::vector<OutputRow> rows = rows_of(sized.out);
    ASSERT_EQ(rows.size(), 26u) << "the sizes of schedule 40, 1/8 to 36 in: " << sized.out;
    std::string batch_csv = c.header + ",nominal_size_dn,schedule\n";
    for (const OutputRow& row : rows)
      batch_csv += c.cells + "," + row.at("nominal_size_dn") + "," + row.at("schedule") + "\n";
    const std::vector<OutputRow> batch_rows = rows_of(
        run_batch_on(batch_csv, BatchFormat::csv, BatchHeader::written, UnitSystem::si).out);
    ASSERT_EQ(batch_rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].at("nominal_size_dn"));
      for (const std::string& column : shared_columns)
        EXPECT_EQ(rows[i].at(column), batch_rows[i].at(column)) << column;
    }
    EXPECT_EQ(rows.front().at("nominal_size_dn"), "6");
    EXPECT_EQ(rows.back().at("nominal_size_dn"), "900");
  }
}

// The US twin of a limit marks the same smallest size: 100 GPM of water (22.712 m3/h of the
// program's gallons) at most 10 ft/s (3.048 m/s) and 2 psi per 100 ft (45.24 kPa per 100 m).
TEST(SiSize, AnSiRunMarksTheSizesItsUsTwinMarks) {
  SizeOptions us;
  us.max_velocity_fps = 10;
  us.max_loss_per_100_ft_psi = 2;
  SizeOptions si = si_options();
  si.max_velocity_fps = 10;
  si.max_loss_per_100_ft_psi = 2;
  const double m3_h = 100 / 7.481 / 60 * 0.028316846592 * 3600;
  const std::vector<OutputRow> us_rows =
      rows_of(run_size_on("length_ft,fluid_type,flow,flow_units\n1000,liquid,100,GPM\n", us).out);
  const std::vector<OutputRow> si_rows =
      rows_of(run_size_on("length_m,fluid_type,flow,flow_units\n304.8,liquid," +
                              std::to_string(m3_h) + ",m3/h\n",
                          si)
                  .out);
  ASSERT_EQ(si_rows.size(), us_rows.size());
  for (std::size_t i = 0; i < si_rows.size(); ++i) {
    EXPECT_EQ(si_rows[i].at("meets_limits"), us_rows[i].at("meets_limits"));
    EXPECT_EQ(si_rows[i].at("smallest_meeting"), us_rows[i].at("smallest_meeting"));
  }
  EXPECT_EQ(si_rows[10].at("smallest_meeting"), "yes") << "DN 80, NPS 3";
}

TEST(SiSize, TheTableShowsEachSizeAsItsDnWithItsNpsBeside) {
  SizeOptions options = si_options(SizeFormat::table);
  options.schedule = 10;
  const BatchOutcome run = run_size_on(
      "pipeline,length_m,fluid_type,flow,flow_units\nCOOLING WATER,300,liquid,680,m3/h\n", options);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1u + 2u + 30u) << run.out;
  EXPECT_EQ(lines[0], "Case 1: COOLING WATER, 680 m3/h");
  EXPECT_EQ(lines[1].substr(0, 40), "      Size  Sch     ID  Velocity  Outlet");
  EXPECT_NE(lines[1].find("Loss/100m"), std::string::npos);
  EXPECT_EQ(lines[2].substr(0, 40), "  DN (NPS)          mm       m/s       m");
  EXPECT_NE(lines[2].find("kPa"), std::string::npos);
  // 1/8 in schedule 10: 0.405 - 2 * 0.049 = 0.307 in inside, 7.8 mm; 14 in: 13.5 in, 342.9 mm.
  EXPECT_EQ(lines[3].substr(0, 22), " 6 (0.125)   10    7.8");
  EXPECT_EQ(lines[21].substr(0, 22), "  350 (14)   10  342.9");
  EXPECT_EQ(lines[32].substr(0, 10), "  900 (36)");
}

TEST(SiSize, RefusalsSpeakSi) {
  const std::vector<OutputRow> huge = rows_of(
      run_size_on("length_m,fluid_type,flow,flow_units\n300,liquid,1e103,m3/h\n", si_options())
          .out);
  ASSERT_EQ(huge.size(), 26u);
  EXPECT_EQ(huge.front().at("status"), "refused");
  EXPECT_EQ(huge.front().at("nominal_size_dn"), "6") << "the size tried, as its DN";
  const std::vector<OutputRow> liquid = rows_of(
      run_size_on("length_m,fluid_type,flow,flow_units\n300,liquid,50,Nm3/h\n", si_options()).out);
  ASSERT_EQ(liquid.size(), 1u);
  EXPECT_EQ(liquid[0].at("message"), "Nm3/h IS FOR A GAS OR STEAM");
}

}  // namespace
