// kalvor: single-line pipe flow calculator.
#include <cstdio>
#include <exception>

#include "cli/commands.h"
#include "driver/program.h"
#include "platform/platform.h"
#include "services/restart.h"

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;

// Returns the interactive program's exit status. Every end of the program comes through here.
int run_in_terminal(CalculationMethods methods) {
  if (!platform_start()) return exit_usage;
  try {
    run_program(methods);
  } catch (const ProgramEnd&) {
  } catch (const TerminalEnd& end) {
    platform_stop();
    return end.exit_status;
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
  return run_command(argc, argv, run_in_terminal);
}
