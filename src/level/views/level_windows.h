// The templates of a level's windows, and the pieces that several of them have.
#pragma once

#include "engine/ui/text.h"
#include "framework/ui/kit/kit.h"

namespace fp {

struct StreakWarning;

// Also calls the four below.
void RegisterLevelWindows();
void RegisterPlayWindow();
void RegisterPurchaseWindows();
void RegisterStreakWindows();
void RegisterTutorialViews();

// Spreads its shown children evenly about its middle, `step` apart.
GameObject& AddRow(GameObject& parent, std::string name, Vec2 position, Vec2 step);
// A hand that taps on `position`.
GameObject& AddFinger(GameObject& parent, std::string name, Vec2 position);
// What a streak of one, two and three wins adds, all in one place.
std::vector<Ref<GameObject>> AddStreakGifts(GameObject& parent, float diameter);
// A note that hangs under the dialog.
void AddStreakWarning(StreakWarning& warning, GameObject& parent, float dialogBottom);

}  // namespace fp
