#pragma once
// A run of lines: each line of a case file, its consecutive rows of one `line` name, computed
// segment after segment and written with its total row. A row without a line name is a line of
// its own.
#include <cstdio>
#include <string_view>

#include "line/line_options.h"

int run_line(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
             const LineOptions& options);
// The same for a file named by path, or standard input for "-".
int run_line_file(std::string_view path, std::FILE* out, std::FILE* errors,
                  const LineOptions& options);
