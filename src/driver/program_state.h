#pragma once
// Every piece of the program's mutable state, in one place: the job variables, the video memory,
// the window stack, the built-in tables, the key codes, the soft-key labels and the keyboard's
// typeahead and traps. A new global belongs in reset_program_state, so that the program's start
// and every test begin from the same state.
void reset_program_state();
