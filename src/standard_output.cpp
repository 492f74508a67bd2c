#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int status_after_output(int status) {
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (!failed) return status;
  const int error = errno;
  if (error != 0)
    std::fprintf(stderr, "kalvor: write error: %s\n", std::strerror(error));
  else
    std::fputs("kalvor: write error\n", stderr);
  return 1;
}
