/*
 * Counts the heap by replacing the global new and delete, and the assets by the MemoryCharge
 * objects that are alive. Both totals are atomics, which Memory::Figures reads unless Override has
 * put other figures in their place. The operators at the end only forward to the three helpers, so
 * the counting is done in one place.
 */
#include "engine/system/memory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace fp {
namespace {

// Allocations may happen before the constructors of statics have run. constinit makes the counters
// ready from the start, so no late initialisation can wipe what was already counted.
constinit std::atomic<std::int64_t> heap_bytes = 0;
constinit std::atomic<std::int64_t> asset_bytes = 0;
constinit std::optional<MemoryFigures> overridden;

void* TryAllocate(std::size_t size) noexcept {
  // malloc(0) may return null, which would look like a failure, while `new` must give a real
  // pointer even for no bytes.
  void* block = std::malloc(size == 0 ? 1 : size);
  // Counts what malloc really set aside, which may exceed `size`. Release asks the same question
  // of the same block, so it subtracts the same number without having to store it.
  if (block) heap_bytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
  return block;
}

void* Allocate(std::size_t size) {
  if (void* block = TryAllocate(size)) return block;
  throw std::bad_alloc();
}

void Release(void* block) noexcept {
  if (block) heap_bytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

MemoryFigures Memory::Figures() {
  return overridden.value_or(MemoryFigures{.heap = heap_bytes, .assets = asset_bytes});
}

void Memory::Override(std::optional<MemoryFigures> figures) { overridden = figures; }

MemoryCharge::MemoryCharge(std::int64_t bytes) : bytes_(bytes) { asset_bytes += bytes_; }

MemoryCharge::MemoryCharge(MemoryCharge&& other) noexcept
    : bytes_(std::exchange(other.bytes_, 0)) {}

MemoryCharge& MemoryCharge::operator=(MemoryCharge&& other) noexcept {
  // The old charge passes to `other` and is subtracted when that one is destroyed.
  std::swap(bytes_, other.bytes_);
  return *this;
}

MemoryCharge::~MemoryCharge() { asset_bytes -= bytes_; }

}  // namespace fp

// Every form is replaced, because a sanitizer's runtime brings its own of any that is left out.
void* operator new(std::size_t size) { return fp::Allocate(size); }
void* operator new[](std::size_t size) { return fp::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return fp::TryAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return fp::TryAllocate(size);
}
void operator delete(void* block) noexcept { fp::Release(block); }
void operator delete[](void* block) noexcept { fp::Release(block); }
void operator delete(void* block, std::size_t) noexcept { fp::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { fp::Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { fp::Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { fp::Release(block); }
