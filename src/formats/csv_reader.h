// A streaming reader of comma-separated values as RFC 4180 defines them, in fixed storage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

// Capacity of one record. A case row holds at most one cell per known column, each a short text
// or number, and a record's row passed on as input all the columns of an output; a longer row is
// an error, and a longer cell keeps only its first bytes: neither is a reason to grow.
inline constexpr std::size_t csv_max_cells = 96;
inline constexpr std::size_t csv_max_cell_bytes = 256;
// Input is read in chunks of this size.
inline constexpr std::size_t csv_chunk_bytes = 64 * 1024;

enum class CsvError {
  none,
  read_failed,
  unterminated_quote,
  quote_in_unquoted_cell,
  text_after_closing_quote,
  bare_carriage_return,
  too_many_cells,
};

// What is wrong, as a short phrase to follow "FILE:LINE: ".
const char* csv_error_text(CsvError error);

enum class CsvStep { record, end, error };

// Reads one record at a time. A record is a line of cells, or more than one line when a quoted
// cell holds line breaks; lines end in LF or CRLF, the last one may lack it. Blank lines are
// skipped, and a UTF-8 byte order mark before the first record is ignored.
class CsvReader {
 public:
  // Reads the stream's file descriptor directly, so that rows from a pipe are taken as they
  // arrive; nothing may have been read through the stream before.
  explicit CsvReader(std::FILE* in);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record, the end of the input, or an error; after an error or the end it returns the
  // same again. The cells stay valid until the next call.
  CsvStep next();
  // Called before a read that would wait for input, and only then: a pipe or a terminal gets
  // the answers to the rows it has sent before it is waited on, a file none until the end.
  using BeforeWaiting = void (*)(void* context);
  void call_before_waiting(BeforeWaiting call, void* context);
  std::size_t cell_count() const { return cell_count_; }
  // The current record's cells, valid until the next call of next().
  std::span<const std::string_view> cells() const { return {cells_.data(), cell_count_}; }
  std::string_view cell(std::size_t index) const {
    if (index >= cell_count_) return {};
    return cells_[index];
  }
  // 1-based line on which the current record starts.
  long record_line() const { return record_line_; }

  CsvError error() const { return error_; }
  // 1-based line of the fault: for an unterminated quote, the line where the quote opened.
  long error_line() const { return error_line_; }
  // The errno of a failed read.
  int read_errno() const { return read_errno_; }

 private:
  enum class State { line_start, cell_start, unquoted, quoted, quote_seen, after_cr };
  enum class Fed { more, record, failed };

  bool refill();
  void read_more();
  Fed feed(char c);
  Fed feed_outside_cr(char c);
  CsvStep finish_input();
  void take_comma();
  Fed take_whole_cells();
  bool take_plain_cells();
  void append(const char* bytes, std::size_t count);
  void end_cell(bool more_follow);
  void keep_cells_of_chunk();
  void fail(CsvError error, long line);
  void skip_byte_order_mark();

  std::FILE* file_ = nullptr;
  BeforeWaiting before_waiting_ = nullptr;
  void* before_waiting_context_ = nullptr;
  // The bytes read, then a quote that stops every run of plain bytes at their end.
  std::array<char, csv_chunk_bytes + 1> chunk_{};
  std::size_t chunk_used_ = 0;
  std::size_t chunk_pos_ = 0;
  bool at_input_start_ = true;
  bool input_ended_ = false;

  State state_ = State::line_start;
  State state_before_cr_ = State::line_start;
  long line_ = 1;
  long record_line_ = 1;
  long quote_line_ = 1;

  // A cell that lies whole in the chunk, as most do, is viewed there; the others are gathered in
  // text_, the cell being read from cell_begin_ to text_used_. Before the chunk is read into again,
  // the cells it holds are copied into text_.
  std::array<std::string_view, csv_max_cells> cells_{};
  std::array<char, csv_max_cells * csv_max_cell_bytes> text_{};
  std::size_t cell_count_ = 0;
  std::size_t text_used_ = 0;
  std::size_t cell_begin_ = 0;

  CsvError error_ = CsvError::none;
  long error_line_ = 0;
  int read_errno_ = 0;
};
