// For windows that make their rows from a hidden one.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace fp {

// Fills the list with shown copies beside the original, named after it with their index.
inline void FillWithCopies(std::vector<Ref<GameObject>>& list, GameObject& original, size_t count) {
  while (list.size() < count) {
    GameObject& copy = Clone(original, original.Parent());
    copy.name = original.name + std::to_string(list.size());
    list.push_back(copy);
  }
}

}  // namespace fp
