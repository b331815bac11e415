// What the cash pages' views share, beyond the kit.
#pragma once

#include "framework/ui/kit/kit.h"
#include "platform/pages/page_texts.h"

namespace fp::page {

// Above UIManager's windows. The reward popup opens over any page, and its coins fly over it.
inline constexpr int kStackOrder = 400, kPageOrder = 450, kPopupOrder = 500, kCoinsOrder = 550;

// Each makes the behaviour's object a page that fills the screen behind a mask, and returns it:
// one with a canvas of its own, or one for the window stack.
GameObject& Screen(Component& behaviour, int order = kPageOrder);
GameObject& Stacked(Component& behaviour);
// It pops in.
kit::Dialog Dialog(GameObject& page, Vec2 size);

// The label shows that platform text.
Text& Say(Text& label, page_text::Number number);
// The button clicks, whoever binds it.
kit::Control Audible(kit::Control button);
// A sign on a long button's corner that it plays a video.
GameObject& VideoSign(GameObject& button);
// The icon of the player's currency.
Image& CashIcon(GameObject& parent, Vec2 position, float side);
// Gold figures, for an amount that is the point of its page.
TextStyle Prize(float size);

// A lit violet niche to present a prize in.
GameObject& Showcase(GameObject& parent, Vec2 position, Vec2 size);
// Thrown once, whenever the page is shown.
void Confetti(GameObject& parent, Vec2 position);

// Keeps the shown children of its object in a grid that fills row by row.
class Grid : public Component {
 public:
  Grid(Vec2 first, Vec2 step, int columns) : first_(first), step_(step), columns_(columns) {}

 private:
  void LateUpdate() override;

  Vec2 first_, step_;
  int columns_;
};

}  // namespace fp::page
