/*
 * Dresses a level's button as locked, open or next, and leads a click on to the start window. All
 * of it follows from how many levels are passed, and the button's click handler is replaced each
 * time.
 */
#include "meta/map/level_button.h"

#include "board/level_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"

namespace fp {

void LevelButtonSprites::Dress(GameObject& button, int level, std::function<void()> onClick) const {
  Dress(button, level, UserData::Instance().GetPassLevel(), std::move(onClick));
}

void LevelButtonSprites::Dress(GameObject& button, int level, int passed,
                               std::function<void()> onClick) const {
  // With 5 levels passed, 1 to 6 are open, 7 is locked, and stars show on 1 to 5.
  const int next = passed + 1;
  const bool open = level <= next;

  GameObject& node = *button.FindChild("node");
  const Sprite& openFace = level == next && srBtnNext ? srBtnNext : srBtnUnlocked;
  node.Get<Image>()->sprite = open ? openFace : srBtnlocked;
  Button& control = *node.Get<Button>();
  control.SetEnabled(open);
  // A button can be dressed more than once; without this, one click would run every handler added
  // so far.
  control.onClick.Clear();
  if (open) control.onClick.Add(std::move(onClick));

  int stars = MapData::Instance().GetLevelStar(level);
  for (const char* name : {"star1", "star2", "star3"}) {
    GameObject& star = *button.FindChild(name);
    star.SetActive(level < next);
    // Counts down as it goes: 2 stars give yellow, yellow, gray.
    star.Get<Image>()->sprite = stars-- > 0 ? srStarYellow : srStarGray;
  }
}

void SelectLevel(int level) {
  // Set before the window opens, so that the window finds the chosen level in place.
  LevelManager::Instance().SetNowSelectLevel(level);
  UIManager::OpenUIWindow("PlayWindow");
}

void OfferLevel(int level) {
  AudioPlayManager::PlaySFX2D("button");
  SelectLevel(level);
}

}  // namespace fp
