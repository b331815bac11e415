// Ways around the weaknesses of SDL's software renderer. Its triangles are not filtered and
// overflow when they are big; its rectangles are filtered, but only know whole pixels and texels.
#pragma once

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fp {

// Here a quad's positions and `clip` are the target's pixels, y down.

// Draws the quad as a rectangle, if it is an upright one of a single colour.
bool DrawIfUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                   const Rect& clip);

// The parts of the quad that touch `clip`, each small enough to be drawn as triangles.
std::vector<Quad> Subdivided(const Quad& quad, const Rect& clip);

}  // namespace fp
