// Physics layers: named groups of colliders, and which groups meet each other.
#pragma once

#include <cstdint>
#include <string_view>

namespace fp {

// One layer, or several joined with |. The same name always gives the same layer.
class Layers {
 public:
  // The layer "Default", which meets itself.
  Layers() = default;
  // Throws beyond the sixteenth name.
  explicit Layers(std::string_view name);
  static Layers All() { return FromBits(UINT16_MAX); }

  // Lets these layers and the others collide and set off each other's triggers. Casts and point
  // tests take no notice. Colliders that are already in the scene may not either.
  void Meet(Layers others) const;
  Layers Met() const;

  Layers operator|(Layers others) const { return FromBits(bits_ | others.bits_); }
  bool Has(Layers any) const { return bits_ & any.bits_; }
  bool operator==(const Layers&) const = default;
  uint16_t Bits() const { return bits_; }

 private:
  static Layers FromBits(uint16_t bits);

  uint16_t bits_ = 1;
};

}  // namespace fp
