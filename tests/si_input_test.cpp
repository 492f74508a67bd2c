// What a case file under SI may give: the column names of its own system, flow units by their SI
// names, the DN of the table's sizes; and its defaults and refusals, stated in SI.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "batch/batch_run.h"
#include "cases/column_help.h"
#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

BatchOutcome run_si(const std::string& csv) {
  return run_batch_on(csv, BatchFormat::csv, BatchHeader::written, UnitSystem::si);
}

std::string message_of(const BatchOutcome& run) {
  const std::vector<OutputRow> rows = rows_of(run.out);
  return rows.size() == 1 ? rows[0].at("message") : "no one row: " + run.out + run.errors;
}

TEST(SiInput, AColumnOfTheOtherSystemIsUnknownAndNamesItsCounterpart) {
  const BatchOutcome us_name = run_si("length_ft,flow\n100,1\n");
  EXPECT_EQ(us_name.status, exit_bad_input);
  EXPECT_TRUE(us_name.errors.starts_with(
      "cases.csv:1: length_ft is a US column; with --units si it is length_m\n"
      "the known columns are: project pipeline fluid nominal_size_dn schedule roughness_mm "
      "length_m "))
      << us_name.errors;
  const BatchOutcome si_name = run_batch_on("flow,density_kg_m3\n1,1000\n");
  EXPECT_EQ(si_name.status, exit_bad_input);
  EXPECT_TRUE(si_name.errors.starts_with(
      "cases.csv:1: density_kg_m3 is an SI column; with --units us it is density_lb_ft3\n"))
      << si_name.errors;
  EXPECT_TRUE(run_si("flow,colour\n1,red\n").errors.starts_with("cases.csv:1: unknown column"));
}

TEST(SiInput, FlowUnitsAreTheirSiNamesInAnyCaseAndNothingElse) {
  const std::string row = "nominal_size_dn,fluid_type,flow,flow_units\n50,liquid,10,";
  for (const char* accepted : {"m3/h", "M3/H", "l/s", "KG/H"}) {
    SCOPED_TRACE(accepted);
    EXPECT_EQ(message_of(run_si(row + accepted + "\n")), "");
  }
  for (const char* refused : {"GPM", "BPH", "lb/hr", "SCFM", "ICFM", "1", "2", "3", "4", "5"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(message_of(run_si(row + refused + "\n")),
              "flow_units MUST BE ONE OF m3/h L/s kg/h Nm3/h");
  }
  EXPECT_EQ(message_of(run_si(row + "Nm3/h\n")), "Nm3/h IS FOR A GAS OR STEAM");
}

TEST(SiInput, ANominalSizeIsADnOfTheTable) {
  const std::string header = "nominal_size_dn,schedule,fluid_type,flow,flow_units\n";
  EXPECT_EQ(message_of(run_si(header + "55,,liquid,10,m3/h\n")),
            "nominal_size_dn MUST BE ONE OF 6 8 10 15 20 25 32 40 50 65 80 90 100 125 150 200 250 "
            "300 350 400 450 500 550 600 650 700 750 800 850 900 950 1000 1050 1100 1150 1200");
  EXPECT_EQ(message_of(run_si(header + "750,,liquid,10,m3/h\n")),
            "NO SCHEDULE 40 FOR DN 750 PIPE: 5, 10, 20, 30, STD, XS, 5S, 10S");
  EXPECT_EQ(message_of(run_si(header + "750,xxs,liquid,10,m3/h\n")),
            "NO SCHEDULE XXS FOR DN 750 PIPE: 5, 10, 20, 30, STD, XS, 5S, 10S");
  EXPECT_EQ(
      message_of(run_si(header + "80,60,liquid,10,m3/h\n")),
      "NO SCHEDULE 60 FOR DN 80 PIPE: 5, 10, 30, 40, 80, 160, STD, XS, XXS, 5S, 10S, 40S, 80S");
}

// Each DN of the table's sizes looks up the pipe of its NPS, as ASME B36.10M pairs them.
TEST(SiInput, EachDnIsThePipeOfItsNps) {
  const struct {
    const char* dn;
    const char* nps;
  } sizes[] = {{"15", "0.5"}, {"20", "0.75"}, {"25", "1"},   {"32", "1.25"}, {"40", "1.5"},
               {"50", "2"},   {"65", "2.5"},  {"80", "3"},   {"100", "4"},   {"125", "5"},
               {"150", "6"},  {"200", "8"},   {"250", "10"}, {"300", "12"},  {"350", "14"},
               {"400", "16"}, {"450", "18"},  {"500", "20"}, {"600", "24"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.dn);
    const OutputRow si =
        rows_of(run_si(std::string("nominal_size_dn,fluid_type,flow,flow_units\n") + size.dn +
                       ",liquid,10,kg/h\n")
                    .out)
            .at(0);
    const OutputRow us = rows_of(run_batch_on(std::string("nominal_size_in,fluid_type,flow,flow_"
                                                          "units\n") +
                                              size.nps + ",liquid,10,lb/hr\n")
                                     .out)
                             .at(0);
    EXPECT_EQ(si.at("nominal_size_dn"), size.dn);
    EXPECT_EQ(si.at("k_row_size_dn"), size.dn);
    EXPECT_NEAR(std::stod(si.at("outside_diameter_mm")),
                std::stod(us.at("outside_diameter_in")) * 25.4, 1e-9);
  }
}

TEST(SiInput, RefusalsNameTheSiColumnAndItsBound) {
  const std::string header = "nominal_size_dn,fluid_type,flow,flow_units,";
  const struct {
    const char* column;
    const char* cell;
    const char* message;
  } cases[] = {
      {"temperature_c", "-273.34", "temperature_c MUST BE ABOVE -273.33"},
      {"length_m", "12A", "length_m IS NOT A NUMBER"},
      {"pressure_kpa", "0", "pressure_kpa MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT"},
      {"elevation_change_m", "x", "elevation_change_m IS NOT A NUMBER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(message_of(run_si(header + c.column + "\n50,liquid,10,m3/h," + c.cell + "\n")),
              c.message);
  }
  EXPECT_EQ(message_of(run_si(header + "temperature_c\n50,liquid,10,m3/h,-273.33\n")), "")
      << "-273.33 C is above the absolute zero of -460 F";
}

// Each "S (U)" of a default states the US default U and its SI value S, rounded as shown.
TEST(SiInput, TheHelpStatesTheUsDefaultsInSiWithTheUsValueBeside) {
  const std::string help = column_help_text(batch_column_help(UnitSystem::si));
  const struct {
    const char* stated;
    double si;
  } defaults[] = {
      {"15.56 °C (60 °F)", (60 - 32) / 1.8},
      {"101.35 kPa (14.7 psia)", 14.7 * 6.894757293168361},
      {"0.04572 mm (0.00015 ft)", 0.00015 * 304.8},
      {"304.8 m (1000 ft)", 1000 * 0.3048},
      {"999.07 kg/m3 (62.37 lb/ft3)", 62.37 * 16.018463373960138},
      {"density / 999.07, or 1", 62.37 * 16.018463373960138},
  };
  for (const auto& d : defaults) {
    SCOPED_TRACE(d.stated);
    EXPECT_NE(help.find(d.stated), std::string::npos) << help;
    const std::string stated = d.stated;
    const std::size_t digits = stated.find_first_of("0123456789");
    const std::string number =
        stated.substr(digits, stated.find_first_not_of("0123456789.", digits) - digits);
    const std::size_t point = number.find('.');
    const int decimals = point == std::string::npos ? 0 : int(number.size() - point - 1);
    EXPECT_NEAR(std::stod(number), d.si, 0.5 * std::pow(10, -decimals));
  }
}

// An empty cell is the same physical default as under US: the output holds it converted, to the
// 15 digits of its numbers.
TEST(SiInput, AnEmptyCellTakesTheUsDefaultConverted) {
  const OutputRow row =
      rows_of(run_si("nominal_size_dn,temperature_c,pressure_kpa,roughness_mm,length_m,fluid_type,"
                     "flow,flow_units\n50,,,,,liquid,10,m3/h\n")
                  .out)
          .at(0);
  const struct {
    const char* column;
    double si;
  } defaults[] = {
      {"temperature_c", (60 - 32) / 1.8},
      {"roughness_mm", 0.00015 * 304.8},
      {"total_equivalent_length_m", 1000 * 0.3048},
      {"density_kg_m3", 62.37 * 16.018463373960138},
  };
  for (const auto& d : defaults)
    EXPECT_NEAR(std::stod(row.at(d.column)), d.si, 5e-15 * d.si) << d.column;
  // The default pressure, 14.7 psia, is written empty, as a stated one would be read back; the
  // loss ratio shows the pass used it.
  EXPECT_EQ(row.at("pressure_kpa"), "");
  EXPECT_NEAR(std::stod(row.at("pressure_loss_kpa")) / std::stod(row.at("pressure_loss_ratio")),
              14.7 * 6.894757293168361, 1e-9);
}

}  // namespace
