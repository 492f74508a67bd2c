#pragma once
// The end of a run that wrote to standard output: what was written must have reached it.

// Flushes standard output. Returns status when all went out; otherwise reports the write error on
// standard error, as GNU tools do, and returns 1.
int status_after_output(int status);
