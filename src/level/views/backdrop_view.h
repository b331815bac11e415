// The scenery behind a level: heavens, skylines and the ground that the witch stands on.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

// The sorting order for the chapter's sky, the sprite of the map atlas. Centred on the view at its
// own size, it covers every screen.
inline constexpr int kSkyOrder = -100;

// Adds the scenery of a chapter (from 1) just above the sky. `parent` is in world units and stays
// in the middle of the view; the ground's crest lies 3.8 below it.
GameObject& BuildBackdrop(GameObject& parent, int chapter);

}  // namespace fp
