#include "pipe/piping_screen.h"

void show_piping_screen() {}
void enter_piping_fields() {}
