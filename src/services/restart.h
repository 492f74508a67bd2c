#pragma once
// The pass's only non-local transfers of control. Both are exceptions: a restart is caught by the
// driver's pass loop, the program's end by main, so every running step and trap handler ends.

// The steps at which a restarted pass resumes.
enum class PassStep { show_piping_screen, show_fluid_screen };

struct RestartPass {
  PassStep target;
};

struct ProgramEnd {};

[[noreturn]] void restart_pass(PassStep target = PassStep::show_piping_screen);
[[noreturn]] void end_program();
