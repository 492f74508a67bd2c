#include "fluid/fluid_screen.h"

void show_fluid_screen() {}
void enter_fluid_fields() {}
