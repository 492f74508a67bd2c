#pragma once
// A solve: each case, or each line, of a case file at the flow or the inlet pressure that brings
// its outlet to a target pressure, found by bisection; the rows at that value, with the quantity
// solved for and its value.
#include <cstdio>
#include <string_view>

#include "solve/solve_options.h"

int run_solve(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
              const SolveOptions& options);
int run_solve_file(std::string_view path, std::FILE* out, std::FILE* errors,
                   const SolveOptions& options);
