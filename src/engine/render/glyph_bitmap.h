// The picture of a glyph, grown on every side: a little for bold letters, a lot for their outline.
#pragma once

#include "engine/render/font_face.h"

namespace fp {

// `spread` is in pixels. The result is cropped to its ink and a clear border of one pixel.
Coverage RasteriseGrown(FontFace& face, const std::u32string& shape, float pixelsPerEm,
                        float spread);

}  // namespace fp
