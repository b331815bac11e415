// How much memory the game itself holds. The process's own figures would not do: most of them is
// the graphics driver's, which no clean-up of ours gives back, and they are slow to read.
#pragma once

#include <cstdint>
#include <optional>

namespace fp {

// In bytes.
struct MemoryFigures {
  std::int64_t heap = 0;    // Everything made with `new`.
  std::int64_t assets = 0;  // Pictures and sounds, as their MemoryCharges report them.

  std::int64_t Total() const { return heap + assets; }
};

class Memory {
 public:
  // Cheap enough for every frame.
  static MemoryFigures Figures();

  // Makes Figures() answer with these, or with the true ones again.
  static void Override(std::optional<MemoryFigures> figures);
};

// A member of whatever owns memory that a C library allocated: counts those bytes while it lives.
class MemoryCharge {
 public:
  explicit MemoryCharge(std::int64_t bytes = 0);
  MemoryCharge(MemoryCharge&& other) noexcept;
  MemoryCharge& operator=(MemoryCharge&& other) noexcept;
  ~MemoryCharge();

 private:
  std::int64_t bytes_;
};

}  // namespace fp
