#pragma once
// A sizing run: each case of a case file computed over every nominal size of the pipe table that
// has its schedule, each size exactly as a batch row of the case with that size.
#include <cstdio>
#include <string_view>

#include "sizing/size_answer.h"
#include "sizing/size_options.h"

// Reads the header and the rows from in and writes the answers to out; bad input is reported and
// the exit status given as for a batch run.
int run_size(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
             const SizeOptions& options);
// The same for a file named by path, or standard input for "-".
int run_size_file(std::string_view path, std::FILE* out, std::FILE* errors,
                  const SizeOptions& options);
// One case row, the case_number-th of its run, sized as a sizing run sizes it, its answers given
// to the writer; false when the case or one of its sizes is refused. For a command that sizes the
// cases of its own run.
bool size_case_row(const CaseRow& row, long case_number, const SizeOptions& options,
                   SizeWriter& writer, TextOut& out);
// The same with the answers given to a writer of the caller's.
int run_size_with(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
                  const SizeOptions& options, SizeWriter& writer);
