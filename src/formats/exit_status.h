#pragma once
// The exit statuses of the program, which every command shares.

// A run over a case file: every case computed, some refused, or input that cannot be used or
// output that cannot be written.
inline constexpr int exit_all_computed = 0;
inline constexpr int exit_some_refused = 1;
inline constexpr int exit_bad_input = 2;
// The command line: a help or version that cannot be written, and a wrong use.
inline constexpr int exit_write_failed = 1;
inline constexpr int exit_usage_error = 2;
