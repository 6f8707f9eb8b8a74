#pragma once

// Counts every heap allocation of the benchmark program. Include in exactly one file of a
// benchmark, which then reads `benchAllocations`.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> benchAllocations{0};

void* operator new(std::size_t size) {
  benchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
