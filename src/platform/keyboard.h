#pragma once
// The keyboard as the program's key readers see it: a typeahead buffer in front of the platform,
// and the F1 and F10 traps. Once a key is trapped, its presses are taken out of the key stream
// and mark the trap pending; pending handlers run at trap points only.
#include "platform/platform.h"

using TrapHandler = void (*)();

enum class TrappedKey { f1, f10 };

// Arms the trap of one key; from then on that key never reaches a key reader.
void arm_trap(TrappedKey key, TrapHandler handler);

// A key reader's poll: a trap point, then blocks until a key that is not trapped arrives.
PcKey wait_for_key();
// A poll without a trap point (the line input of the prompts): trapped keys are still taken out
// and marked pending, but no handler runs.
PcKey wait_for_key_without_traps();
// Collects the keys typed so far and runs the pending handlers (between the driver's steps).
void trap_point();

// Forgets all typeahead, traps and pending marks (program start).
void reset_keyboard();
