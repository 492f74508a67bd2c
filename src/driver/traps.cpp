#include "driver/traps.h"

void install_key_traps() {}
void help_key_handler() {}
void quit_key_handler() {}
