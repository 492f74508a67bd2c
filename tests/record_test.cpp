// The record of the interactive passes, and a batch row against the same case typed on the
// screens: the record's row of the typed pass and the batch row hold the same values.
#include "record/record.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/batch_output.h"
#include "support/headless.h"
#include "support/memory_platform.h"

namespace {

using Keys = std::vector<PcKey>;

// Each text typed into its field and the field left with Enter; Esc after the last.
Keys fields(const std::vector<std::string>& texts) {
  Keys keys;
  for (std::size_t i = 0; i < texts.size(); ++i)
    keys = keys + typed(texts[i]) + Keys{i + 1 == texts.size() ? keys::esc : keys::enter};
  return keys;
}

// The title screen's key and Esc on the project screen.
const Keys to_piping = {keys::enter, keys::esc};
// The answer M to the failure dialog.
const Keys manual_answer = typed("M") + Keys{keys::enter};

struct TypedCase {
  const char* name;
  Keys keys;
  std::string header;
  std::string row;
  std::string refusal;  // empty for a pass that reaches its results
};

const std::vector<TypedCase>& typed_cases() {
  static const std::vector<TypedCase> cases = {
      {"a liquid",
       fields({"2", "", "", "1000", "2", "", "", "", "", "", "", "4"}) +
           fields({"1", "", "", "", "", "", "", "100", "1"}),
       "nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,flow,flow_units",
       "2,1000,2,4,1,100,1", ""},
      {"a gas in SCFM",
       fields({"2", "", "", "1000"}) + fields({"2", "100", "50", "", "", "", "0.26", "100", "4"}),
       "nominal_size_in,length_ft,fluid_type,temperature_f,pressure_psia,density_lb_ft3,flow,"
       "flow_units",
       "2,1000,gas,100,50,0.26,100,SCFM", ""},
      {"steam in lb/hr",
       fields({"4", "80", "", "250"}) +
           fields({"3", "400", "150", "0.015", "1", "", "0.33", "9000", "3"}),
       "nominal_size_in,schedule,length_ft,fluid_type,temperature_f,pressure_psia,viscosity,"
       "viscosity_units,density_lb_ft3,flow,flow_units",
       "4,80,250,steam,400,150,0.015,cP,0.33,9000,lb/hr", ""},
      {"SSU",
       fields({"3", "", "", "500"}) + fields({"1", "", "", "100", "3", "0.85", "", "200", "2"}),
       "nominal_size_in,length_ft,fluid_type,viscosity,viscosity_units,specific_gravity,flow,"
       "flow_units",
       "3,500,1,100,3,0.85,200,2", ""},
      {"a manual pipe",
       fields({"3", "120", "", "100"}) + manual_answer + fields({"4.5", "4.0"}) +
           fields({"1", "", "", "", "", "", "", "100", "1"}),
       "nominal_size_in,schedule,length_ft,outside_diameter_in,inside_diameter_in,fluid_type,"
       "flow,flow_units",
       "3,120,100,4.5,4.0,1,100,1", ""},
      {"a refused gas",
       fields({"2", "", "", "1000"}) + fields({"2", "", "", "", "", "", "", "100", "4"}),
       "nominal_size_in,length_ft,fluid_type,flow,flow_units", "2,1000,2,100,4",
       "A DENSITY ABOVE ZERO IS REQUIRED"},
  };
  return cases;
}

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

OutputRow batch_row(const TypedCase& c, UnitSystem units = UnitSystem::us) {
  const std::string csv = c.header + "\n" + c.row + "\n";
  std::FILE* in = std::tmpfile();
  std::fwrite(csv.data(), 1, csv.size(), in);
  std::rewind(in);
  std::FILE* out = std::tmpfile();
  run_batch(in, "case", out, stderr, BatchFormat::csv, BatchHeader::written, units);
  std::fclose(in);
  std::rewind(out);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, n);
  std::fclose(out);
  return rows_of(text).at(0);
}

class Record : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(path); }
  void TearDown() override {
    stop_record();
    std::filesystem::remove(path);
  }
  // The whole program on the keys, as a fresh start, up to the first results screen.
  static void run_pass(const Keys& keys) {
    reset_headless_program();
    EXPECT_FALSE(run_program_with(to_piping + keys));
  }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kalvor_record_" + std::to_string(getpid()));
};

TEST_F(Record, ABatchRowAndATypedPassGiveTheSameValues) {
  ASSERT_EQ(start_record(path.string()), "");
  std::size_t recorded = 0;
  for (const TypedCase& c : typed_cases()) {
    SCOPED_TRACE(c.name);
    run_pass(c.keys);
    if (!c.refusal.empty()) {
      EXPECT_NE(row_text(12).find(c.refusal), std::string::npos) << row_text(12);
      const OutputRow batch = batch_row(c);
      EXPECT_EQ(batch.at("status"), "refused");
      EXPECT_EQ(batch.at("message"), c.refusal);
      continue;
    }
    EXPECT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS");
    const OutputRow batch = batch_row(c);
    const std::vector<OutputRow> rows = rows_of(file_text(path));
    ASSERT_EQ(rows.size(), ++recorded);
    OutputRow typed_row = rows.back();
    EXPECT_FALSE(typed_row.at("time").empty());
    typed_row.erase("time");
    EXPECT_EQ(typed_row, batch);
    EXPECT_EQ(batch.at("status"), "ok");
  }
  EXPECT_EQ(rows_of(file_text(path)).size(), 5u) << "no row for the refused pass";
}

TEST_F(Record, TwoRunsAppendTheirRowsUnderOneHeader) {
  const TypedCase& liquid = typed_cases()[0];
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(start_record(path.string()), "");
    run_pass(liquid.keys);
    stop_record();
  }
  const std::vector<std::string> lines = lines_of(file_text(path));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("time,project,pipeline,fluid,nominal_size_in,")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(",status,message"));
  // The time, local ISO 8601 with the offset: 2026-12-22T05:11:48+01:00.
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(lines[row].find(','), 25u) << lines[row];
    EXPECT_EQ(lines[row][10], 'T');
    EXPECT_EQ(lines[row][22], ':');
  }
}

// Under SI a typed pass is recorded in SI columns, its flow in the SI unit of its kind: the row
// fed back to an SI batch run as a case gives the same row.
TEST_F(Record, UnderSiATypedPassIsRecordedInTheSiColumns) {
  ASSERT_EQ(start_record(path.string(), UnitSystem::si), "");
  const struct {
    const char* flow_units;
    double flow;
  } flows[] = {
      {"m3/h", 100 / 7.481 / 60 * 0.028316846592 * 3600},
      {"Nm3/h", 100 * 0.028316846592 * 60 * (14.7 * 6.894757293168361 / 101.325) * 492 / 520},
      {"kg/h", 9000 * 0.45359237},
      {"m3/h", 200 * 42 / 7.481 / 3600 * 0.028316846592 * 3600},
      {"m3/h", 100 / 7.481 / 60 * 0.028316846592 * 3600}};
  std::size_t recorded = 0;
  for (const TypedCase& c : typed_cases()) {
    if (!c.refusal.empty()) continue;
    SCOPED_TRACE(c.name);
    run_pass(c.keys);
    const std::vector<OutputRow> rows = rows_of(file_text(path));
    ASSERT_EQ(rows.size(), recorded + 1);
    OutputRow typed_row = rows.back();
    typed_row.erase("time");
    EXPECT_EQ(typed_row.at("flow_units"), flows[recorded].flow_units);
    EXPECT_NEAR(std::stod(typed_row.at("flow")), flows[recorded].flow,
                1e-12 * flows[recorded].flow);
    ++recorded;
    // The input columns: those of the record's header after the time, up to the results.
    constexpr std::string_view time_first = "time,";
    const std::string record_header = lines_of(file_text(path)).at(0);
    const std::string inputs = record_header.substr(
        time_first.size(), record_header.find(",kinematic_viscosity_cst") - time_first.size());
    std::string cells;
    std::stringstream names(inputs);
    for (std::string column; std::getline(names, column, ',');)
      cells += (column == "project" ? "" : ",") + typed_row.at(column);
    const OutputRow batch = batch_row({c.name, {}, inputs, cells, ""}, UnitSystem::si);
    EXPECT_EQ(batch.at("status"), "ok") << batch.at("message");
    for (const auto& [column, cell] : typed_row) {
      if (cell == batch.at(column)) continue;
      EXPECT_NEAR(std::stod(batch.at(column)), std::stod(cell), 1e-12 * std::fabs(std::stod(cell)))
          << column;
    }
  }
  EXPECT_EQ(rows_of(file_text(path)).back().at("nominal_size_dn"), "80")
      << "the manual pipe's typed size, which chose its K row";
}

// Each system's record has its own header, so a record of the other one has other columns.
TEST_F(Record, AFileOfTheOtherUnitSystemRefusesTheStart) {
  for (const UnitSystem first : {UnitSystem::us, UnitSystem::si}) {
    std::filesystem::remove(path);
    ASSERT_EQ(start_record(path.string(), first), "");
    run_pass(typed_cases()[0].keys);
    stop_record();
    const UnitSystem other = first == UnitSystem::us ? UnitSystem::si : UnitSystem::us;
    EXPECT_EQ(start_record(path.string(), other),
              path.string() + " was written with other columns; use a new file");
  }
}

TEST_F(Record, AFileThatCannotBeOpenedForAppendingRefusesTheStart) {
  EXPECT_EQ(start_record("/nonexistent/record.csv"),
            "/nonexistent/record.csv: cannot be opened for appending: No such file or directory");
  EXPECT_EQ(start_record("/nonexistent/\x1b[2J\xff.csv"),
            "/nonexistent/\\x1b[2J\\xff.csv: cannot be opened for appending: No such file or "
            "directory")
      << "no control character or stray byte reaches the terminal";
  run_pass(typed_cases()[0].keys);
  EXPECT_EQ(row_text(3, 32, 50), "MORA KALVOR RESULTS") << "no recorder was set";
}

TEST_F(Record, StartingWritesNothingAndTheHeaderComesWithTheFirstRow) {
  ASSERT_EQ(start_record(path.string()), "");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(file_text(path), "");
  run_pass(typed_cases()[0].keys);
  const std::vector<std::string> lines = lines_of(file_text(path));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("time,project,")) << lines[0];
}

// A column this version does not have, or one of the other unit system, refuses the start.
TEST_F(Record, AFileWithAColumnOfNoOutputRefusesTheStart) {
  for (const char* header : {"time,project,velocity_fps,pipe_colour\n",
                             "time,project,velocity_m_s\n", "time,project,project\n"}) {
    std::ofstream(path) << header;
    EXPECT_EQ(start_record(path.string()),
              path.string() + " was written with other columns; use a new file");
    EXPECT_EQ(file_text(path), header);
  }
}

// A file written with an earlier set of columns goes on in its own: its header's columns in its
// order, those it lacks left out.
TEST_F(Record, AFileOfAnEarlierSetOfColumnsIsAppendedInItsOwn) {
  const std::string header = "time,velocity_fps,project,check,status\n";
  std::ofstream(path) << header;
  ASSERT_EQ(start_record(path.string()), "");
  run_pass(typed_cases()[0].keys);
  stop_record();
  const std::vector<OutputRow> rows = rows_of(file_text(path));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 5u);
  EXPECT_TRUE(file_text(path).starts_with(header));
  EXPECT_EQ(rows[0].at("status"), "ok");
  EXPECT_FALSE(rows[0].at("velocity_fps").empty());
  EXPECT_FALSE(rows[0].at("time").empty());
  EXPECT_TRUE(rows[0].find("pressure_loss_psi") == rows[0].end());
}

// A file of the version before has no method columns: its rows would not say that a pass used
// another method than the default, so such a run needs a new file.
TEST_F(Record, AMethodOtherThanTheDefaultRefusesAFileWithoutItsColumn) {
  const std::string header = "time,velocity_fps,project,check,status\n";
  std::ofstream(path) << header;
  const std::string name = path.string();
  EXPECT_EQ(start_record(name, UnitSystem::us, {FrictionMethod::colebrook, FittingsMethod::crane}),
            name + " has no friction_method column for --friction colebrook; record to a new file");
  EXPECT_EQ(start_record(name, UnitSystem::us, {FrictionMethod::classic, FittingsMethod::two_k}),
            name + " has no fittings_method column for --fittings 2k; record to a new file");
  EXPECT_EQ(file_text(path), header);
  ASSERT_EQ(start_record(name), "") << "the default methods keep appending to it";
  stop_record();
}

// The methods of the screens' passes are recorded in their columns.
TEST_F(Record, TheScreensMethodsAreRecorded) {
  ASSERT_EQ(start_record(path.string(), UnitSystem::us,
                         {FrictionMethod::colebrook, FittingsMethod::three_k}),
            "");
  reset_headless_program();
  EXPECT_FALSE(run_program_with(to_piping + typed_cases()[0].keys,
                                {FrictionMethod::colebrook, FittingsMethod::three_k}));
  stop_record();
  const std::vector<OutputRow> rows = rows_of(file_text(path));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("friction_method"), "colebrook");
  EXPECT_EQ(rows[0].at("fittings_method"), "3k");
}

// Saved back by a spreadsheet, with a byte order mark, CRLF line ends or blank lines first, such
// a file goes on in its own columns too.
TEST_F(Record, AnEarlierSetOfColumnsSavedBackByASpreadsheetIsAppendedInItsOwn) {
  const std::string names = "time,velocity_fps,project,check,status";
  for (const std::string& before :
       {"\xEF\xBB\xBF" + names + "\r\n", "\r\n\n" + names + "\n", names + "\r\n"}) {
    SCOPED_TRACE(before);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
    ASSERT_EQ(start_record(path.string()), "");
    run_pass(typed_cases()[0].keys);
    stop_record();
    const std::string text = file_text(path);
    ASSERT_TRUE(text.starts_with(before)) << text;
    const std::vector<OutputRow> rows = rows_of(names + "\n" + text.substr(before.size()));
    ASSERT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[0].at("status"), "ok");
  }
}

// The descriptor of the record file, taken over by /dev/full: every write fails.
void fill_up_record(const std::filesystem::path& path) {
  int record_fd = -1;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == path)
      record_fd = std::stoi(entry.path().filename().string());
  }
  ASSERT_GE(record_fd, 0);
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(dup2(full, record_fd), 0);
  close(full);
}

// A write that fails after the start is told over the results, with the file's name, and the
// pass goes on.
TEST_F(Record, AFailedWriteShowsTheFileAndItsReasonOverTheResults) {
  ASSERT_EQ(start_record(path.string()), "");
  fill_up_record(path);
  run_pass(typed_cases()[0].keys + Keys{keys::enter});
  EXPECT_NE(row_text(3).find("KALVOR:  PIPING SYSTEM DEFINITION"), std::string::npos)
      << "the pass went on";
  run_pass(typed_cases()[0].keys);
  EXPECT_NE(row_text(10).find("RECORD FILE ERROR"), std::string::npos) << row_text(10);
  EXPECT_NE(row_text(12).find(path.string() + ": No space left on device"), std::string::npos)
      << row_text(12);
  EXPECT_NE(row_text(22).find("Velocity"), std::string::npos) << "the results beneath";
}

// The window shows the name in the screen's characters: é as itself, a control character as
// \xHH and a character code page 437 lacks as '?'.
TEST_F(Record, TheWindowShowsTheNameInTheScreensCharacters) {
  const std::filesystem::path odd_path = path.string() + "-r\xC3\xA9\x01\xE2\x82\xAC.csv";
  ASSERT_EQ(start_record(odd_path.string()), "");
  fill_up_record(odd_path);
  run_pass(typed_cases()[0].keys);
  EXPECT_NE(row_text(12).find("-r\x82\\x01?.csv: No space left on device"), std::string::npos)
      << row_text(12);
  stop_record();
  std::filesystem::remove(odd_path);
}

// The window holds one line within the screen: a long name loses its beginning.
TEST_F(Record, ALongNameLosesItsBeginningInTheWindow) {
  const std::filesystem::path folder = path.string() + "_" + std::string(60, 'd');
  std::filesystem::create_directory(folder);
  const std::filesystem::path long_path = folder / "passes.csv";
  ASSERT_EQ(start_record(long_path.string()), "");
  fill_up_record(long_path);
  run_pass(typed_cases()[0].keys);
  // The frame on either side, and left of it the two columns of the shadow, on the screen.
  const std::string line = row_text(12);
  const std::size_t left_frame = line.find('\xBA');
  const std::size_t right_frame = line.rfind('\xBA');
  ASSERT_GE(left_frame, 2u) << line;
  ASSERT_GT(right_frame, left_frame) << line;
  std::string inside = line.substr(left_frame + 1, right_frame - left_frame - 1);
  inside = inside.substr(inside.find_first_not_of(' '));
  inside = inside.substr(0, inside.find_last_not_of(' ') + 1);
  EXPECT_EQ(inside.size(), 68u) << line;
  EXPECT_TRUE(inside.starts_with("...ddd")) << line;
  EXPECT_TRUE(inside.ends_with("dddd/passes.csv: No space left on device")) << line;
  stop_record();
  std::filesystem::remove_all(folder);
}

}  // namespace
