// Batch runs: rows of cases in, one output row each, exit statuses, and every rule of bad input.
#include "batch/batch_run.h"

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "support/batch_in_memory.h"
#include "support/batch_output.h"

namespace {

double number(const OutputRow& row, const std::string& column) {
  return std::stod(row.at(column));
}

// 100 GPM of water through 1000 ft of 2-inch schedule 40 steel pipe, the columns before the
// cell under test.
const std::string water_columns = "nominal_size_in,length_ft,fluid_type,flow,flow_units";
const std::string water_cells = "2,1000,1,100,1";

TEST(BatchRun, WaterRowGetsTheDefaultsTheTableDimensionsAndTheResults) {
  const BatchOutcome run = run_batch_on(water_columns + "\n" + water_cells + "\n");
  EXPECT_EQ(run.status, exit_all_computed);
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 1u);
  const OutputRow& row = rows[0];
  const struct {
    const char* column;
    const char* value;
  } written[] = {
      {"schedule", "40"},
      {"roughness_ft", "0.00015"},
      {"outside_diameter_in", "2.375"},
      {"wall_in", "0.154"},
      {"inside_diameter_in", "2.067"},
      {"temperature_f", "60"},
      {"pressure_psia", ""},  // the default, which written would be read back as stated
      {"viscosity", "1"},
      {"viscosity_units", "cSt"},
      {"specific_gravity", "1"},
      {"density_lb_ft3", "62.37"},
      {"fluid_type", "liquid"},
      {"flow_units", "GPM"},
      {"k_row_size_in", "2"},
      {"flow_regime", "turbulent"},
      {"compressibility", ""},
      {"velocity_check", "ok"},
      {"erosional_velocity_fps", ""},  // a liquid is judged by its own limit
      {"outlet_pressure_psia", ""},
      {"pump_efficiency", ""},
      {"brake_horsepower", ""},
      {"status", "ok"},
      {"message", ""},
      {"total_equivalent_length_ft", "1000"},
      {"fittings_equivalent_length_ft", "0"},
  };
  for (const auto& w : written) EXPECT_EQ(row.at(w.column), w.value) << w.column;
  EXPECT_NEAR(number(row, "velocity_fps"), 9.560505, 5e-7);
  EXPECT_NEAR(number(row, "reynolds_number"), 152992.6, 0.05);
  EXPECT_DOUBLE_EQ(number(row, "friction_factor"), 0.02078125);
  EXPECT_NEAR(number(row, "friction_head_ft"), 171.3717, 5e-5);
  EXPECT_NEAR(number(row, "friction_head_per_100_ft"), 17.13717, 5e-6);
  EXPECT_NEAR(number(row, "pressure_loss_psi"), 74.2254, 5e-5);
  EXPECT_NEAR(number(row, "hydraulic_horsepower"), 4.32953, 5e-6);
}

TEST(BatchRun, ElevationAndPumpEfficiencyGiveThePumpDuty) {
  const BatchOutcome run = run_batch_on(water_columns + ",elevation_change_ft,pump_efficiency\n" +
                                        water_cells + ",50,0.5\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  const OutputRow row = rows_of(run.out).at(0);
  EXPECT_EQ(row.at("static_head_ft"), "50");
  EXPECT_NEAR(number(row, "total_head_ft"), 171.3717 + 50, 5e-5);
  // 74.2254 psi + 62.37 lb/ft3 * 50 ft / 144 in2/ft2.
  EXPECT_NEAR(number(row, "total_pressure_change_psi"), 95.88165, 5e-5);
  // 221.3717 ft * 833.712 lb/min / 33000 ft lbf/min per hp, and that over 0.5.
  EXPECT_NEAR(number(row, "total_hydraulic_horsepower"), 5.592732, 5e-6);
  EXPECT_NEAR(number(row, "brake_horsepower"), 11.185464, 1e-5);
}

TEST(BatchRun, NumbersAreReadInEveryDecimalForm) {
  const struct {
    const char* cell;
    const char* used;  // the double the cell spells, to 15 significant digits
  } cases[] = {
      {"-.5", "-0.5"},
      {"1.", "1"},
      {"-0", "0"},
      {"0.1", "0.1"},
      {"000000000000012.5", "12.5"},
      {"123456789012345", "123456789012345"},
      {"12345678901234567890", "12345678901234600000"},
      {"2.5e-3", "0.0025"},
  };
  for (const auto& c : cases) {
    const BatchOutcome run =
        run_batch_on(water_columns + ",elevation_change_ft\n" + water_cells + "," + c.cell + "\n");
    ASSERT_EQ(run.status, exit_all_computed) << c.cell << run.out;
    EXPECT_EQ(rows_of(run.out).at(0).at("elevation_change_ft"), c.used) << c.cell;
  }
}

TEST(BatchRun, ManualPipeTakesItsDimensionsAndNoTableDefaults) {
  const BatchOutcome run = run_batch_on(
      "outside_diameter_in,inside_diameter_in,length_ft,fluid_type,flow,flow_units\n"
      "4.5,4.0,100,liquid,100,gpm\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  const OutputRow row = rows_of(run.out).at(0);
  EXPECT_EQ(row.at("wall_in"), "0.25");
  EXPECT_EQ(row.at("roughness_ft"), "0") << "a smooth pipe, as on the manual path";
  EXPECT_EQ(row.at("schedule"), "40");
  EXPECT_EQ(row.at("nominal_size_in"), "4") << "4.5 in rounded, halves to even";
  EXPECT_EQ(row.at("k_row_size_in"), "4") << "nearest schedule 40 bore: 4.026 in";
}

// Nothing carries over from the row before: after a gas in a manual pipe, the water row comes
// out as it does alone.
TEST(BatchRun, ARowComesOutAsItDoesAlone) {
  const std::string header = "project,outside_diameter_in,inside_diameter_in,pressure_psia," +
                             std::string("density_lb_ft3,") + water_columns + "\n";
  const std::string gas = "GAS,4.5,4.0,60,0.3,,100,2,700,4\n";
  const std::string water = ",,,,," + water_cells + "\n";
  const BatchOutcome alone = run_batch_on(header + water);
  const BatchOutcome after_gas = run_batch_on(header + gas + water);
  ASSERT_EQ(after_gas.status, exit_all_computed) << after_gas.out;
  const std::vector<OutputRow> rows = rows_of(after_gas.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], rows_of(alone.out).at(0));
}

TEST(BatchRun, TextsAreCapitalisedAndUnitNamesTakenInAnyCase) {
  const BatchOutcome run = run_batch_on(
      "project,fluid,nominal_size_in,fluid_type,viscosity,viscosity_units,flow,flow_units\n"
      "line 7a,öl,2,LIQUID,100,ssu,3600,LB/HR\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  const OutputRow row = rows_of(run.out).at(0);
  EXPECT_EQ(row.at("project"), "LINE 7A");
  EXPECT_EQ(row.at("fluid"), "ÖL");
  EXPECT_EQ(row.at("viscosity_units"), "SSU");
  EXPECT_EQ(row.at("flow_units"), "lb/hr");
  // 0.22 * 100 - 147.7 / 100 cSt; 3600 lb/hr of water is 1/62.37 ft3/s.
  EXPECT_EQ(number(row, "kinematic_viscosity_cst"), 20.523);
  EXPECT_EQ(number(row, "flow_cfs"), 1 / 62.37);
}

TEST(BatchRun, JsonLinesHaveNumbersStringsAndNull) {
  const BatchOutcome run = run_batch_on(
      water_columns + ",project\n" + water_cells + ",\"A, \"\"B\"\"\"\n", BatchFormat::jsonl);
  ASSERT_EQ(run.status, exit_all_computed);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1u) << "no header";
  const std::string& line = lines[0];
  EXPECT_TRUE(line.starts_with("{\"project\":\"A, \\\"B\\\"\",\"pipeline\":null,")) << line;
  EXPECT_NE(line.find(",\"schedule\":40,"), std::string::npos) << line;
  EXPECT_NE(line.find(",\"flow_units\":\"GPM\","), std::string::npos) << line;
  EXPECT_TRUE(line.ends_with(",\"status\":\"ok\",\"message\":null}")) << line;
}

// A cell the row cannot use refuses that row by its column's name; the other rows are computed.
TEST(BatchRun, UnusableCellsRefuseTheirRowByName) {
  const struct {
    const char* column;
    const char* cell;
    const char* message;
  } cases[] = {
      {"other_k", "12A", "other_k IS NOT A NUMBER"},
      {"temperature_f", "1e999", "temperature_f IS OUT OF THE RANGE OF NUMBERS"},
      {"pressure_psia", "nan", "pressure_psia IS NOT A NUMBER"},
      {"density_lb_ft3", "inf", "density_lb_ft3 IS NOT A NUMBER"},
      {"elevation_change_ft", "1.2.3", "elevation_change_ft IS NOT A NUMBER"},
      {"elevation_change_ft", "-", "elevation_change_ft IS NOT A NUMBER"},
      {"project", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "project IS LONGER THAN 25 CHARACTERS"},
      {"pipeline", "tab\there", "pipeline HAS A CHARACTER THE SCREEN CANNOT SHOW"},
      {"gate_valves", "1.5", "gate_valves IS NOT A WHOLE NUMBER FROM 0 TO 32767"},
      {"globe_valves", "-1", "globe_valves IS NOT A WHOLE NUMBER FROM 0 TO 32767"},
      {"other_fittings", "32768", "other_fittings IS NOT A WHOLE NUMBER FROM 0 TO 32767"},
      {"schedule", "4O",
       "schedule IS NOT A WHOLE NUMBER FROM 0 TO 32767 NOR ONE OF STD XS XXS 5S 10S 40S 80S"},
      {"viscosity_units", "4", "viscosity_units MUST BE ONE OF 1 2 3 cP cSt SSU"},
      {"pump_efficiency", "1.5", "pump_efficiency MUST BE ABOVE 0 AND AT MOST 1"},
      {"pump_efficiency", "0", "pump_efficiency MUST BE ABOVE 0 AND AT MOST 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    // An empty cell in the first row, the cell under test in the second.
    const BatchOutcome run = run_batch_on(std::string(c.column) + "," + water_columns + "\n," +
                                          water_cells + "\n" + c.cell + "," + water_cells + "\n");
    EXPECT_EQ(run.status, exit_some_refused);
    const std::vector<OutputRow> rows = rows_of(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    EXPECT_EQ(rows[0].at("status"), "ok");
    EXPECT_EQ(rows[1].at("status"), "refused");
    EXPECT_EQ(rows[1].at("message"), c.message);
    EXPECT_EQ(rows[1].at("velocity_fps"), "") << "a refused row has no results";
  }
}

// Whether the text is UTF-8, checked apart from the program's decoder: each character's bits
// gathered from its lead's length, then its value checked against the least that length holds,
// the surrogates and U+10FFFF.
bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80       ? 1
                               : lead >> 5 == 6  ? 2
                               : lead >> 4 == 14 ? 3
                               : lead >> 3 == 30 ? 4
                                                 : 0;
    if (length == 0 || i + length > text.size()) return false;
    std::uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte >> 6 != 2) return false;
      value = value << 6 | (byte & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

// A refused row echoes its cells as given, except that bytes that are not UTF-8 come back as
// U+FFFD, one for each longest start of a character: every line written is UTF-8, and every JSON
// line's strings are valid JSON strings.
TEST(BatchRun, ARefusedRowEchoesItsCellsAsUtf8) {
  const struct {
    const char* column;
    const char* cell;
    const char* echo;
  } cases[] = {
      {"project", "\xC1\x81", "\uFFFD\uFFFD"},  // an overlong "A"
      {"project", "\xE0\x80\x80", "\uFFFD\uFFFD\uFFFD"},
      {"pipeline", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"pipeline", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"fluid", "OIL \xE2\x82", "OIL \uFFFD"},  // cut short by the end
      {"fluid", "\xE2\x82 OIL", "\uFFFD OIL"},
      {"fluid", "\xF0\x9F\x98\x80", "\U0001F600"},  // UTF-8, but not on the screen
      {"flow", "1\xFF", "1\uFFFD"},
      {"pipeline", "BELL\a ESC\x1b[2J", "BELL\uFFFD ESC\uFFFD[2J"},  // control characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const std::string csv = std::string(c.column) + ",nominal_size_in\n" + c.cell + ",2\n";
    const BatchOutcome as_csv = run_batch_on(csv);
    EXPECT_EQ(as_csv.status, exit_some_refused);
    EXPECT_TRUE(is_utf8(as_csv.out));
    const OutputRow row = rows_of(as_csv.out).at(0);
    EXPECT_EQ(row.at("status"), "refused");
    EXPECT_EQ(row.at(c.column), c.echo);
    const BatchOutcome as_json = run_batch_on(csv, BatchFormat::jsonl);
    EXPECT_TRUE(is_utf8(as_json.out));
    // A number column's cell that is not a number is null in JSON; its message says why.
    std::string value = "null";
    if (std::string_view(c.column) != "flow")
      value = std::string(1, '"').append(c.echo).append(1, '"');
    const std::string pair =
        std::string("\"").append(c.column).append("\":").append(value).append(",");
    EXPECT_NE(as_json.out.find(pair), std::string::npos) << as_json.out;
  }
}

// In JSON Lines every number column is a number or null, in a refused row too.
TEST(BatchRun, ARefusedJsonRowKeepsItsNumbersNumbers) {
  const BatchOutcome run =
      run_batch_on("nominal_size_in,length_ft,flow,pipeline\n2, 1e3 ,x,A\n", BatchFormat::jsonl);
  EXPECT_NE(run.out.find("\"nominal_size_in\":2,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"length_ft\":1000,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"flow\":null,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"schedule\":null,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"pipeline\":\"A\","), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"message\":\"flow IS NOT A NUMBER\""), std::string::npos) << run.out;
}

// A cell longer than any the program keeps refuses its row alone: the rows after it are still
// computed. A number may have more digits than its screen field shows.
TEST(BatchRun, ATooLongCellRefusesItsRowAloneAndNumbersMayBeWiderThanTheirFields) {
  const std::string too_long(300, 'A');
  const BatchOutcome run =
      run_batch_on("pipeline,roughness_ft," + water_columns + "\n" + too_long + ",," + water_cells +
                   "\n" + "B,0.0001500," + water_cells + "\n");
  EXPECT_EQ(run.status, exit_some_refused) << run.errors;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("message"), "pipeline IS LONGER THAN 25 CHARACTERS");
  EXPECT_EQ(rows[1].at("status"), "ok");
  EXPECT_EQ(rows[1].at("roughness_ft"), "0.00015");
  const BatchOutcome number = run_batch_on("other_k," + water_columns + "\n" +
                                           std::string(300, '1') + "," + water_cells + "\n");
  EXPECT_EQ(rows_of(number.out).at(0).at("message"), "other_k IS LONGER THAN 255 CHARACTERS");
  // Blanks count: a cut cell's first digits are never taken for its number.
  for (const std::size_t blanks : {250, 300}) {
    const BatchOutcome spaced =
        run_batch_on("fluid_type,nominal_size_in,flow,flow_units,length_ft\n1,2,100,GPM," +
                     std::string(blanks, ' ') + "1000000\n");
    EXPECT_EQ(spaced.status, exit_some_refused) << blanks;
    EXPECT_EQ(rows_of(spaced.out).at(0).at("message"), "length_ft IS LONGER THAN 255 CHARACTERS");
  }
}

// Every input column, each given a value no other column has, reads back under its own name: a
// column bound to another column's job variable would show the other's value. The first row is a
// table pipe and a liquid given by its specific gravity, the second a manual pipe whose three
// dimensions agree (4 + 2 x 0.25 = 4.5 in) and a liquid given by its density.
TEST(BatchRun, EveryInputColumnReadsBackUnderItsOwnName) {
  const struct {
    const char* column;
    const char* table_pipe;
    const char* manual_pipe;
  } cells[] = {
      {"project", "PROJECT A", ""},
      {"pipeline", "LINE B", ""},
      {"fluid", "WATER C", ""},
      {"nominal_size_in", "3", ""},
      {"schedule", "80", ""},
      {"roughness_ft", "0.0002", ""},
      {"length_ft", "123", ""},
      {"gate_valves", "41", ""},
      {"globe_valves", "42", ""},
      {"angle_valves", "43", ""},
      {"ball_valves", "44", ""},
      {"butterfly_valves", "45", ""},
      {"plug_valves", "46", ""},
      {"swing_check_valves", "47", ""},
      {"standard_elbows", "48", ""},
      {"long_radius_elbows", "49", ""},
      {"tee_thru_flow", "50", ""},
      {"tee_branch_flow", "51", ""},
      {"close_return_bends", "52", ""},
      {"flush_entrances", "53", ""},
      {"other_fittings", "54", ""},
      {"other_k", "0.7", ""},
      {"elbows_45", "55", ""},
      {"pipe_exits", "56", ""},
      {"control_valve_cv", "", "120"},
      {"outside_diameter_in", "", "4.5"},
      {"inside_diameter_in", "", "4"},
      {"wall_in", "", "0.25"},
      {"fluid_type", "liquid", "liquid"},
      {"temperature_f", "70", ""},
      {"pressure_psia", "30", ""},
      {"viscosity", "2", ""},
      {"viscosity_units", "cSt", ""},
      {"specific_gravity", "0.9", ""},
      {"density_lb_ft3", "", "55.5"},
      {"compressibility_factor", "0.9", ""},
      {"flow", "3000", "3000"},
      {"flow_units", "lb/hr", "lb/hr"},
      {"elevation_change_ft", "12", ""},
      {"pump_efficiency", "0.6", ""},
      {"friction_method", "colebrook", ""},
      {"fittings_method", "2k", "3k"},
  };
  std::string header = cells[0].column;
  std::string table_pipe = cells[0].table_pipe;
  std::string manual_pipe = cells[0].manual_pipe;
  for (const auto& c : std::span(cells).subspan(1)) {
    header.append(",").append(c.column);
    table_pipe.append(",").append(c.table_pipe);
    manual_pipe.append(",").append(c.manual_pipe);
  }
  const BatchOutcome run = run_batch_on(header + "\n" + table_pipe + "\n" + manual_pipe + "\n");
  ASSERT_EQ(run.status, exit_all_computed) << run.out;
  EXPECT_TRUE(lines_of(run.out).at(0).starts_with(header + ",kinematic_viscosity_cst,"))
      << "the input columns first, in the order of the screens";
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& c : cells) {
    if (*c.table_pipe != '\0') {
      EXPECT_EQ(rows[0].at(c.column), c.table_pipe) << c.column;
    }
    if (*c.manual_pipe != '\0') {
      EXPECT_EQ(rows[1].at(c.column), c.manual_pipe) << c.column;
    }
  }
}

TEST(BatchRun, EveryCountUpTo32767AndEitherFormOfAChoiceIsTaken) {
  const BatchOutcome run =
      run_batch_on("gate_valves,viscosity_units,pump_efficiency," + water_columns + "\n" +
                   "32767,2,1," + water_cells + "\n" + "0, cst ,0.75," + water_cells + "\n");
  EXPECT_EQ(run.status, exit_all_computed) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("gate_valves"), "32767");
  EXPECT_EQ(rows[1].at("viscosity_units"), "cSt");
}

// The standard tables give a pipe by its size from 1/8 to 48 in and its schedule by number or
// name, in any case; the name reads back as the standards spell it. Dimensions of ASME B36.10M
// and B36.19M: 36 in schedule 40 has a 0.750 in wall, 3 in STD is 3.500 x 0.216 in, 1/8 in 10S
// 0.405 x 0.049 in and 48 in XS a 0.500 in wall. Beyond the K tables' rows the K values are for
// the pipe's own size.
TEST(BatchRun, TheStandardTablesGiveEveryPipeByItsSizeAndSchedule) {
  const struct {
    const char* size;
    const char* schedule;
    const char* read_back;
    double inside_in;
    const char* k_row_size;
  } cases[] = {
      {"36", "", "40", 34.5, "36"},
      {"3", "std", "STD", 3.068, "3"},
      {"0.125", "10s", "10S", 0.307, "0.125"},
      {"48", "XS", "XS", 47, "48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size + std::string(" ") + c.schedule);
    const BatchOutcome run =
        run_batch_on("schedule,nominal_size_in,length_ft,fluid_type,flow,flow_units\n" +
                     std::string(c.schedule) + "," + c.size + ",1000,1,100,1\n");
    EXPECT_EQ(run.status, exit_all_computed) << run.out;
    const std::vector<OutputRow> rows = rows_of(run.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("schedule"), c.read_back);
    EXPECT_NEAR(std::stod(rows[0].at("inside_diameter_in")), c.inside_in, 1e-12);
    EXPECT_EQ(rows[0].at("k_row_size_in"), c.k_row_size);
  }
}

// A method's cell wins over the run's method, in any case; an empty one takes the run's.
TEST(BatchRun, AMethodCellWinsOverTheRunsMethods) {
  const BatchOutcome run =
      run_batch_on("friction_method,fittings_method," + water_columns + "\n" + "COLEBROOK,3K," +
                       water_cells + "\n" + ",," + water_cells + "\n",
                   BatchFormat::csv, BatchHeader::written, UnitSystem::us,
                   {FrictionMethod::colebrook, FittingsMethod::two_k});
  EXPECT_EQ(run.status, exit_all_computed) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("friction_method"), "colebrook");
  EXPECT_EQ(rows[0].at("fittings_method"), "3k");
  EXPECT_EQ(rows[1].at("friction_method"), "colebrook");
  EXPECT_EQ(rows[1].at("fittings_method"), "2k");
}

// A method no option names is refused with the words it may be.
TEST(BatchRun, AnUnknownMethodIsRefusedWithItsWords) {
  const BatchOutcome run =
      run_batch_on("friction_method,fittings_method," + water_columns + "\n" + "moody,," +
                   water_cells + "\n" + ",4k," + water_cells + "\n");
  EXPECT_EQ(run.status, exit_some_refused) << run.out;
  const std::vector<OutputRow> rows = rows_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("message"), "friction_method MUST BE ONE OF classic colebrook");
  EXPECT_EQ(rows[1].at("message"), "fittings_method MUST BE ONE OF crane 2k 3k");
}

// The refusals of the screens, with their own messages, and a choice no screen offers.
TEST(BatchRun, RowsTheScreensWouldRefuseAreRefusedWithTheScreensMessages) {
  const struct {
    const char* header;
    const char* row;
    const char* message;
  } cases[] = {
      {"nominal_size_in,fluid_type,flow,flow_units", "3,1,100,1", ""},
      // Where the screens offer the manual definition, the batch tells what the standard tables
      // (ASME B36.10M and B36.19M) have: the schedules of the size, or the sizes of the schedule,
      // or of any schedule for a schedule they lack.
      {"nominal_size_in,schedule,fluid_type,flow,flow_units", "3,120,1,100,1",
       "NO SCHEDULE 120 FOR 3 IN PIPE: 5, 10, 30, 40, 80, 160, STD, XS, XXS, 5S, 10S, 40S, 80S"},
      {"nominal_size_in,fluid_type,flow,flow_units", "30,1,100,1",
       "NO SCHEDULE 40 FOR 30 IN PIPE: 5, 10, 20, 30, STD, XS, 5S, 10S"},
      {"nominal_size_in,schedule,fluid_type,flow,flow_units", "50,xxs,1,100,1",
       "NO 50 IN PIPE IN THE TABLE: 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12"},
      {"nominal_size_in,schedule,fluid_type,flow,flow_units", "50,45,1,100,1",
       "NO 50 IN PIPE IN THE TABLE: 0.125, 0.25, 0.375, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, "
       "4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, "
       "48"},
      {"schedule,fluid_type,flow,flow_units", "40,1,100,1",
       "A NOMINAL SIZE IS REQUIRED FOR A PIPE FROM THE TABLE: 0.125, 0.25, 0.375, 0.5, 0.75, 1, "
       "1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 32, 34, 36"},
      {"nominal_size_in,roughness_ft,fluid_type,flow,flow_units", "2,-0.1,1,100,1",
       "ROUGHNESS CANNOT BE NEGATIVE"},
      {"outside_diameter_in,fluid_type,flow,flow_units", "4.5,1,100,1",
       "TWO OF THE THREE PIPE DIMENSIONS ARE REQUIRED"},
      {"outside_diameter_in,wall_in,fluid_type,flow,flow_units", "4,2,1,100,1",
       "INSIDE DIAMETER MUST BE ABOVE ZERO"},
      {"nominal_size_in,fluid_type,flow,flow_units", "2,2,100,4",
       "A DENSITY ABOVE ZERO IS REQUIRED"},
      {"nominal_size_in,flow,flow_units", "2,100,1",
       "fluid_type IS EMPTY, SO A DENSITY IS REQUIRED; ITS NAMES: liquid gas steam"},
      {"nominal_size_in,fluid_type,flow,flow_units", "2,1,100,", "CHOOSE THE FLOW UNITS"},
      {"nominal_size_in,fluid_type,viscosity,viscosity_units,flow,flow_units", "2,1,50,3,100,1",
       "SSU VISCOSITY MUST BE ABOVE 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const BatchOutcome run = run_batch_on(std::string(c.header) + "\n" + c.row + "\n");
    const OutputRow row = rows_of(run.out).at(0);
    EXPECT_EQ(row.at("message"), c.message);
    EXPECT_EQ(run.status, std::string(c.message).empty() ? exit_all_computed : exit_some_refused);
  }
}

// Input the run cannot read at all ends it with exit status 2 and FILE:LINE.
TEST(BatchRun, BadInputEndsTheRunWithItsPlace) {
  const struct {
    std::string csv;
    std::size_t rows_written;
    const char* error;
  } cases[] = {
      {"nominal_size_in,lenght_ft\n2,1000\n", 0,
       "cases.csv:1: unknown column \"lenght_ft\"; did you mean length_ft?\n"
       "the known columns are: project pipeline"},
      {"standard_elbow,flow\n1,2\n", 0,
       "cases.csv:1: unknown column \"standard_elbow\"; did you mean standard_elbows?\n"},
      // Control characters reach no terminal: they are shown as \xHH.
      {"flow,fl\x1b[2Jow\a\n1,2\n", 0, "cases.csv:1: unknown column \"fl\\x1b[2Jow\\x07\""},
      {"nominal_size_in;flow;flow_units\n2;100;GPM\n", 0,
       "cases.csv:1: the file looks separated by ';'; kalvor reads comma-separated files\n"},
      {"nominal_size_in\tflow\tflow_units\n2\t100\tGPM\n", 0,
       "cases.csv:1: the file looks separated by tab; kalvor reads comma-separated files\n"},
      {"flow,flow\n1,2\n", 0, "cases.csv:1: column \"flow\" twice"},
      {water_columns + "\n" + water_cells + "\n" + water_cells + "\n\"2,1000,1,100,1\n", 2,
       "cases.csv:4: quoted cell has no closing quote"},
      {water_columns + "\n" + water_cells + "\n2,1000\n", 1,
       "cases.csv:3: 2 cells where the header has 5"},
      {"", 0, "cases.csv:1: no header row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    const BatchOutcome run = run_batch_on(c.csv);
    EXPECT_EQ(run.status, exit_bad_input);
    EXPECT_TRUE(run.errors.starts_with(c.error)) << run.errors;
    EXPECT_EQ(rows_of(run.out).size(), c.rows_written);
  }
}

TEST(BatchRun, AFileThatCannotBeReadIsBadInput) {
  std::FILE* errors = std::tmpfile();
  EXPECT_EQ(run_batch_file("/nonexistent/cases.csv", stdout, errors, BatchFormat::csv),
            exit_bad_input);
  EXPECT_EQ(read_and_close(errors),
            "/nonexistent/cases.csv: cannot be read: No such file or directory\n");
}

// Output that cannot be written is told as the other commands tell it, once, and the first
// failed write ends the run: the rest of a long case file is not even read.
TEST(BatchRun, TheFirstWriteThatFailsEndsTheRunWithStatus2) {
  std::FILE* in = std::tmpfile();
  std::fputs((water_columns + "\n").c_str(), in);
  for (int row = 0; row < 100000; ++row) std::fputs((water_cells + "\n").c_str(), in);
  const long input_size = std::ftell(in);
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  close(pipe_ends[0]);
  const auto pipe_handler = std::signal(SIGPIPE, SIG_IGN);
  const struct {
    std::FILE* out;
    const char* reason;
  } cases[] = {
      {std::fopen("/dev/full", "w"), "No space left on device"},
      {fdopen(pipe_ends[1], "w"), "Broken pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ASSERT_NE(c.out, nullptr);
    std::rewind(in);
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(run_batch(in, "cases.csv", c.out, errors, BatchFormat::csv), exit_bad_input);
    EXPECT_EQ(read_and_close(errors),
              std::string("kalvor: cannot write to standard output: ") + c.reason + "\n");
    EXPECT_LT(lseek(fileno(in), 0, SEEK_CUR), input_size);
    std::fclose(c.out);
  }
  std::signal(SIGPIPE, pipe_handler);
  std::fclose(in);
}

// For the jobs of one case file whose outputs are joined after one header.
TEST(BatchRun, NoHeaderLeavesOutTheHeaderLineAndNothingElse) {
  const std::string csv = water_columns + "\n" + water_cells + "\n" + water_cells + "\n";
  const BatchOutcome with = run_batch_on(csv);
  const BatchOutcome without = run_batch_on(csv, BatchFormat::csv, BatchHeader::left_out);
  ASSERT_TRUE(with.out.starts_with("project,pipeline,")) << with.out;
  EXPECT_EQ(without.out, with.out.substr(with.out.find('\n') + 1));
  EXPECT_EQ(lines_of(without.out).size(), 2u);
  EXPECT_EQ(without.status, exit_all_computed);
  EXPECT_EQ(run_batch_on(csv, BatchFormat::jsonl, BatchHeader::left_out).out,
            run_batch_on(csv, BatchFormat::jsonl).out)
      << "JSON Lines have no header";
}

// A short output is written only at the run's end, whose failure is still a failed write: status
// 2, not the 1 of the refused row.
TEST(BatchRun, AWriteThatFailsOnlyAtTheEndIsStatus2) {
  std::FILE* in = std::tmpfile();
  std::fputs((water_columns + "\n3,100,1,100,1\n").c_str(), in);  // 3 in has schedule 40
  std::FILE* refused = std::tmpfile();
  std::fputs((water_columns + "\n7,100,1,100,1\n").c_str(), refused);  // no 7 in pipe
  for (std::FILE* cases : {in, refused}) {
    std::rewind(cases);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(run_batch(cases, "cases.csv", full, errors, BatchFormat::csv), exit_bad_input);
    EXPECT_EQ(read_and_close(errors),
              "kalvor: cannot write to standard output: No space left on device\n");
    std::fclose(full);
    std::fclose(cases);
  }
}

// The writes a stream gets, each fwrite and fflush of the run's output counted once.
struct CountedWrites {
  int writes = 0;
  std::string bytes;
};

std::FILE* counting_stream(CountedWrites& counted) {
  cookie_io_functions_t functions{};
  functions.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
    auto& c = *static_cast<CountedWrites*>(cookie);
    ++c.writes;
    c.bytes.append(data, size);
    return static_cast<ssize_t>(size);
  };
  std::FILE* stream = fopencookie(&counted, "w", functions);
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

// Rows from a pipe that are all there already go out in full buffers, not a write each: 2,000
// rows of some 600 bytes are 1.2 MB, some 20 writes of 64 KiB.
TEST(BatchRun, APipesWaitingRowsAreWrittenInFullBuffers) {
  std::string input = water_columns + "\n";
  for (int row = 0; row < 2000; ++row) input += water_cells + "\n";
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    for (std::size_t at = 0; at < input.size();) {
      const ssize_t wrote = write(ends[1], input.data() + at, input.size() - at);
      if (wrote <= 0) break;
      at += static_cast<std::size_t>(wrote);
    }
    close(ends[1]);
  });
  // The writer fills the pipe before the run reads, so reads rarely find it empty.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  CountedWrites counted;
  std::FILE* out = counting_stream(counted);
  std::FILE* in = fdopen(ends[0], "r");
  std::FILE* errors = std::tmpfile();
  EXPECT_EQ(run_batch(in, "stdin", out, errors, BatchFormat::csv), exit_all_computed);
  writer.join();
  std::fclose(in);
  std::fclose(out);
  std::fclose(errors);
  EXPECT_EQ(lines_of(counted.bytes).size(), 2001u);
  EXPECT_LT(counted.writes, 200) << "one write a row would be 2,001";
}

// A row that has come is answered before the run waits for the next, as a terminal needs.
TEST(BatchRun, ARowIsAnsweredBeforeTheRunWaitsForMore) {
  int in_ends[2];
  int out_ends[2];
  ASSERT_EQ(pipe(in_ends), 0);
  ASSERT_EQ(pipe(out_ends), 0);
  std::FILE* in = fdopen(in_ends[0], "r");
  std::FILE* out = fdopen(out_ends[1], "w");
  std::FILE* errors = std::tmpfile();
  int status = -1;
  std::thread run([&] { status = run_batch(in, "stdin", out, errors, BatchFormat::csv); });
  const std::string rows = water_columns + "\n" + water_cells + "\n";
  ASSERT_EQ(write(in_ends[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  std::string answered;
  while (lines_of(answered).size() < 2) {
    pollfd polled{out_ends[0], POLLIN, 0};
    if (poll(&polled, 1, 5000) <= 0) break;  // the run holds the answer back
    char bytes[4096];
    const ssize_t got = read(out_ends[0], bytes, sizeof bytes);
    if (got <= 0) break;
    answered.append(bytes, static_cast<std::size_t>(got));
  }
  close(in_ends[1]);
  run.join();
  std::fclose(in);
  std::fclose(out);
  std::fclose(errors);
  close(out_ends[0]);
  EXPECT_EQ(lines_of(answered).size(), 2u) << answered;
  EXPECT_EQ(status, exit_all_computed);
}

}  // namespace
