// The record file shared by recorders: whole rows under one header, whatever the file is, and a
// write that fails leaves the file as it was.
#include "record/record_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/batch_output.h"

// A sync the test makes fail: every other call goes to the system's own.
std::atomic<int> failing_fsync_errno{0};

extern "C" int fsync(int fd) {
  if (failing_fsync_errno != 0) {
    errno = failing_fsync_errno;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

const std::string header_line = "time,project,velocity_fps\n";

// A line held in a TextOut, as the recorder hands its header and its rows over.
class Line {
 public:
  explicit Line(const std::string& text) { out_.put(text); }
  const TextOut& out() const { return out_; }

 private:
  std::array<char, 256> storage_{};
  TextOut out_{storage_};
};

std::string row_line(int recorder, int row) {
  return "2026-01-0" + std::to_string(recorder) + "T10:00:00+01:00,RUN " + std::to_string(row) +
         ",9.5\n";
}

class RecordFileTest : public ::testing::Test {
 protected:
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  const std::filesystem::path dir = [] {
    std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("kalvor_record_file_" + std::to_string(getpid()));
    std::filesystem::create_directory(made);
    return made;
  }();
  const Line header{header_line};
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RecordFileTest, OpeningWritesNothingAndTheFirstRowBringsTheHeader) {
  RecordFile file;
  ASSERT_FALSE(file.open(path("passes.csv"), header.out()).failed());
  EXPECT_TRUE(std::filesystem::exists(dir / "passes.csv"));
  EXPECT_EQ(read("passes.csv"), "");
  ASSERT_FALSE(file.append(Line(row_line(1, 1)).out()).failed());
  ASSERT_FALSE(file.append(Line(row_line(1, 2)).out()).failed());
  EXPECT_EQ(read("passes.csv"), header_line + row_line(1, 1) + row_line(1, 2));
}

// Both open the new file before either writes; the second finds the first one's header.
TEST_F(RecordFileTest, TwoRecordersOnANewFileWriteOneHeader) {
  RecordFile first;
  RecordFile second;
  ASSERT_FALSE(first.open(path("passes.csv"), header.out()).failed());
  ASSERT_FALSE(second.open(path("passes.csv"), header.out()).failed());
  ASSERT_FALSE(second.append(Line(row_line(2, 1)).out()).failed());
  ASSERT_FALSE(first.append(Line(row_line(1, 1)).out()).failed());
  EXPECT_EQ(read("passes.csv"), header_line + row_line(2, 1) + row_line(1, 1));
}

TEST_F(RecordFileTest, RecordersAppendingAtOnceLeaveOneHeaderAndWholeRows) {
  constexpr int recorders = 4;
  constexpr int rows_each = 25;
  std::vector<std::thread> threads;
  for (int r = 1; r <= recorders; ++r) {
    threads.emplace_back([&, r] {
      RecordFile file;
      EXPECT_FALSE(file.open(path("passes.csv"), header.out()).failed());
      for (int row = 1; row <= rows_each; ++row)
        EXPECT_FALSE(file.append(Line(row_line(r, row)).out()).failed());
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> lines = lines_of(read("passes.csv"));
  ASSERT_EQ(lines.size(), 1u + recorders * rows_each);
  EXPECT_EQ(lines[0] + "\n", header_line);
  std::vector<std::string> expected;
  for (int r = 1; r <= recorders; ++r)
    for (int row = 1; row <= rows_each; ++row) expected.push_back(row_line(r, row));
  std::vector<std::string> got;
  for (std::size_t i = 1; i < lines.size(); ++i) got.push_back(lines[i] + "\n");
  std::ranges::sort(expected);
  std::ranges::sort(got);
  EXPECT_EQ(got, expected);
}

// A row torn off by a crash or a full disk must not swallow the next one.
TEST_F(RecordFileTest, ARowStartsOnALineOfItsOwn) {
  const struct {
    const char* what;
    std::string before;
  } cases[] = {
      {"a torn last row", header_line + row_line(1, 1) + "2026-01-01T11:00"},
      {"the header alone, without its line feed", header_line.substr(0, header_line.size() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordFile file;
    ASSERT_FALSE(file.open(write("passes.csv", c.before), header.out()).failed());
    ASSERT_FALSE(file.append(Line(row_line(2, 1)).out()).failed());
    EXPECT_EQ(read("passes.csv"), c.before + "\n" + row_line(2, 1));
  }
}

// A spreadsheet that saved the record back may have put a byte order mark first, ended its lines
// in CRLF, or left a file of blank lines: the record goes on in it.
TEST_F(RecordFileTest, ARecordSavedBackByASpreadsheetIsAppendedTo) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string crlf_header = header_line.substr(0, header_line.size() - 1) + "\r\n";
  const struct {
    const char* what;
    std::string before;
    std::string after;  // the file after one row is appended
  } cases[] = {
      {"a byte order mark", bom + header_line, bom + header_line},
      {"CRLF line ends", crlf_header, crlf_header},
      {"both, and a row", bom + crlf_header + "A,B,1\r\n", bom + crlf_header + "A,B,1\r\n"},
      {"the header alone in CRLF, without its line feed",
       crlf_header.substr(0, crlf_header.size() - 1), crlf_header},
      {"one blank line", "\n", "\n" + header_line},
      {"blank lines in CRLF", "\r\n\r\n", "\r\n\r\n" + header_line},
      {"a byte order mark and a carriage return", "\xEF\xBB\xBF\r",
       "\xEF\xBB\xBF\r\n" + header_line},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordFile file;
    ASSERT_FALSE(file.open(write("saved.csv", c.before), header.out()).failed());
    ASSERT_FALSE(file.append(Line(row_line(1, 1)).out()).failed());
    EXPECT_EQ(read("saved.csv"), c.after + row_line(1, 1));
  }
}

TEST_F(RecordFileTest, AFileWithOtherColumnsIsRefused) {
  const std::string other_header = "time,project,pipeline,velocity_fps\n";
  for (const std::string& before :
       {other_header + row_line(1, 1), std::string("time,proj"), header_line.substr(1),
        std::string("time,project,velocity_fps,status\n"),
        std::string("\xEF\xBB\xBFtime,project,velocity_fps,status\r\n"), "\xEF\xBB" + header_line,
        "\n " + header_line, header_line.substr(0, header_line.size() - 1) + "\r,x\n"}) {
    SCOPED_TRACE(before);
    RecordFile file;
    const RecordFault fault = file.open(write("old.csv", before), header.out());
    EXPECT_EQ(fault.kind, RecordFault::Kind::other_columns);
    EXPECT_EQ(record_fault_text("old.csv", fault),
              "old.csv was written with other columns; use a new file");
    EXPECT_EQ(read("old.csv"), before) << "left as it was";
  }
  // Another version may take a new file between this one's start and its first row.
  RecordFile file;
  ASSERT_FALSE(file.open(path("new.csv"), header.out()).failed());
  write("new.csv", other_header);
  EXPECT_EQ(file.append(Line(row_line(1, 1)).out()).kind, RecordFault::Kind::other_columns);
  EXPECT_EQ(read("new.csv"), other_header);
}

// The file may grow no further than its limit (as on a full disk): the write stops within the
// row, and the file is cut back to the rows before it.
TEST_F(RecordFileTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string before = header_line + row_line(1, 1);
  RecordFile file;
  ASSERT_FALSE(file.open(write("passes.csv", before), header.out()).failed());
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit kept = limit;
  limit.rlim_cur = before.size() + 10;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const RecordFault fault = file.append(Line(row_line(1, 2)).out());
  setrlimit(RLIMIT_FSIZE, &kept);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(fault.kind, RecordFault::Kind::cannot_write);
  EXPECT_EQ(record_fault_text("passes.csv", fault), "passes.csv: File too large");
  EXPECT_EQ(read("passes.csv"), before);
  ASSERT_FALSE(file.append(Line(row_line(1, 3)).out()).failed());
  EXPECT_EQ(read("passes.csv"), before + row_line(1, 3));
}

// A row is on the disk before the append returns: a failed sync is the write's failure.
TEST_F(RecordFileTest, AFailedSyncGivesTheErrorAndLeavesTheFileAsItWas) {
  const std::string before = header_line + row_line(1, 1);
  RecordFile file;
  ASSERT_FALSE(file.open(write("passes.csv", before), header.out()).failed());
  failing_fsync_errno = EIO;
  const RecordFault fault = file.append(Line(row_line(1, 2)).out());
  failing_fsync_errno = 0;
  EXPECT_EQ(fault.kind, RecordFault::Kind::cannot_write);
  EXPECT_EQ(record_fault_text("passes.csv", fault), "passes.csv: Input/output error");
  EXPECT_EQ(read("passes.csv"), before);
}

TEST_F(RecordFileTest, ALineThatOverflowedItsBufferIsNotWritten) {
  std::array<char, 8> small{};
  TextOut overflowed(small);
  overflowed.put(row_line(1, 1));
  ASSERT_TRUE(overflowed.overflowed());
  RecordFile file;
  ASSERT_FALSE(file.open(write("passes.csv", header_line), header.out()).failed());
  EXPECT_EQ(file.append(overflowed).kind, RecordFault::Kind::line_too_long);
  EXPECT_EQ(read("passes.csv"), header_line);
  EXPECT_EQ(file.open(path("other.csv"), overflowed).kind, RecordFault::Kind::line_too_long);
}

// Neither is read, cut back or synced; each gets the header before this program's first row.
TEST_F(RecordFileTest, NullDeviceAndPipeTakeTheRows) {
  RecordFile null_device;
  ASSERT_FALSE(null_device.open("/dev/null", header.out()).failed());
  EXPECT_FALSE(null_device.append(Line(row_line(1, 1)).out()).failed());

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  RecordFile pipe_file;
  ASSERT_FALSE(pipe_file.open("/dev/fd/" + std::to_string(ends[1]), header.out()).failed());
  close(ends[1]);
  ASSERT_FALSE(pipe_file.append(Line(row_line(1, 1)).out()).failed());
  ASSERT_FALSE(pipe_file.append(Line(row_line(1, 2)).out()).failed());
  pipe_file.close();
  std::string got;
  char chunk[512];
  for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) got.append(chunk, n);
  close(ends[0]);
  EXPECT_EQ(got, header_line + row_line(1, 1) + row_line(1, 2));
}

TEST_F(RecordFileTest, AFifoIsTakenOnlyWhileAProcessReadsIt) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  RecordFile file;
  const RecordFault fault = file.open(path("fifo"), header.out());
  EXPECT_EQ(fault.kind, RecordFault::Kind::no_reader);
  EXPECT_EQ(record_fault_text("fifo", fault), "fifo: no process is reading");

  const int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_FALSE(file.open(path("fifo"), header.out()).failed());
  ASSERT_FALSE(file.append(Line(row_line(1, 1)).out()).failed());
  char chunk[512];
  const ssize_t n = ::read(reader, chunk, sizeof chunk);
  close(reader);
  EXPECT_EQ(std::string(chunk, n > 0 ? n : 0), header_line + row_line(1, 1));
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedSaysWhy) {
  RecordFile file;
  const RecordFault fault = file.open(dir.string(), header.out());
  EXPECT_EQ(record_fault_text("folder", fault),
            "folder: cannot be opened for appending: Is a directory");
}

}  // namespace
