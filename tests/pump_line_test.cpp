// Pumps on lines: the operating point put back into the pump and system curves, NPSH available
// at the suction worked out by hand, and each refusal with its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "support/batch_in_memory.h"
#include "support/batch_output.h"
#include "support/line_in_memory.h"

namespace {

double number(const OutputRow& row, const std::string& column) {
  return std::stod(row.at(column));
}

// Water at 60 F and 20 psia, 200 gpm, through 100 ft of 4 in and 200 ft of 3 in that climbs
// 30 ft; the pump's cells on the first segment, the line's destination after them.
std::string pump_line(const std::string& curve, const std::string& destination = "40",
                      const std::string& more_header = "", const std::string& more = "") {
  return "line,nominal_size_in,length_ft,elevation_change_ft,fluid_type,temperature_f,"
         "pressure_psia,flow,flow_units,pump_curve,destination_pressure_psia" +
         more_header + "\nP,4,100,0,liquid,60,20,200,gpm," + curve + "," + destination + more +
         "\nP,3,200,30,,,,,,," + std::string(std::count(more.begin(), more.end(), ','), ',') + "\n";
}

LineOptions operating_point(UnitSystem units = UnitSystem::us) {
  LineOptions options;
  options.friction = FrictionMethod::colebrook;
  options.operating_point = true;
  options.units = units;
  return options;
}

// At the operating flow Q the pump's head, 100 (4/3 - (1/3) (Q/200)^2) ft from its design
// point, is the system's: the lift, the pressure the line gains, (40 - 20) 144 / rho, and the
// segments' friction heads.
TEST(PumpLine, TheOperatingPointIsWherePumpAndSystemHeadsAgree) {
  const BatchOutcome run = run_line_on(pump_line("200:100"), operating_point());
  ASSERT_EQ(run.status, 0) << run.out << run.errors;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 3u);
  const double flow = number(rows[2], "operating_flow");
  EXPECT_EQ(number(rows[0], "flow"), flow);
  const double pump_head = 100 * (4.0 / 3 - (flow / 200) * (flow / 200) / 3);
  EXPECT_NEAR(number(rows[0], "pump_head_ft"), pump_head, 1e-12 * pump_head);
  EXPECT_NEAR(number(rows[2], "pump_head_ft"), pump_head, 1e-12 * pump_head);
  const double rho = number(rows[0], "segment_density_lb_ft3");
  const double system_head = 30 + (40 - 20) * 144 / rho + number(rows[0], "friction_head_ft") +
                             number(rows[1], "friction_head_ft");
  EXPECT_NEAR(pump_head, system_head, 1e-8 * pump_head);
  EXPECT_GE(number(rows[2], "outlet_pressure_psia"), 40);
}

TEST(PumpLine, EachCurveFormFindsItsOperatingPoint) {
  for (const char* curve :
       {"0:140;250:110;400:40", "0:140;400:40", "0:140;100:135;250:110;400:40"}) {
    SCOPED_TRACE(curve);
    const BatchOutcome run = run_line_on(pump_line(curve), operating_point());
    ASSERT_EQ(run.status, 0) << run.out << run.errors;
    const std::vector<OutputRow> rows = rows_of(run.out);
    const double rho = number(rows[0], "segment_density_lb_ft3");
    const double system_head = 30 + (40 - 20) * 144 / rho + number(rows[0], "friction_head_ft") +
                               number(rows[1], "friction_head_ft");
    EXPECT_NEAR(number(rows[0], "pump_head_ft"), system_head, 1e-8 * system_head);
  }
}

// The pump at the line's inlet of 20 psia: NPSHa = (20 - Pv) 144 / rho + V^2 / (2 32.174), Pv
// of 60 F water from python3-iapws (0.25638962428727524 psia), rho and V the segment's.
TEST(PumpLine, NpshAvailableOfColdWaterAtTheSuction) {
  const BatchOutcome run = run_line_on(
      pump_line("200:100", "", ",vapour_pressure_psia,npsh_required_ft", ",water,20"), {});
  ASSERT_EQ(run.status, 0) << run.out << run.errors;
  const std::vector<OutputRow> rows = rows_of(run.out);
  const double rho = number(rows[0], "segment_density_lb_ft3");
  const double v = number(rows[0], "velocity_fps");
  const double pv = 0.25638962428727524;
  const double npsha = (20 - pv) * 144 / rho + v * v / (2 * 32.174);
  EXPECT_NEAR(number(rows[0], "vapour_pressure_psia"), pv, 1e-9 * pv);
  EXPECT_NEAR(number(rows[0], "npsh_available_ft"), npsha, 1e-9 * npsha);
  EXPECT_NEAR(number(rows[0], "npsh_margin_ratio"), npsha / 20, 1e-9);
  // At the row's flow the pump gives its design head; the segment starts 100 ft higher in head.
  EXPECT_EQ(number(rows[0], "pump_head_ft"), 100);
  EXPECT_NEAR(number(rows[0], "outlet_pressure_psia"),
              20 + 100 * rho / 144 - number(rows[0], "pressure_loss_psi"), 1e-9);
  EXPECT_EQ(rows[1].at("npsh_available_ft"), "");
}

std::string digits(double value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Either side of NPSHa = NPSHr and of NPSHa = 1.1 NPSHr, NPSHa worked out by hand as above.
TEST(PumpLine, TheNpshChecksAtTheirLimits) {
  const auto check_at = [](const std::string& required) {
    const BatchOutcome run = run_line_on(
        pump_line("200:100", "", ",vapour_pressure_psia,npsh_required_ft", ",water," + required),
        {});
    return rows_of(run.out)[0];
  };
  const OutputRow plain = check_at("1");
  const double rho = number(plain, "segment_density_lb_ft3");
  const double v = number(plain, "velocity_fps");
  const double npsha = (20 - 0.25638962428727524) * 144 / rho + v * v / (2 * 32.174);
  const std::string caution = "CAUTION: NPSH MARGIN ";
  EXPECT_EQ(check_at(digits(npsha / 1.1 * (1 - 1e-9))).at("check"), "");
  EXPECT_EQ(check_at(digits(npsha / 1.1 * (1 + 1e-9))).at("check").substr(0, caution.size()),
            caution);
  EXPECT_EQ(check_at(digits(npsha * (1 - 1e-9))).at("check").substr(0, caution.size()), caution);
  const OutputRow warned = check_at("50");
  EXPECT_EQ(warned.at("check"), "WARNING: NPSH AVAILABLE 46.0 FT IS BELOW THE 50 FT REQUIRED");
  EXPECT_EQ(warned.at("status"), "warning");
  EXPECT_EQ(check_at(digits(npsha * (1 + 1e-9))).at("check").substr(0, 8), "WARNING:");
}

TEST(PumpLine, NoVapourPressureLeavesNpshEmpty) {
  const BatchOutcome run = run_line_on(pump_line("200:100", ""), {});
  ASSERT_EQ(run.status, 0) << run.out << run.errors;
  EXPECT_EQ(rows_of(run.out)[0].at("npsh_available_ft"), "");
}

struct RefusalCase {
  const char* name;
  std::string csv;
  LineOptions options;
  std::string message;  // of the line's total row
};

// The pumped line of water at a temperature, its vapour pressure water's.
std::string water_at(const std::string& temperature_f) {
  std::string line = pump_line("200:100", "40", ",vapour_pressure_psia", ",water");
  return line.replace(line.find(",liquid,60,"), 11, ",liquid," + temperature_f + ",");
}

LineOptions si_options() {
  LineOptions options;
  options.units = UnitSystem::si;
  return options;
}

TEST(PumpLine, EachRefusalSaysWhy) {
  // Of 60 F water (62.37 lb/ft3) the line needs 30 + (100 - 20) 144 / 62.37 = 214.7 ft at no
  // flow; a shutoff head of 4/3 of 100 ft is below it.
  const std::string gas =
      "line,nominal_size_in,length_ft,fluid_type,pressure_psia,specific_gravity,flow,flow_units,"
      "pump_curve\nG,4,100,gas,100,0.6,1000,scfm,200:100\n";
  const RefusalCase cases[] = {
      {"first flow not 0",
       pump_line("10:100;200:50"),
       {},
       "pump_curve OF SEGMENT 1 MUST START AT FLOW 0"},
      {"head not falling",
       pump_line("0:100;100:100"),
       {},
       "pump_curve OF SEGMENT 1 MUST FALL IN HEAD FROM POINT TO POINT"},
      {"no points",
       pump_line("100-50"),
       {},
       "pump_curve OF SEGMENT 1 IS NOT POINTS FLOW:HEAD;FLOW:HEAD;..."},
      {"a curve beyond the doubles",
       pump_line("0:100;1000:99;1000.0001:50"),
       {},
       "pump_curve OF SEGMENT 1 IS OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT"},
      {"a gas", gas, {}, "SEGMENT 1: A PUMP NEEDS A LIQUID"},
      {"beyond the curve", pump_line("0:100;150:20"), {}, "FLOW 200 IS BEYOND THE PUMP CURVE"},
      {"cannot reach", pump_line("200:100", "100"), operating_point(),
       "THE PUMP CANNOT REACH 100 PSIA: SHUTOFF HEAD 133.3 FT IS BELOW THE 214.7 FT THE LINE "
       "NEEDS AT NO FLOW"},
      {"no crossing", pump_line("0:140;50:135", "25"), operating_point(),
       "NO OPERATING POINT WITHIN THE PUMP CURVE"},
      {"no destination", pump_line("200:100", ""), operating_point(),
       "--operating-point NEEDS destination_pressure_psia ON SEGMENT 1"},
      // IF97's saturation line runs from 32 F (273.15 K) to the critical point, 705.1 F.
      {"water above its critical point",
       water_at("720"),
       {},
       "vapour_pressure_psia OF SEGMENT 1 IS water, WHICH HAS NO VAPOUR PRESSURE AT 720 F"},
      {"water below freezing",
       water_at("20"),
       {},
       "vapour_pressure_psia OF SEGMENT 1 IS water, WHICH HAS NO VAPOUR PRESSURE AT 20 F"},
      {"water above its critical point, in SI",
       "line,nominal_size_dn,length_m,fluid_type,temperature_c,pressure_kpa,flow,flow_units,"
       "pump_curve,vapour_pressure_kpa\nP,100,30,liquid,400,140,45,m3/h,45:30,water\n",
       si_options(),
       "vapour_pressure_kpa OF SEGMENT 1 IS water, WHICH HAS NO VAPOUR PRESSURE AT 400 C"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchOutcome run = run_line_on(c.csv, c.options);
    EXPECT_NE(run.status, 0);
    const std::vector<OutputRow> rows = rows_of(run.out);
    ASSERT_FALSE(rows.empty()) << run.errors;
    EXPECT_EQ(rows.front().at("message"), c.message);
  }
}

// Under SI the curve is in m3/h and m: at its design flow the pump gives its design head. 15 C
// water's vapour pressure is python3-iapws's 1.7057448743923738 kPa.
TEST(PumpLine, SiColumnsAreInMetresAndKilopascals) {
  const std::string csv =
      "line,nominal_size_dn,length_m,elevation_change_m,fluid_type,temperature_c,pressure_kpa,"
      "flow,flow_units,pump_curve,npsh_required_m,vapour_pressure_kpa\n"
      "P,100,30,0,liquid,15,150,45,m3/h,45:30,3,water\n";
  LineOptions options;
  options.units = UnitSystem::si;
  const BatchOutcome run = run_line_on(csv, options);
  ASSERT_EQ(run.status, 0) << run.out << run.errors;
  const OutputRow row = rows_of(run.out)[0];
  EXPECT_NEAR(number(row, "pump_head_m"), 30, 1e-12);
  EXPECT_NEAR(number(row, "vapour_pressure_kpa"), 1.7057448743923738, 1e-6);
  const double rho = number(row, "segment_density_kg_m3");
  const double v = number(row, "velocity_m_s");
  // NPSHa = (P - Pv) / (rho g) + V^2 / (2 g), g = 9.80665 m/s2; the program's g is 32.174
  // ft/s2, 9.8066352 m/s2, so the two agree to 2e-7.
  const double npsha = (150 - 1.7057448743923738) * 1000 / (rho * 9.80665) + v * v / (2 * 9.80665);
  EXPECT_NEAR(number(row, "npsh_available_m"), npsha, 1e-6 * npsha);
  EXPECT_NEAR(number(row, "npsh_margin_ratio"), number(row, "npsh_available_m") / 3, 1e-9);
}

TEST(PumpLine, BatchLeavesThePumpColumnsToLine) {
  const BatchOutcome run = run_batch_on(
      "nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units,pump_curve\n"
      "4,100,liquid,20,200,gpm,200:100\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("column \"pump_curve\" is a pump's; kalvor line computes it"),
            std::string::npos)
      << run.errors;
}

// The line's table gives a pumped line the pump's columns and its operating flow, within 80
// columns.
TEST(PumpLine, ThePumpedLinesTableFitsEightyColumns) {
  LineOptions options;
  options.format = LineFormat::table;
  options.operating_point = true;
  const BatchOutcome run = run_line_on(
      pump_line("200:100", "40", ",npsh_required_ft,vapour_pressure_psia", ",12,water"), options);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_TRUE(lines[0].starts_with("Line P   Operating flow: ")) << lines[0];
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  for (const char* heading : {" head ", " NPSHa ", " margin "})
    EXPECT_NE(lines[1].find(heading), std::string::npos) << heading;
  EXPECT_NE(lines[3].find("  3.8"), std::string::npos) << "a margin of 46 ft over 12: " << lines[3];
}

}  // namespace
