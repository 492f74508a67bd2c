#pragma once
// Counts every operator new of the benchmark program, so that a pass that allocates shows up.

// The number of operator new calls since the program started.
long allocation_count();
