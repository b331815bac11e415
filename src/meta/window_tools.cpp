/*
 * Small helpers for windows: amounts as text, icons looked up by code, a button's usable and grey
 * states, and rewarded videos. The icon functions differ only in the path they build and share
 * ShowAtNativeSize.
 */
#include "meta/window_tools.h"

#include <memory>
#include <utility>

#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "framework/core/util.h"
#include "platform/host/tambrel_app_system.h"

namespace fp {

std::string AmountText(int amount) { return "x" + std::to_string(amount); }

void ShowAtNativeSize(Image& image, const std::string& sprite) {
  image.sprite = Util::GetResourcesSprite(sprite);
  // Comes after the sprite is set, because the size is taken from it.
  image.SetNativeSize();
}

void ShowRewardIcon(Image& image, int code) {
  ShowAtNativeSize(image, "IconImage/icon_" + std::to_string(code));
}

void ShowShopIcon(Image& image, int code) {
  ShowAtNativeSize(image, "ShopImage/ShopIcon_" + std::to_string(code));
}

void SetUsable(GameObject& button, bool usable, const Sprite& face, const Sprite& greyFace) {
  button.Get<Button>()->interactable = usable;
  // Changes the first image found from the button down, so the face has to come before any icon.
  button.GetInChildren<Image>()->sprite = usable ? face : greyFace;
}

void WatchVideoFor(const Object& owner, const std::string& channel,
                   std::function<void()> onWatched) {
  // The host may report one video again, and its slot keeps the callback until the next request.
  const auto paid = std::make_shared<bool>(false);
  TambrelApp::TambrelSystem::instance->GameShowRewardVideoAd(
      channel, Owned(owner, [onWatched, paid](int isSuccess, const std::string& answered) {
        Log::Info("Rewarded video {}: {}", answered, isSuccess);
        // The success test comes first, so a failed report does not use up the single payment. The
        // flag is shared, so copies of the callback see the same one.
        if (isSuccess == 1 && !std::exchange(*paid, true)) onWatched();
      }));
}

}  // namespace fp
