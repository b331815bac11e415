// The software renderer's inner loop: a run of pixels in one row, filtered, tinted and blended as
// a GPU would do it. The picture's colours are premultiplied by alpha after filtering, and laid
// over what is there by the colour's alpha: none for additive colours.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/page.h"

namespace fp {

struct Ink {
  PictureView picture;  // at least two pixels each way; none for a plain colour
  ColorBytes color;     // premultiplied
};

// `from` and `to` are where the first and the last pixel lie in the picture, with the centre of its
// first texel at 0. Up to three pixels beyond the run are read and written back unchanged.
void PaintSpan(const Ink& ink, Vec2 from, Vec2 to, uint32_t* pixels, int count);

}  // namespace fp
