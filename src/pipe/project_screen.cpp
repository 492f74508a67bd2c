#include "pipe/project_screen.h"

void show_project_screen() {}
void enter_project_fields() {}
