/*
 * Lends each object a slot and steps the slot's generation when the object dies, so that old
 * handles stop matching before the slot is lent again.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace fp {
namespace {

// Never freed, so that objects destroyed at program exit can still hand back their slots.
std::vector<uint32_t>& freeSlots = *new std::vector<uint32_t>;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(Handle::generations.size()));
    Handle::generations.push_back(1);
  }
  handle_ = {freeSlots.back(), Handle::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Object::~Object() {
  ++Handle::generations[handle_.slot];
  freeSlots.push_back(handle_.slot);
}

void ThrowDeadReference() {
  throw std::logic_error("A reference was used that is empty, or whose object has been destroyed");
}

}  // namespace fp
