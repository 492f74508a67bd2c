// kalvor: single-line pipe flow calculator.
#include <cstdio>
#include <cstring>

#include "driver/program.h"
#include "driver/restart.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--version") == 0) {
      std::printf("kalvor %s\n", program_version);
      return 0;
    }
  }
  if (!platform_start()) return 2;
  try {
    run_program();
  } catch (const ProgramEnd&) {
  }
  platform_stop();
  return 0;
}
