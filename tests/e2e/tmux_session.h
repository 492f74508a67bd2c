#pragma once
// Drives the real program in a real terminal: a detached tmux session on a tmux server of its own
// (so tests may run side by side), in a UTF-8 locale with a 256-colour terminal type.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds default_timeout = 5s;

// A program run to its end.
struct ProcessResult {
  int exit_status = -1;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

// Runs argv (no shell) with standard input from stdin_path, its output and errors captured.
ProcessResult run_process(const std::vector<std::string>& argv,
                          const std::string& stdin_path = "/dev/null");

// The command line that starts kalvor with the given arguments (already quoted for a shell).
std::string kalvor_command_line(const std::string& arguments = "");
// A pane command: kalvor started from a shell, which then prints "EXITED:<status>" and, when the
// terminal's settings are as they were before kalvor started, "RESTORED".
std::vector<std::string> kalvor_from_shell(const std::string& arguments = "");
// A pane command: an interactive shell with the prompt "PROMPT> ", for job control.
std::vector<std::string> interactive_shell();

class TmuxSession {
 public:
  // Starts command (argv, run without a shell) in a pane of width x height. A pane whose program
  // has ended stays, so its last screen and exit status can be read.
  explicit TmuxSession(const std::vector<std::string>& command, int width = 80, int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Presses keys by tmux's names: "Enter", "Escape", "F1", "Up", "C-c", "M-1", "a", ...
  void press(const std::vector<std::string>& keys) const;
  // Types text literally, character by character.
  void type(const std::string& text) const;
  void resize(int width, int height) const;
  // From now on, every byte the pane's program writes to the terminal is appended to path.
  void copy_output_to(const std::string& path) const;

  // The pane's rows as UTF-8 text, trailing blanks kept.
  std::vector<std::string> screen() const;
  // length cells of row (1-based) from column col (1-based), as UTF-8.
  std::string text_at(int row, int col, int length) const;
  // The pane with its colours and attributes as escape sequences (one string per row).
  std::vector<std::string> screen_with_attributes() const;
  // A tmux format evaluated for the pane: "#{alternate_on}", "#{pane_dead_status}", ...
  std::string pane_format(const std::string& format) const;
  // The process id of the first child of the pane's program (kalvor under kalvor_from_shell).
  int child_pid() const;

  // Poll the pane until the condition holds: true, or false after the timeout.
  bool wait_until(const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = default_timeout) const;
  bool wait_for_text(const std::string& text,
                     std::chrono::milliseconds timeout = default_timeout) const;
  bool wait_for_text_at(int row, int col, const std::string& text,
                        std::chrono::milliseconds timeout = default_timeout) const;
  bool wait_until_gone(const std::string& text,
                       std::chrono::milliseconds timeout = default_timeout) const;
  // As wait_for_text, but the lines scrolled off the top count too: what a shell prints after
  // the program may scroll.
  bool wait_for_output(const std::string& text,
                       std::chrono::milliseconds timeout = default_timeout) const;

  // The pane's text, for failure messages.
  std::string dump() const;
  // The pane's text with the lines scrolled off its top.
  std::string history() const;

 private:
  std::string tmux(std::vector<std::string> arguments) const;

  std::string socket_;
};
