// Packs sprites onto pages and writes the pages and their index.
#pragma once

#include <filesystem>
#include <vector>

#include "bake_art/sheet.h"

namespace fp::art {

// For the index <folder>/<atlas>.sprites, the pages are <folder>/<atlas>/<number>.pam. The index
// has one line for each sprite:
//   path page_file page_w page_h x y w h width height pivot_x pivot_y left top right bottom
// The page's size and the sprite's place on it are in pixels from the top left; the sprite's size
// and slice borders are in units.
void BakeAtlas(const std::vector<Symbol>& symbols, const std::filesystem::path& index_file);

}  // namespace fp::art
