/*
 * Places the columns at the parent's top corners and builds their buttons, each an outer object
 * that takes the taps around a face that holds the pictures.
 */
#include "meta/views/side_button.h"

#include "meta/views/top_bar_view.h"

namespace fp {

GameObject& SideColumn(GameObject& parent, Side side) {
  const bool left = side == Side::Left;
  return kit::Group(parent, left ? "LeftColumn" : "RightColumn",
                    {left ? 64 : -66, -TopBarHeight() - 64})
      .SetAnchor({left ? 0 : 1, 1});
}

// Rows go downwards, so row 2 is at -256. The step of 128 leaves room for the caption, which
// reaches 19 units below its 100-unit button.
Vec2 SideRow(int row) { return {0, -128 * row}; }

kit::Control SideButton(GameObject& parent, std::string name, Vec2 position,
                        std::string_view icon) {
  GameObject& button = kit::Group(parent, std::move(name), position, {100, 100});
  GameObject& face = kit::Group(button, "Face");
  // Sets it off from the trees that pass behind it.
  kit::Glow(face, {0, -12}, 210, kit::kInk.WithAlpha(0.55f));
  AddImage(face, "Medallion", "Map/medallion");
  if (!icon.empty()) kit::Icon(face, "Icon", icon, {0, 3}, 76);
  return kit::Tappable(button);
}

Text& SideCaption(GameObject& button, std::string name, std::string text) {
  return kit::Label(button, std::move(name), {0, -52}, {120, 34}, kit::Outlined(22),
                    std::move(text));
}

}  // namespace fp
