// What a player would see on the screen, object by object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace fp::drive {

// An object that shows something, or holds others that do.
struct Seen {
  Ref<GameObject> object;
  std::string path;
  Rect rect;  // on the screen: of what it shows itself, or else of what it holds
  std::optional<std::string> text;
  int depth = 0;  // of the topmost thing on it or below it; higher is nearer

  // Nothing for what is no button. A button is usable when it is switched on and not covered.
  std::optional<bool> IsUsableButton() const;
  // Its middle, unless something else would take a press there and not elsewhere.
  Vec2 TapPoint() const;
};

// Lowest first.
std::vector<Seen> SeeScreen();
// The topmost whose path ends in `name`. Whole names go before parts of one.
std::optional<Seen> FindOnScreen(std::string_view name);

void ReportClippedTexts();

}  // namespace fp::drive
