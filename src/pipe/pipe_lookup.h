#pragma once
// The pipe's dimensions: from the pipe table by size and schedule, or defined by hand after the
// failure dialog.
void check_pipe_definition();
void show_manual_pipe_screen();
void enter_manual_pipe_fields();
