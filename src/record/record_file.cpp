#include "record/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// How a record file starts: with nothing but blank lines, as an empty one; with the header; or
// with other columns.
enum class FileStart { blank, header, other_columns };

RecordFault fault_of(RecordFault::Kind kind) {
  return {kind, 0};
}

// A fault whose reason errno tells.
RecordFault fault_from_errno(RecordFault::Kind kind) {
  return {kind, errno != 0 ? errno : EIO};
}

RecordFault cannot_write() {
  return fault_from_errno(RecordFault::Kind::cannot_write);
}

// Waits for the lock. A file system without locks leaves the file unlocked rather than unusable:
// the lock only keeps other recorders in step.
bool lock(int fd, int operation) {
  while (flock(fd, operation) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Holds a lock on the file while it lives.
class LockHeld {
 public:
  LockHeld(int fd, int operation) : fd_(fd), locked_(lock(fd, operation)) {}
  ~LockHeld() {
    if (locked_) flock(fd_, LOCK_UN);
  }
  LockHeld(const LockHeld&) = delete;
  LockHeld& operator=(const LockHeld&) = delete;

 private:
  int fd_;
  bool locked_;
};

// Reads exactly the size of the view from offset on; false, with errno set, when it cannot.
bool read_at(int fd, char* into, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t got = pread(fd, into, size, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    into += got;
    size -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

// The bytes of a regular file from its start, read a chunk at a time.
class FileBytes {
 public:
  FileBytes(int fd, off_t size) : fd_(fd), size_(size) {}
  // False at the end of the file, or when it cannot be read (failed() says so, errno why).
  bool next(char& c) {
    if (pos_ == used_) {
      const off_t left = size_ - at_;
      used_ = static_cast<std::size_t>(std::min<off_t>(left, sizeof chunk_));
      pos_ = 0;
      if (used_ == 0) return false;
      if (!read_at(fd_, chunk_, used_, at_)) {
        failed_ = true;
        used_ = 0;
        return false;
      }
      at_ += static_cast<off_t>(used_);
    }
    c = chunk_[pos_++];
    return true;
  }
  bool failed() const { return failed_; }

 private:
  int fd_;
  off_t size_;
  off_t at_ = 0;
  char chunk_[512];
  std::size_t used_ = 0;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

enum class FirstLine { none, found, broken_mark };

// Reads past a byte order mark and any blank lines, as a spreadsheet that saved the record back
// may leave them, to c, the first character of the first line; none when the file holds no
// other, broken_mark when it starts with a mark cut short.
FirstLine to_first_line(FileBytes& bytes, char& c) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  bool more = bytes.next(c);
  if (more && c == byte_order_mark[0]) {
    for (const char mark : byte_order_mark.substr(1))
      if (!bytes.next(c) || c != mark) return FirstLine::broken_mark;
    more = bytes.next(c);
  }
  while (more && (c == '\r' || c == '\n')) more = bytes.next(c);
  return more ? FirstLine::found : FirstLine::none;
}

// The first line compared with the header; a trailing carriage return is the line's end too.
// The header alone without its line feed, which a row torn off after it leaves, is the header.
FileStart file_start(FileBytes& bytes, std::string_view header) {
  char c = 0;
  switch (to_first_line(bytes, c)) {
    case FirstLine::none:
      return FileStart::blank;
    case FirstLine::broken_mark:
      return FileStart::other_columns;
    case FirstLine::found:
      break;
  }
  const std::string_view line = header.substr(0, header.size() - 1);  // without its line feed
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0 && !bytes.next(c)) return FileStart::other_columns;
    if (c != line[i]) return FileStart::other_columns;
  }
  if (!bytes.next(c) || c == '\n') return FileStart::header;
  if (c != '\r') return FileStart::other_columns;
  return !bytes.next(c) || c == '\n' ? FileStart::header : FileStart::other_columns;
}

// What a regular file of size bytes starts with; a fault when it cannot be read.
RecordFault check_header(int fd, std::string_view header, off_t size, FileStart& start) {
  FileBytes bytes(fd, size);
  start = file_start(bytes, header);
  if (bytes.failed()) return cannot_write();
  if (start == FileStart::other_columns) return fault_of(RecordFault::Kind::other_columns);
  return {};
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool sync_to_disk(int fd) {
  while (fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

void cut_back_to(int fd, off_t size) {
  while (ftruncate(fd, size) != 0 && errno == EINTR) {
  }
}

// The same regular file opened again for reading too, which the header check and the look at
// the last byte need: the first open was for writing only, so that a FIFO without a reader is
// refused rather than opened at both ends.
int reopen_for_reading_too(int fd) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::open(self.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
}

bool is_fifo(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

std::string record_fault_text(std::string_view name, RecordFault fault) {
  const std::string file(name);
  switch (fault.kind) {
    case RecordFault::Kind::none:
      return {};
    case RecordFault::Kind::cannot_open:
      return file + ": cannot be opened for appending: " + std::strerror(fault.error_number);
    case RecordFault::Kind::no_reader:
      return file + ": no process is reading";
    case RecordFault::Kind::other_columns:
      return file + " was written with other columns; use a new file";
    case RecordFault::Kind::line_too_long:
      return file + ": a line too long for the record's buffer";
    case RecordFault::Kind::cannot_write:
      return file + ": " + std::strerror(fault.error_number);
  }
  return file;
}

std::string first_line_of(const std::string& path, std::size_t most) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat status {};
  std::string line;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    FileBytes bytes(fd, status.st_size);
    char c = 0;
    if (to_first_line(bytes, c) == FirstLine::found)
      for (bool more = true; more && c != '\n' && line.size() < most; more = bytes.next(c))
        line += c;
    if (line.ends_with('\r')) line.pop_back();
    if (bytes.failed()) line.clear();
  }
  ::close(fd);
  return line;
}

RecordFault RecordFile::open(const std::string& path, const TextOut& header) {
  close();
  if (header.overflowed()) return fault_of(RecordFault::Kind::line_too_long);
  header_ = header.text();
  header_written_ = false;
  // Without O_NONBLOCK, opening a FIFO that nobody reads would wait for a reader.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (errno == ENXIO && is_fifo(path)) return fault_of(RecordFault::Kind::no_reader);
    return fault_from_errno(RecordFault::Kind::cannot_open);
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    const RecordFault fault = fault_from_errno(RecordFault::Kind::cannot_open);
    ::close(fd);
    return fault;
  }
  regular_ = S_ISREG(status.st_mode);
  if (!regular_) {
    fd_ = fd;
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return {};
  }
  fd_ = reopen_for_reading_too(fd);
  const RecordFault reopen_fault = fault_from_errno(RecordFault::Kind::cannot_open);
  ::close(fd);
  if (fd_ < 0) return reopen_fault;
  RecordFault fault;
  {
    const LockHeld lock(fd_, LOCK_SH);
    if (fstat(fd_, &status) != 0) {
      fault = fault_from_errno(RecordFault::Kind::cannot_open);
    } else {
      FileStart start = FileStart::blank;
      fault = check_header(fd_, header_, status.st_size, start);
    }
  }
  if (fault.failed()) close();
  return fault;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

RecordFault RecordFile::append(const TextOut& row) {
  if (row.overflowed()) return fault_of(RecordFault::Kind::line_too_long);
  const LockHeld lock(fd_, LOCK_EX);
  return append_locked(row.text());
}

RecordFault RecordFile::append_locked(std::string_view row) {
  off_t size = 0;
  bool line_feed_first = false;
  FileStart start = FileStart::blank;
  if (regular_) {
    struct stat status {};
    if (fstat(fd_, &status) != 0) return cannot_write();
    size = status.st_size;
    const RecordFault fault = check_header(fd_, header_, size, start);
    if (fault.failed()) return fault;
    char last = '\n';
    if (size > 0 && !read_at(fd_, &last, 1, size - 1)) return cannot_write();
    line_feed_first = last != '\n';
  }
  const bool header_first = regular_ ? start == FileStart::blank : !header_written_;
  const bool written = (!line_feed_first || write_all(fd_, "\n")) &&
                       (!header_first || write_all(fd_, header_)) && write_all(fd_, row) &&
                       (!regular_ || sync_to_disk(fd_));
  if (!written) {
    const RecordFault fault = cannot_write();
    if (regular_) cut_back_to(fd_, size);
    return fault;
  }
  header_written_ = true;
  return {};
}
