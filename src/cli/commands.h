#pragma once
// What the program does with its arguments: the help or the version, a batch run, or the
// interactive program, with its record when --record FILE is given.

// Returns the exit status. run_interactive takes the terminal, runs the program and returns its
// exit status; the record file is opened before it is called, and a file that cannot be opened
// refuses the start with exit status 2 before the terminal is taken.
int run_command(int argc, const char* const* argv, int (*run_interactive)());
