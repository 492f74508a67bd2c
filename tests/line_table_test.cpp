// The table of `kalvor line`: a stopped line's total says why, as the CSV's does, and a figure
// too long for a column keeps to the free format's exponent form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/batch_output.h"
#include "support/line_in_memory.h"

namespace {

LineOptions table() {
  LineOptions options;
  options.format = LineFormat::table;
  return options;
}

// The table's row of a segment ("1") or the total, split at its blanks.
std::vector<std::string> words_of_row(const std::string& table, const std::string& first) {
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (!row.empty() && row[0] == first) return row;
  }
  return {};
}

std::string note_of_total(const std::string& table) {
  const std::size_t total = table.find("\ntotal ");
  if (total == std::string::npos) return {};
  const std::size_t note = table.find("refused: ", total);
  return table.substr(note, table.find('\n', note) - note);
}

TEST(LineTable, AStoppedLinesTotalNamesTheSegmentThatStoppedIt) {
  const std::string header =
      "line,nominal_size_in,length_ft,fluid_type,pressure_psia,flow,flow_units\n";
  const struct {
    const char* rows;
    const char* why;
  } cases[] = {
      // No inlet pressure for the liquid: its first segment is refused.
      {"A,2,1000,liquid,,100,gpm\nA,2,10,,,,\n", "SEGMENT 1 IS REFUSED"},
      // A flow beyond what the calculation represents.
      {"A,2,1000,liquid,20,1e300,gpm\n", "SEGMENT 1 IS REFUSED"},
  };
  for (const auto& c : cases) {
    const std::string csv = header + c.rows;
    const std::vector<OutputRow> rows = rows_of(run_line_on(csv).out);
    ASSERT_FALSE(rows.empty()) << c.rows;
    EXPECT_EQ(rows.back().at("message"), c.why) << c.rows;
    EXPECT_EQ(note_of_total(run_line_on(csv, table()).out), std::string("refused: ") + c.why)
        << c.rows;
  }
}

TEST(LineTable, AFigureOfMoreThan17DigitsIsInTheExponentForm) {
  // 1e18 ft downhill: water's 62.37 lb/ft3 adds rho h / 144 = 4.33125e17 psia to the 20 psia
  // inlet, whose friction at 1 gpm is far below the figure's 16 digits.
  const std::string csv =
      "line,nominal_size_in,length_ft,elevation_change_ft,fluid_type,pressure_psia,flow,flow_"
      "units\n"
      "E,2,100,-1e18,liquid,20,1,gpm\nL,2,1e20,0,liquid,20,1e-9,gpm\n";
  const std::string out = run_line_on(csv, table()).out;
  const std::vector<std::string> downhill = words_of_row(out, "1");
  ASSERT_EQ(downhill.size(), 11u) << out;
  EXPECT_EQ(downhill[1], "100.0");
  EXPECT_EQ(downhill[9], "4.33125E+17");
  const std::size_t long_line = out.find("Line L");
  ASSERT_NE(long_line, std::string::npos) << out;
  const std::vector<std::string> long_pipe = words_of_row(out.substr(long_line), "1");
  ASSERT_GE(long_pipe.size(), 5u) << out;
  EXPECT_EQ(long_pipe[1], "1E+20");
  EXPECT_EQ(long_pipe[4], "1E+20");
}

}  // namespace
