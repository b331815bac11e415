// Which cells a shot can land in, found by sweeping the game's own aim, and how to shoot at them.
#pragma once

#include <vector>

#include "board/point.h"
#include "drive/controls.h"

namespace fp::drive {

struct Landing {
  Point cell;
  float degrees = 90;  // the middle of the best range of aims that lead there
  float width = 0;     // of that range
  int bounces = 0;
};

// One for each cell, row by row. Ranges narrower than `step` degrees may be missed.
std::vector<Landing> FindLandings(float step);

// A shot would be taken now.
bool IsReadyToShoot();
// A point of the screen in that direction from the launcher.
Vec2 ScreenPointAlong(float degrees);
// The aim that leads straight at a cell's centre.
float DegreesTowards(Point cell);
// Presses and releases in that direction from the launcher. True when a shot left.
bool ShootAt(Controls& controls, float degrees);

}  // namespace fp::drive
