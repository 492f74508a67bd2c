/*
 * Reports a failed write as one line that ends in strerror's text for the given errno value.
 */
#include "formats/write_failure.h"

#include <cstring>

void report_write_failure(std::FILE* errors, int error_number) {
  std::fprintf(errors, "kalvor: cannot write to standard output: %s\n",
               std::strerror(error_number));
}
