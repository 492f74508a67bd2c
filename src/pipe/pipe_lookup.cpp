#include "pipe/pipe_lookup.h"

void check_pipe_definition() {}
void show_manual_pipe_screen() {}
void enter_manual_pipe_fields() {}
