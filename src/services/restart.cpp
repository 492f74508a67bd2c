#include "services/restart.h"

void restart_pass(PassStep target) {
  throw RestartPass{target};
}

void end_program() {
  throw ProgramEnd{};
}
