#include "formats/csv_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>

const char* csv_error_text(CsvError error) {
  switch (error) {
    case CsvError::none:
      return "no error";
    case CsvError::read_failed:
      return "cannot be read";
    case CsvError::unterminated_quote:
      return "quoted cell has no closing quote";
    case CsvError::quote_in_unquoted_cell:
      return "quote inside a cell that does not begin with one";
    case CsvError::text_after_closing_quote:
      return "text after the closing quote of a cell";
    case CsvError::bare_carriage_return:
      return "carriage return not followed by a line feed";
    case CsvError::too_many_cells:
      return "more cells than a row can hold";
  }
  return "unknown error";
}

CsvReader::CsvReader(std::FILE* in) : file_(in) {}

void CsvReader::call_before_waiting(BeforeWaiting call, void* context) {
  before_waiting_ = call;
  before_waiting_context_ = context;
}

namespace {

// Follows the bytes read: it ends a plain run, so a scan for the end of one needs no bound.
constexpr char run_sentinel = '"';

// Whether a read would return at once: input waiting, its end, or an error to tell.
bool input_ready(int descriptor) {
  pollfd polled{descriptor, POLLIN, 0};
  return poll(&polled, 1, 0) != 0;
}

}  // namespace

CsvStep CsvReader::next() {
  if (error_ != CsvError::none) return CsvStep::error;
  if (input_ended_) return CsvStep::end;
  cell_count_ = 0;
  text_used_ = 0;
  cell_begin_ = 0;
  record_line_ = line_;
  for (;;) {
    // A chunk may hold nothing after a byte order mark.
    while (chunk_pos_ == chunk_used_) {
      keep_cells_of_chunk();
      if (!refill()) return finish_input();
    }
    if (state_ == State::line_start || state_ == State::cell_start || state_ == State::unquoted) {
      if (take_plain_cells()) return CsvStep::record;
      if (error_ != CsvError::none) return CsvStep::error;
      if (chunk_pos_ == chunk_used_) continue;
    }
    switch (feed(chunk_[chunk_pos_++])) {
      case Fed::more:
        break;
      case Fed::record:
        return CsvStep::record;
      case Fed::failed:
        return CsvStep::error;
    }
  }
}

bool CsvReader::refill() {
  chunk_pos_ = 0;
  chunk_used_ = 0;
  read_more();
  if (at_input_start_ && chunk_used_ > 0 && error_ == CsvError::none) skip_byte_order_mark();
  return error_ == CsvError::none && chunk_used_ > 0;
}

// Reads into the chunk after the bytes it holds; at the end of the input it adds none.
void CsvReader::read_more() {
  char* const into = chunk_.data() + chunk_used_;
  const std::size_t room = csv_chunk_bytes - chunk_used_;
  if (before_waiting_ != nullptr && !input_ready(fileno(file_)))
    before_waiting_(before_waiting_context_);
  ssize_t got = 0;
  do {
    got = read(fileno(file_), into, room);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    read_errno_ = errno;
    fail(CsvError::read_failed, line_);
  } else {
    chunk_used_ += static_cast<std::size_t>(got);
  }
  chunk_[chunk_used_] = run_sentinel;
}

// A pipe may deliver the mark in pieces: the first bytes are read until they are either the
// whole mark or not the beginning of one.
void CsvReader::skip_byte_order_mark() {
  at_input_start_ = false;
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  const auto held = [this] { return std::string_view(chunk_.data(), chunk_used_); };
  while (held().size() < mark.size() && mark.starts_with(held())) {
    const std::size_t before = chunk_used_;
    read_more();
    if (chunk_used_ == before) return;  // the input ended or failed within the mark's beginning
  }
  if (held().starts_with(mark)) chunk_pos_ = mark.size();
}

CsvStep CsvReader::finish_input() {
  if (error_ != CsvError::none) return CsvStep::error;
  input_ended_ = true;
  if (state_ == State::after_cr) state_ = state_before_cr_;
  switch (state_) {
    case State::line_start:
      return CsvStep::end;
    case State::quoted:
      fail(CsvError::unterminated_quote, quote_line_);
      return CsvStep::error;
    default:
      end_cell(false);
      state_ = State::line_start;
      return CsvStep::record;
  }
}

CsvReader::Fed CsvReader::feed(char c) {
  if (state_ == State::after_cr) {
    if (c != '\n') {
      fail(CsvError::bare_carriage_return, line_);
      return Fed::failed;
    }
    state_ = state_before_cr_;
  }
  const Fed fed = feed_outside_cr(c);
  return error_ == CsvError::none ? fed : Fed::failed;
}

CsvReader::Fed CsvReader::feed_outside_cr(char c) {
  const bool in_quotes = state_ == State::quoted;
  if (c == '\r' && !in_quotes) {
    state_before_cr_ = state_;
    state_ = State::after_cr;
    return Fed::more;
  }
  if (c == '\n' && !in_quotes) {
    ++line_;
    if (state_ == State::line_start) {  // a blank line
      record_line_ = line_;
      return Fed::more;
    }
    end_cell(false);
    state_ = State::line_start;
    return Fed::record;
  }
  switch (state_) {
    case State::line_start:
    case State::cell_start:
      if (c == '"') {
        quote_line_ = line_;
        state_ = State::quoted;
      } else if (c == ',') {
        take_comma();
      } else {
        append(&c, 1);
        state_ = State::unquoted;
      }
      break;
    case State::unquoted:
      if (c == '"') {
        fail(CsvError::quote_in_unquoted_cell, line_);
      } else if (c == ',') {
        take_comma();
      } else {
        append(&c, 1);
      }
      break;
    case State::quoted:
      if (c == '"') {
        state_ = State::quote_seen;
      } else {
        if (c == '\n') ++line_;
        append(&c, 1);
      }
      break;
    case State::quote_seen:
      if (c == '"') {  // a doubled quote stands for one
        append(&c, 1);
        state_ = State::quoted;
      } else if (c == ',') {
        take_comma();
      } else {
        fail(CsvError::text_after_closing_quote, line_);
      }
      break;
    case State::after_cr:
      break;
  }
  return Fed::more;
}

namespace {

// The bytes that end a run of an unquoted cell's own bytes.
constexpr std::array<bool, 256> ends_a_plain_run = [] {
  std::array<bool, 256> ends{};
  for (const unsigned char c : {',', '"', '\r', '\n'}) ends[c] = true;
  return ends;
}();

}  // namespace

// Whole unquoted cells, from their start to the comma or line feed that ends them, viewed where
// they lie in the chunk: most cells are. Stops before a run that ends otherwise (in a quote, a
// carriage return or the chunk's end) and before a blank line.
CsvReader::Fed CsvReader::take_whole_cells() {
  const char* const chunk = chunk_.data();
  const char* const end = chunk + chunk_used_;
  const char* at = chunk + chunk_pos_;
  std::size_t count = cell_count_;
  State state = state_;
  Fed fed = Fed::more;
  for (;;) {
    const char* stop = at;
    while (!ends_a_plain_run[static_cast<unsigned char>(*stop)]) ++stop;
    if (stop == end || (*stop != ',' && *stop != '\n')) break;
    if (*stop == '\n' && stop == at && state == State::line_start) break;  // a blank line
    const auto length = static_cast<std::size_t>(stop - at);
    cells_[count++] = {at, length < csv_max_cell_bytes ? length : csv_max_cell_bytes};
    at = stop + 1;
    if (*stop == '\n') {
      ++line_;
      state = State::line_start;
      fed = Fed::record;
      break;
    }
    state = State::cell_start;
    if (count == csv_max_cells) {
      fail(CsvError::too_many_cells, line_);
      fed = Fed::failed;
      break;
    }
  }
  cell_count_ = count;
  chunk_pos_ = static_cast<std::size_t>(at - chunk);
  state_ = state;
  return fed;
}

// Unquoted cells: the whole ones viewed in the chunk, the bytes of the others taken in runs up to
// the comma or line feed that ends them; a quote, a carriage return or a blank line is left to
// feed(). Returns true when a line feed ended the record.
bool CsvReader::take_plain_cells() {
  const char* const end = chunk_.data() + chunk_used_;
  for (;;) {
    if (state_ != State::unquoted) {
      const Fed fed = take_whole_cells();
      if (fed != Fed::more) return fed == Fed::record;
    }
    const char* const begin = chunk_.data() + chunk_pos_;
    const char* stop = begin;
    while (!ends_a_plain_run[static_cast<unsigned char>(*stop)]) ++stop;
    if (stop != begin) {
      append(begin, static_cast<std::size_t>(stop - begin));
      state_ = State::unquoted;
    }
    chunk_pos_ = static_cast<std::size_t>(stop - chunk_.data());
    if (stop == end) return false;
    if (*stop == ',') {
      ++chunk_pos_;
      take_comma();
      if (error_ != CsvError::none) return false;
      continue;
    }
    if (*stop != '\n' || state_ == State::line_start) return false;
    ++chunk_pos_;
    ++line_;
    end_cell(false);
    state_ = State::line_start;
    return true;
  }
}

void CsvReader::take_comma() {
  end_cell(true);
  state_ = State::cell_start;
}

// A cell's bytes beyond its capacity are dropped: the full cell stands for one too long, which its
// reader refuses, and the rows after it are still read.
void CsvReader::append(const char* bytes, std::size_t count) {
  const std::size_t room = csv_max_cell_bytes - (text_used_ - cell_begin_);
  const std::size_t kept = count < room ? count : room;
  char* const to = text_.data() + text_used_;
  for (std::size_t i = 0; i < kept; ++i) to[i] = bytes[i];  // most cells are a few bytes
  text_used_ += kept;
}

// more_follow: a comma ended the cell, so another cell must still fit.
void CsvReader::end_cell(bool more_follow) {
  cells_[cell_count_++] = {text_.data() + cell_begin_, text_used_ - cell_begin_};
  cell_begin_ = text_used_;
  if (more_follow && cell_count_ == csv_max_cells) fail(CsvError::too_many_cells, line_);
}

void CsvReader::fail(CsvError error, long line) {
  if (error_ != CsvError::none) return;
  error_ = error;
  error_line_ = line;
}

// The record's cells viewed in the chunk are copied into text_ before the cell being read there,
// which then moves after them.
void CsvReader::keep_cells_of_chunk() {
  const char* const chunk_begin = chunk_.data();
  const char* const chunk_end = chunk_begin + csv_chunk_bytes;
  const auto in_chunk = [&](std::string_view cell) {
    const std::less<const char*> before;  // an order of pointers into different arrays too
    return !before(cell.data(), chunk_begin) && before(cell.data(), chunk_end);
  };
  std::array<char, csv_max_cell_bytes> reading{};
  const std::size_t reading_size = text_used_ - cell_begin_;
  std::memcpy(reading.data(), text_.data() + cell_begin_, reading_size);
  text_used_ = cell_begin_;
  for (std::size_t i = 0; i < cell_count_; ++i) {
    if (!in_chunk(cells_[i])) continue;
    char* const to = text_.data() + text_used_;
    std::memcpy(to, cells_[i].data(), cells_[i].size());
    cells_[i] = {to, cells_[i].size()};
    text_used_ += cells_[i].size();
  }
  cell_begin_ = text_used_;
  std::memcpy(text_.data() + text_used_, reading.data(), reading_size);
  text_used_ += reading_size;
}
