// The entry object, which lives for the whole run, and what all of the game asks of it: the
// flavour, the texts in its language, and changes of scene. src/app/ starts it.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace fp {

class GameEntry : public Component {
 public:
  enum class BuildType { GoogleEN = 1, ChinaCN = 2 };

  static constexpr char MainScene[] = "MainScene";
  static constexpr char GameScene[] = "GameScene";
  static constexpr char LevelScene[] = "LevelScene";
  static constexpr char LoadingScene[] = "LoadingScene";

  // The only way to change scenes. A change that is asked for during a fade is dropped.
  static void ChangeScene(const std::string& sceneName);

  // By its row name in the text tables. Throws for a key that they do not have.
  static const std::string& GetString(std::string_view key);
  static bool IsEnglish() { return buildType == BuildType::GoogleEN; }

  // Loads the player's progress and the map's chapters.
  static void InitData();

  static inline BuildType buildType = BuildType::GoogleEN;
  static inline Ref<GameEntry> Instance;
  static inline Sprite loadingBG;  // The splash picture, which also covers scene changes.
};

}  // namespace fp
