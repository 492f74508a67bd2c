#include "pipe/tables.h"

BuiltInTables tables;

void load_pipe_table() {}
void load_fitting_table_1() {}
void load_fitting_table_2() {}
