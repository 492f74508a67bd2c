#pragma once
// The screen furniture every screen shares: the block banner, the function-key line on row 25
// and the blinking key wait.
#include "text.h"

// Soft-key labels of F1 to F10 (index 0 to 9), shown on the function-key line.
extern Text soft_key_labels[10];

void draw_header();
void show_key_line();
void wait_any_key();
