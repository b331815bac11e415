/*
 * Applies typed-in amounts straight to the player's data and then, where progress changed, reloads
 * a scene so that it is built from the new records. Input that is no number counts as 0, which
 * adds no lives and is refused as a level.
 */
#include "meta/dialogs/cdkey_ui_window.h"

#include "framework/core/parse_tool.h"
#include "framework/core/record_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr int kAllStars = 3;

// The parser reports bad text by throwing; here that becomes an empty result, so each caller picks
// its own default.
std::optional<int> NumberIn(const InputField& field) {
  try {
    return ParseTool::String2Int(field.text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void CDkeyUIWindow::OnOpen() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false); });
  AddOnClickListener("CoinSure", [] { UserData::Instance().AddUserGold(kGoldGift); });
  AddOnClickListener("tiliSure", &CDkeyUIWindow::tiliSure);
  AddOnClickListener("LevelSure", &CDkeyUIWindow::LevelSure);
  AddOnClickListener("DataSure", &CDkeyUIWindow::DataSure);
}

void CDkeyUIWindow::tiliSure() {
  const int lives = NumberIn(tiliText).value_or(0);
  if (lives < 0) {
    // An input of -5 takes 5 lives, since the amount is passed on as a positive number.
    UserData::Instance().DelLoveCount(-lives);
  } else {
    UserData::Instance().AddLoveCount(lives);
  }
}

void CDkeyUIWindow::LevelSure() {
  const int passed = NumberIn(levelText).value_or(0);
  // Also stops unreadable input, which arrives as 0.
  if (passed < 1 || passed > MapData::iMaxLevelID) return;

  UserData::Instance().SetPassLevel(passed);
  MapData& map = MapData::Instance();
  map.InitMapData();
  // Saved together, since every save writes the whole file.
  RecordTable& levels = RecordManager::GetData(LevelDataKey::Group);
  for (int level = 1; level <= passed; ++level) {
    levels.SetRecord(LevelDataKey::LevelStar(level), kAllStars);
  }
  // The map's number is stored counting from 0, one less than the lookup gives.
  map.iNowMapID = map.GetMapForLevelID(passed) - 1;
  // Comes after the loop because this save of the same group carries the stars to the file as
  // well.
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowMapID, map.iNowMapID);
  GameEntry::ChangeScene(GameEntry::LevelScene);
}

void CDkeyUIWindow::DataSure() {
  RecordManager::CleanAllRecord();
  GameEntry::ChangeScene(GameEntry::MainScene);
}

void CheckShowCDK::Start() {
  if (AndroidManager::Instance().GetCDK() == 0) Destroy(gameObject());
}

}  // namespace fp
