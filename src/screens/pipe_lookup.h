#pragma once
// The pipe's dimensions: from the pipe table by size and schedule, or defined by hand after the
// failure dialog. Returns when the pipe is defined; otherwise the pass starts again.
void check_pipe_definition();
