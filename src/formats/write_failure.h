#pragma once
// The one message for output that cannot be written, whichever command was writing it.
#include <cstdio>

void report_write_failure(std::FILE* errors, int error_number);
