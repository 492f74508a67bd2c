#include "formats/csv_reader.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Record {
  long line;
  std::vector<std::string> cells;
  bool operator==(const Record&) const = default;
};

void PrintTo(const Record& record, std::ostream* out) {
  *out << "line " << record.line << ":";
  for (const std::string& cell : record.cells) *out << " [" << cell << "]";
}

struct ReadOutcome {
  std::vector<Record> records;
  CsvError error = CsvError::none;
  long error_line = 0;
};

ReadOutcome read_all(CsvReader& reader) {
  ReadOutcome outcome;
  CsvStep step;
  while ((step = reader.next()) == CsvStep::record) {
    Record record{reader.record_line(), {}};
    for (std::size_t i = 0; i < reader.cell_count(); ++i) {
      record.cells.emplace_back(reader.cell(i));
    }
    outcome.records.push_back(record);
  }
  if (step == CsvStep::error) {
    outcome.error = reader.error();
    outcome.error_line = reader.error_line();
  }
  EXPECT_EQ(reader.next(), step) << "the last step repeats";
  return outcome;
}

ReadOutcome read_text(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  CsvReader reader(file);
  const ReadOutcome outcome = read_all(reader);
  std::fclose(file);
  return outcome;
}

struct GoodCase {
  const char* what;
  std::string input;
  std::vector<Record> records;
};

const GoodCase good_cases[] = {
    {"plain cells, LF", "a,b,c\n1,2,3\n", {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}},
    {"CRLF", "a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"last line without a line end", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"last line ends in CR only at the end", "a\r", {{1, {"a"}}}},
    {"empty cells", ",a,,\n,\n", {{1, {"", "a", "", ""}}, {2, {"", ""}}}},
    {"quoted cells", "\"a,b\",\"\",c\n", {{1, {"a,b", "", "c"}}}},
    {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{1, {"say \"hi\"", "\""}}}},
    {"blanks are kept", " a , b \n", {{1, {" a ", " b "}}}},
    {"line breaks in quotes count as lines",
     "x,\"1\n2\r\n3\"\ny,z\n",
     {{1, {"x", "1\n2\r\n3"}}, {4, {"y", "z"}}}},
    {"blank lines are skipped", "\na\n\r\n\nb\n\n", {{2, {"a"}}, {5, {"b"}}}},
    {"a byte order mark is ignored", "\xEF\xBB\xBFproject\nP\n", {{1, {"project"}}, {2, {"P"}}}},
    {"a quoted cell at the end without a line end", "a,\"b\"", {{1, {"a", "b"}}}},
    {"a comma at the end", "a,", {{1, {"a", ""}}}},
    {"nothing at all", "", {}},
};

TEST(CsvReader, ReadsRecordsWithTheirLines) {
  for (const GoodCase& c : good_cases) {
    SCOPED_TRACE(c.what);
    const ReadOutcome outcome = read_text(c.input);
    EXPECT_EQ(outcome.error, CsvError::none) << csv_error_text(outcome.error);
    EXPECT_EQ(outcome.records, c.records);
  }
}

struct BadCase {
  const char* what;
  std::string input;
  std::size_t good_records;  // read before the error
  CsvError error;
  long line;
};

const std::string full_cell(csv_max_cell_bytes, 'x');
const std::string full_row = [] {
  std::string row = "c";
  for (std::size_t i = 1; i < csv_max_cells; ++i) row += ",c";
  return row;
}();

const BadCase bad_cases[] = {
    {"unterminated quote names the line it opened on", "a\nb,\"open\n\nmore\n", 1,
     CsvError::unterminated_quote, 2},
    {"quote inside an unquoted cell", "a\nb\nab\"c\n", 2, CsvError::quote_in_unquoted_cell, 3},
    {"text after a closing quote", "\"a\"b\n", 0, CsvError::text_after_closing_quote, 1},
    {"blank after a closing quote", "\"a\" ,b\n", 0, CsvError::text_after_closing_quote, 1},
    {"line counted past a quoted break", "\"1\n2\"\n\"3\"x\n", 1,
     CsvError::text_after_closing_quote, 3},
    {"carriage return inside a line", "a\rb\n", 0, CsvError::bare_carriage_return, 1},
    {"a full row is read, one more cell is too many", full_row + "\n" + full_row + ",c\n", 1,
     CsvError::too_many_cells, 2},
};

// The row of a cell too long is still read, its cell cut at the capacity, and so are the rows
// after it.
TEST(CsvReader, ACellTooLongKeepsItsFirstBytesAndTheRunGoesOn) {
  for (const std::string& longer : {"\"" + full_cell + "xyz\"", full_cell + "xyz"}) {
    const ReadOutcome outcome = read_text(full_cell + "\n" + longer + ",b\nnext,c\n");
    EXPECT_EQ(outcome.error, CsvError::none);
    ASSERT_EQ(outcome.records.size(), 3u);
    EXPECT_EQ(outcome.records[1], (Record{2, {full_cell, "b"}}));
    EXPECT_EQ(outcome.records[2], (Record{3, {"next", "c"}}));
  }
}

TEST(CsvReader, ReportsMalformedInputWithItsLine) {
  for (const BadCase& c : bad_cases) {
    SCOPED_TRACE(c.what);
    const ReadOutcome outcome = read_text(c.input);
    EXPECT_EQ(outcome.records.size(), c.good_records);
    EXPECT_EQ(outcome.error, c.error) << csv_error_text(outcome.error);
    EXPECT_EQ(outcome.error_line, c.line);
  }
}

TEST(CsvReader, FullRowAndCellKeepEveryByte) {
  const ReadOutcome outcome = read_text(full_row + "\n" + full_cell + "\n");
  ASSERT_EQ(outcome.records.size(), 2u);
  EXPECT_EQ(outcome.records[0].cells, std::vector<std::string>(csv_max_cells, "c"));
  EXPECT_EQ(outcome.records[1].cells, std::vector<std::string>{full_cell});
}

// Records that straddle many chunk boundaries, read from a file descriptor: every state of the
// reader meets a boundary somewhere.
TEST(CsvReader, ReadsAFileAcrossChunkBoundaries) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  constexpr int rows = 20000;
  for (int i = 0; i < rows; ++i) std::fprintf(file, "%d,\"a\"\"\nb\",,\r\n", i);
  std::rewind(file);
  CsvReader reader(file);
  const ReadOutcome outcome = read_all(reader);
  std::fclose(file);
  ASSERT_EQ(outcome.error, CsvError::none) << csv_error_text(outcome.error);
  ASSERT_EQ(outcome.records.size(), static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    const Record expected{2 * i + 1, {std::to_string(i), "a\"\nb", "", ""}};
    ASSERT_EQ(outcome.records[i], expected);
  }
}

// Unquoted cells of every length, a record's cells before and after each chunk boundary: the
// cells already taken are kept when the chunk is read into again, and a cell longer than a cell
// holds keeps its first bytes wherever it lies.
TEST(CsvReader, ReadsUnquotedCellsAcrossChunkBoundaries) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  constexpr int rows = 12000;
  const auto cells_of = [](int row) {
    std::vector<std::string> cells;
    for (int i = 0; i < 9; ++i)
      cells.push_back(
          std::string(static_cast<std::size_t>((row + i) % 13), static_cast<char>('a' + i)));
    cells.push_back(std::string(row % 97 == 0 ? csv_max_cell_bytes + 40 : 3, 'z'));
    cells.push_back(std::to_string(row));
    return cells;
  };
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string> cells = cells_of(row);
    for (std::size_t i = 0; i < cells.size(); ++i)
      std::fprintf(file, "%s%s", i == 0 ? "" : ",", cells[i].c_str());
    std::fputc('\n', file);
  }
  std::rewind(file);
  CsvReader reader(file);
  const ReadOutcome outcome = read_all(reader);
  std::fclose(file);
  ASSERT_EQ(outcome.error, CsvError::none) << csv_error_text(outcome.error);
  ASSERT_EQ(outcome.records.size(), static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    std::vector<std::string> expected = cells_of(row);
    for (std::string& cell : expected) cell = cell.substr(0, csv_max_cell_bytes);
    ASSERT_EQ(outcome.records[row], (Record{row + 1, expected})) << row;
  }
}

// Writes each piece into the pipe once the reader has taken all before it, so that each of the
// reader's reads gets one piece at most.
void write_in_pieces(int fd, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    for (int waiting = 1; waiting > 0;) {
      if (ioctl(fd, FIONREAD, &waiting) != 0) break;
      if (waiting > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (write(fd, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) break;
  }
  close(fd);
}

TEST(CsvReader, AByteOrderMarkInPiecesIsStillSkipped) {
  const std::string rows = "name,size\n1,2\n";
  const std::vector<Record> records = {{1, {"name", "size"}}, {2, {"1", "2"}}};
  const struct {
    std::vector<std::string> pieces;
    std::vector<Record> records;
  } cases[] = {
      {{"\xEF", "\xBB\xBF" + rows}, records},
      {{"\xEF\xBB", "\xBF" + rows}, records},
      {{"\xEF", "\xBB", "\xBF", rows}, records},
      {{"\xEF\xBB", rows}, {{1, {"\xEF\xBBname", "size"}}, {2, {"1", "2"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pieces.size());
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer(write_in_pieces, ends[1], c.pieces);
    std::FILE* in = fdopen(ends[0], "r");
    ASSERT_NE(in, nullptr);
    CsvReader reader(in);
    const ReadOutcome outcome = read_all(reader);
    writer.join();
    std::fclose(in);
    EXPECT_EQ(outcome.error, CsvError::none);
    EXPECT_EQ(outcome.records, c.records);
  }
}

TEST(CsvReader, AFailedReadIsAnError) {
  std::FILE* file = std::fopen("/", "r");  // a directory opens but cannot be read
  ASSERT_NE(file, nullptr);
  CsvReader reader(file);
  const ReadOutcome outcome = read_all(reader);
  std::fclose(file);
  EXPECT_EQ(outcome.error, CsvError::read_failed);
  EXPECT_EQ(outcome.error_line, 1);
  EXPECT_EQ(reader.read_errno(), EISDIR);
}

}  // namespace
