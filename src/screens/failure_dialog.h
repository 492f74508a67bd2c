#pragma once
// The dialog for a pipe size and schedule the table does not hold: re-enter the pipe (R) or define
// its dimensions by hand (M). Returns only when a manual definition was completed.
void run_failure_dialog();
