// Rigs and emitters are measured in canvas units wherever they are shown.
#pragma once

#include "engine/math/affine.h"
#include "engine/render/sprite.h"

namespace fp {

// What one unit of the object that shows them is.
enum class Units { Canvas, World };

// From canvas units to the object's.
inline Affine FromCanvasUnits(Units units) {
  return Affine::From({}, 0, Vec2(units == Units::World ? 1 / kPixelsPerUnit : 1));
}

}  // namespace fp
