// An idea is a special element together with a way of placing it that makes it matter.
#pragma once

#include <span>
#include <string_view>

#include "levels/generate/storey.h"

namespace fp::levels {

enum class Role { Help, Hindrance, Twist };

struct Idea {
  int FirstLevel() const;
  // Whether the board shows the element.
  bool IsOn(const Board& board) const;

  std::string_view name;
  Role role;
  Kind kind;
  Cover cover;
  // It leaves a storey as it is when there is no good place.
  void (*place)(const Storey&, const Idea&);
};

std::span<const Idea> Ideas();

}  // namespace fp::levels
