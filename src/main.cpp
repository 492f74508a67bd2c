// kalvor: single-line pipe flow calculator.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "driver/program.h"
#include "platform/platform.h"
#include "services/restart.h"

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;

void print_usage(std::FILE* to) {
  std::fputs("usage: kalvor [--help | --version]\n", to);
}

void print_help() {
  print_usage(stdout);
  std::puts(
      "\n"
      "Friction loss of a liquid, gas or steam in a run of pipe with valves and fittings.\n"
      "Runs full screen in a terminal of at least 80 x 25. F1 shows help, F10 asks whether\n"
      "to quit (Alt+1 and Alt+0 do the same where the terminal keeps F1 or F10).\n"
      "\n"
      "  --help     show this text\n"
      "  --version  show the version");
}

// Returns the program's exit status.
int run_in_terminal() {
  if (!platform_start()) return exit_usage;
  try {
    run_program();
  } catch (const ProgramEnd&) {
  } catch (const std::exception& error) {
    platform_stop();
    std::fprintf(stderr, "kalvor: unexpected error: %s\n", error.what());
    return exit_failure;
  } catch (...) {
    platform_stop();
    std::fputs("kalvor: unexpected error\n", stderr);
    return exit_failure;
  }
  platform_stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    print_help();
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kalvor %s\n", program_version);
    return 0;
  }
  if (argc > 1) {
    print_usage(stderr);
    return exit_usage;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("kalvor: standard input and output must be a terminal\n", stderr);
    return exit_usage;
  }
  return run_in_terminal();
}
