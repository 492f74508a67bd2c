#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

long allocations = 0;

}  // namespace

long allocation_count() {
  return allocations;
}

// The counting replacements of the global allocation functions, kept out of line so that the
// compiler sees the pairs of new and delete as they are, malloc and free.

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc{};
}

[[gnu::noinline]] void* operator new[](std::size_t size) {
  return operator new(size);
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}

[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
