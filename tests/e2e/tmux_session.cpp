#include "e2e/tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr auto poll_interval = 20ms;

// The environment every tmux server (and so every pane) starts with.
void set_terminal_environment() {
  setenv("LANG", "C.UTF-8", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("TMUX");
  unsetenv("NO_COLOR");
  unsetenv("ESCDELAY");
}

// Reads both pipes to their end together, so that neither can fill up and stall the child.
void read_both(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd sources[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  int open_count = 2;
  while (open_count > 0) {
    poll(sources, 2, -1);
    for (int i = 0; i < 2; ++i) {
      if (sources[i].fd < 0 || sources[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t count = read(sources[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        texts[i]->append(buffer, count);
      } else {
        sources[i].fd = -1;
        --open_count;
      }
    }
  }
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::u32string decode_utf8(const std::string& text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    decoded.push_back(code);
    i += extra + 1;
  }
  return decoded;
}

std::string encode_utf8(const std::u32string& text) {
  std::string encoded;
  for (const char32_t code : text) {
    if (code < 0x80) {
      encoded.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      encoded.push_back(static_cast<char>(0xC0 | (code >> 6)));
      encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      encoded.push_back(static_cast<char>(0xE0 | (code >> 12)));
      encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      encoded.push_back(static_cast<char>(0xF0 | (code >> 18)));
      encoded.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return encoded;
}

std::string unique_socket_name() {
  static int sessions_started = 0;
  return "kalvor-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++sessions_started);
}

}  // namespace

ProcessResult run_process(const std::vector<std::string>& argv, const std::string& stdin_path) {
  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Only the three standard descriptors reach the program (a tmux server would keep any other
    // pipe end open and so never let the output end).
    const int input = open(stdin_path.c_str(), O_RDONLY | O_CLOEXEC);
    dup2(input, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    set_terminal_environment();
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  ProcessResult result;
  read_both(out_pipe[0], err_pipe[0], result.out, result.err);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string kalvor_command_line(const std::string& arguments) {
  std::string line = std::string("'") + KALVOR_BINARY + "'";
  if (!arguments.empty()) line += " " + arguments;
  return line;
}

std::vector<std::string> kalvor_from_shell(const std::string& arguments) {
  return {"bash", "-c",
          "settings=$(stty -g); " + kalvor_command_line(arguments) +
              "; echo EXITED:$?; [ \"$(stty -g)\" = \"$settings\" ] && echo RESTORED"};
}

std::vector<std::string> interactive_shell() {
  return {"env", "PS1=PROMPT> ", "bash", "--norc", "--noprofile", "-i"};
}

// The options must be set before the pane starts, so all goes in one list of tmux commands.
TmuxSession::TmuxSession(const std::vector<std::string>& command, int width, int height)
    : socket_(unique_socket_name()) {
  // clang-format off
  std::vector<std::string> arguments = {
      "start-server", ";",
      "set-option", "-s", "escape-time", "0", ";",
      "set-option", "-g", "default-terminal", "screen-256color", ";",
      "set-option", "-g", "remain-on-exit", "on", ";",
      "new-session", "-d", "-s", "e2e", "-x", std::to_string(width), "-y", std::to_string(height)};
  // clang-format on
  arguments.insert(arguments.end(), command.begin(), command.end());
  tmux(arguments);
}

TmuxSession::~TmuxSession() {
  run_process({"tmux", "-L", socket_, "kill-server"});
}

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-u", "-f", "/dev/null", "-L", socket_});
  const ProcessResult result = run_process(arguments);
  if (result.exit_status != 0) ADD_FAILURE() << arguments[6] << ": " << result.err;
  return result.out;
}

void TmuxSession::press(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments = {"send-keys", "-t", "e2e"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  tmux(arguments);
}

void TmuxSession::type(const std::string& text) const {
  tmux({"send-keys", "-t", "e2e", "-l", text});
}

void TmuxSession::resize(int width, int height) const {
  tmux({"resize-window", "-t", "e2e", "-x", std::to_string(width), "-y", std::to_string(height)});
}

void TmuxSession::copy_output_to(const std::string& path) const {
  tmux({"pipe-pane", "-o", "-t", "e2e", "cat >> '" + path + "'"});
}

std::vector<std::string> TmuxSession::screen() const {
  return split_lines(tmux({"capture-pane", "-p", "-N", "-t", "e2e"}));
}

std::string TmuxSession::text_at(int row, int col, int length) const {
  const std::vector<std::string> rows = screen();
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  const std::u32string cells = decode_utf8(rows[row - 1]);
  if (col < 1 || col > static_cast<int>(cells.size())) return {};
  return encode_utf8(cells.substr(col - 1, length));
}

std::vector<std::string> TmuxSession::screen_with_attributes() const {
  return split_lines(tmux({"capture-pane", "-p", "-N", "-e", "-t", "e2e"}));
}

std::string TmuxSession::pane_format(const std::string& format) const {
  std::string value = tmux({"display-message", "-p", "-t", "e2e", format});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

int TmuxSession::child_pid() const {
  const std::string pid = pane_format("#{pane_pid}");
  std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
  int child = 0;
  children >> child;
  return child;
}

bool TmuxSession::wait_until(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(poll_interval);
  }
}

bool TmuxSession::wait_for_text(const std::string& text, std::chrono::milliseconds timeout) const {
  return wait_until([&] { return dump().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::wait_for_text_at(int row, int col, const std::string& text,
                                   std::chrono::milliseconds timeout) const {
  const int length = static_cast<int>(decode_utf8(text).size());
  return wait_until([&] { return text_at(row, col, length) == text; }, timeout);
}

bool TmuxSession::wait_until_gone(const std::string& text,
                                  std::chrono::milliseconds timeout) const {
  return wait_until([&] { return dump().find(text) == std::string::npos; }, timeout);
}

bool TmuxSession::wait_for_output(const std::string& text,
                                  std::chrono::milliseconds timeout) const {
  return wait_until([&] { return history().find(text) != std::string::npos; }, timeout);
}

std::string TmuxSession::history() const {
  return tmux({"capture-pane", "-p", "-S", "-", "-t", "e2e"});
}

std::string TmuxSession::dump() const {
  std::string text;
  for (const std::string& row : screen()) text += row + "\n";
  return text;
}
