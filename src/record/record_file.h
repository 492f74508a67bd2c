#pragma once
// The file behind --record, shared safely by any number of programs recording at once: each
// append takes an advisory lock (flock), puts the header first into a file that has none yet,
// starts its row on a line of its own, and leaves a regular file as it was when a write fails.
// Only a regular file is read, truncated or synced: a FIFO, a pipe or /dev/null is written to.
#include <string>
#include <string_view>

#include "formats/text_out.h"

struct RecordFault {
  enum class Kind {
    none,
    cannot_open,    // error_number says why
    no_reader,      // a FIFO that no process has open for reading
    other_columns,  // a header that is not this version's
    line_too_long,  // the header or the row overflowed its buffer
    cannot_write,   // error_number says why
  };
  Kind kind = Kind::none;
  int error_number = 0;
  bool failed() const { return kind != Kind::none; }
};

// What went wrong with the file of that name, as a sentence without its full stop.
std::string record_fault_text(std::string_view name, RecordFault fault);

// The first line of a regular file after a byte order mark and blank lines, without its line end
// (LF or CRLF), up to most bytes; empty for a file that does not exist, holds no such line or is
// no regular file.
std::string first_line_of(const std::string& path, std::size_t most);

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile() { close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file for appending, creating it when it does not exist, and writes nothing. The
  // header's text (ending in its line feed) must stay as it is while the file is in use; a file
  // that already has a header must have this one.
  RecordFault open(const std::string& path, const TextOut& header);
  void close();

  // Appends the row under the lock, with the header first when the file has none yet: a regular
  // file that is empty, any other file before this program's first row. A regular file is synced
  // to the disk, and cut back to its length before the append when anything fails. A header or
  // row that overflowed its buffer is refused whole.
  RecordFault append(const TextOut& row);

 private:
  RecordFault append_locked(std::string_view row);

  int fd_ = -1;
  bool regular_ = false;
  bool header_written_ = false;  // by this program, for a file that is not a regular one
  std::string_view header_;
};
