// How the real program ends when a signal comes, the terminal goes away or stops reading, and
// what it refuses at start.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "e2e/tmux_session.h"

namespace {

const std::string title_prompt = "Strike Any Key to Continue";

// kalvor on a pseudo-terminal that is not its controlling terminal, so that closing the master
// sends it no SIGHUP; nobody reads its output unless asked to.
class DetachedTerminal {
 public:
  DetachedTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) ADD_FAILURE() << "openpty";
    tcgetattr(master_, &before_);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      close(master_);
      for (int fd = 0; fd <= 2; ++fd) dup2(slave, fd);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(KALVOR_BINARY, KALVOR_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(slave);
  }
  ~DetachedTerminal() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  DetachedTerminal(const DetachedTerminal&) = delete;
  DetachedTerminal& operator=(const DetachedTerminal&) = delete;

  // Reads the output until text has come.
  bool wait_for_output(const std::string& text) {
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + default_timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd source{master_, POLLIN, 0};
      if (poll(&source, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) return false;
      output.append(buffer, count);
      if (output.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void close_master() {
    close(master_);
    master_ = -1;
  }
  int pid() const { return pid_; }
  // The exit status (128 + the signal for a signal), or -1 when it has not ended in time.
  int wait_for_end() {
    const auto deadline = std::chrono::steady_clock::now() + default_timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
  // Whether the terminal has its line editing and echo back, as before the program.
  bool settings_restored() const {
    termios now{};
    tcgetattr(master_, &now);
    const tcflag_t kept = ICANON | ECHO;
    return (now.c_lflag & kept) == (before_.c_lflag & kept) &&
           (now.c_iflag & IXON) == (before_.c_iflag & IXON);
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  termios before_{};
};

TEST(TerminalEnd, ATerminalGoneEndsTheProgramAsAHangUpWould) {
  DetachedTerminal terminal;
  ASSERT_TRUE(terminal.wait_for_output(title_prompt));
  terminal.close_master();
  EXPECT_EQ(terminal.wait_for_end(), 129);
}

// Nobody reads the output, and each size change redraws the whole screen, so the output soon
// blocks; the signals still end the program, with the terminal's settings given back.
TEST(TerminalEnd, SignalsEndTheProgramWhileItsOutputIsBlocked) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    DetachedTerminal terminal;
    ASSERT_TRUE(terminal.wait_for_output(title_prompt));
    for (int i = 0; i < 100; ++i) {
      kill(terminal.pid(), SIGWINCH);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(kill(terminal.pid(), signal_number), 0);
    EXPECT_EQ(terminal.wait_for_end(), 128 + signal_number) << signal_number;
    EXPECT_TRUE(terminal.settings_restored()) << signal_number;
  }
}

// Each signal whose default action ends a process restores the terminal and still ends it;
// SIGPIPE is ignored, so that a record piped to a program that ended fails only its write.
TEST(TerminalEnd, OtherFatalSignalsRestoreTheTerminalAndEndByTheSignal) {
  for (const int signal_number : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    TmuxSession session{{"bash", "-c",
                         "ulimit -c 0; settings=$(stty -g); " + kalvor_command_line() +
                             "; echo EXITED:$?; [ \"$(stty -g)\" = \"$settings\" ] && echo "
                             "RESTORED"}};
    ASSERT_TRUE(session.wait_for_text(title_prompt)) << session.dump();
    ASSERT_EQ(kill(session.child_pid(), signal_number), 0);
    const std::string exit_line = "EXITED:" + std::to_string(128 + signal_number);
    EXPECT_TRUE(session.wait_for_output(exit_line)) << signal_number << session.history();
    EXPECT_TRUE(session.wait_for_output("RESTORED")) << signal_number << session.history();
    EXPECT_EQ(session.pane_format("#{alternate_on}"), "0") << signal_number;
  }
}

TEST(TerminalStart, ATerminalWithoutCursorAddressingIsRefused) {
  TmuxSession session{{"bash", "-c", "TERM=dumb " + kalvor_command_line() + "; echo EXITED:$?"}};
  EXPECT_TRUE(session.wait_for_output("EXITED:2")) << session.history();
  EXPECT_NE(session.history().find("no cursor addressing"), std::string::npos) << session.history();
}

// A terminal type the terminfo database lacks, or none, is refused with status 2, leaving nothing
// allocated behind (the sanitizer build would end with its own status).
TEST(TerminalStart, AnUnknownOrEmptyTerminalTypeIsRefused) {
  for (const char* type : {"no-such-terminal", ""}) {
    TmuxSession session{
        {"bash", "-c",
         "TERM='" + std::string(type) + "' " + kalvor_command_line() + "; echo EXITED:$?"}};
    EXPECT_TRUE(session.wait_for_output("EXITED:2")) << type << session.history();
    const std::string refusal = "cannot use the terminal type \"" + std::string(type) + "\"";
    EXPECT_NE(session.history().find(refusal), std::string::npos) << session.history();
  }
}

TEST(TerminalStart, LinesAndColumnsDoNotOverrideTheRealSize) {
  TmuxSession session{{"env", "LINES=25", "COLUMNS=80", KALVOR_BINARY}, 40, 10};
  EXPECT_TRUE(session.wait_for_text("this one is 40 x 10.")) << session.dump();
}

// "kalvor needs a terminal of at least 80 x 25;" broken at blanks, the sizes kept whole.
TEST(TerminalStart, TheSizeNoticeWrapsToShowWholeOnTwentyByFive) {
  TmuxSession session{{KALVOR_BINARY}, 20, 5};
  ASSERT_TRUE(session.wait_for_text("Please enlarge it.")) << session.dump();
  const std::vector<std::string> expected = {"kalvor needs a", "terminal of at least", "80 x 25;",
                                             "this one is 20 x 5.", "Please enlarge it."};
  const std::vector<std::string> rows = session.screen();
  ASSERT_EQ(rows.size(), expected.size()) << session.dump();
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(rows[i].find(expected[i]), std::string::npos) << session.dump();
}

TEST(CommandLine, AFailedWriteOfHelpOrVersionIsReported) {
  for (const std::string& command : {kalvor_command_line("--help") + " > /dev/full",
                                     kalvor_command_line("--version") + " >&-"}) {
    const ProcessResult result = run_process({"bash", "-c", command});
    EXPECT_EQ(result.exit_status, 1) << command;
    EXPECT_EQ(result.err.rfind("kalvor: cannot write to standard output: ", 0), 0u)
        << command << ": " << result.err;
  }
}

}  // namespace
