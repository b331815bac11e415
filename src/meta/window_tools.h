// Small steps that the map's windows have in common.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"

namespace fp {

// "x3".
std::string AmountText(int amount);

void ShowAtNativeSize(Image& image, const std::string& sprite);
// The picture of a reward code, and its smaller form for the shop and the level chest.
void ShowRewardIcon(Image& image, int code);
void ShowShopIcon(Image& image, int code);

// Lets the button be tapped or not, and gives it the face that says so.
void SetUsable(GameObject& button, bool usable, const Sprite& face, const Sprite& greyFace);

// Asks the platform for a rewarded video. `onWatched` runs if it is seen to its end while `owner`
// lives.
void WatchVideoFor(const Object& owner, const std::string& channel,
                   std::function<void()> onWatched);

}  // namespace fp
