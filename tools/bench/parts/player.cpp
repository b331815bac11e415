/*
 * Turns whole intentions, such as entering a level or flinging the map, into frames of a drive
 * session. The constructor prepares the device and the saved records, starts the session and lets
 * the splash pass; after that each method acts through `runFrame`, the hook by which a measurement
 * sees the work. Slow changes are awaited with a limit, and whatever does not come about ends in
 * an exception, so no figure is taken from a scene that never happened.
 */
#include "bench/parts/player.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "desktop/device_setup.h"
#include "drive/bot.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "meta/map/level_scene.h"
#include "platform/pages/page_tag.h"

namespace fp::bench {
namespace {

constexpr float kPatience = 120, kSplash = 3;  // seconds
constexpr int64_t kNoon = 1'750'075'200;
constexpr int kSpareMoves = 60;
constexpr int kFlingFrames = 6;
constexpr const char* kWindows[] = {"PlayWindow",      "SignDayWindow",   "LotterUIWindow",
                                    "BuyGoldUIWindow", "BuyLoveUIWindow", "jinzuUIWindow",
                                    "SettingUIWindow"};

// Such as the daily reward, which would take the player's touches.
void PutPagesAway() {
  for (const auto& component : GameObject::Root().GetAllInChildren<Component>()) {
    if (component->gameObject().tag == kPageTag) component->gameObject().SetActive(false);
  }
}

}  // namespace

Player::Player(const std::string& folder, int passedLevels) {
  // The fixed seed and time of day make each run play the same game.
  const LaunchOptions options{.program = LaunchOptions::Program::Driver,
                              .dataFolder = folder,
                              .seed = 1,
                              .now = kNoon,
                              .resourceFolder = folder};
  SetUpDevice(options);
  // The records are saved once the device is set up and before the session begins, so that the
  // game starts with them. This is why `session_` is optional: it cannot be made any earlier.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, passedLevels);
  session_.emplace(options);
  RunFor(kSplash);
  PutPagesAway();
}

void Player::Step() {
  runFrame([this] { session_->Step(); });
}

void Player::Press(Vec2 point) {
  runFrame([&] { session_->Press(point); });
}

void Player::Release(Vec2 point) {
  runFrame([&] { session_->Release(point); });
}

void Player::Await(const std::function<bool()>& done, const char* what) {
  if (!RunUntil(done, kPatience))
    throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void Player::ChangeScene(const std::string& scene) {
  // The change and the first step share one frame, so a measurement counts the work of both.
  runFrame([&] {
    GameEntry::ChangeScene(scene);
    session_->Step();
  });
  Await([] { return !TransitionManager::Instance()->startLoadingText; }, "the scene");
  // The session is a recorder, and would keep these for ever.
  session_->Run("calls");
}

void Player::EnterLevel(int level) {
  // Chosen before the scene changes, since the scene is entered without being told its level.
  LevelManager::Instance().SetNowSelectLevel(level);
  ChangeScene(GameEntry::GameScene);
}

void Player::EnterMap() {
  ChangeScene(GameEntry::LevelScene);
  // Done again on each return, as pages may open anew with the map.
  PutPagesAway();
}

void Player::WaitForShot() { Await(drive::IsReadyToShoot, "the next shot"); }

void Player::ShootFourSkills() {
  for (FZDownBorder& bucket : GameScene::Instance->Buckets()) {
    WaitForShot();
    bucket.isUse = true;  // also where the level leaves it out
    bucket.skill->SetActive(true);
    bucket.FullFZ();
    Tap(Stage::ScreenPosition(bucket.skill));
    // The loaded bubble must have taken this skill before the next bucket is filled, so that the
    // one shot below carries all four.
    Await([&] { return ReadyBubbleController::Instance->ReadyBubble1->GetSkill(bucket.index); },
          "a skill");
  }
  WaitForShot();
  if (!drive::ShootAt(*this, 90)) throw std::runtime_error("the four skills were not fired");
}

void Player::Win() {
  // Added to what the level has left, so the bot does not run out before it wins.
  GameScene::Instance->MoveNum += kSpareMoves;
  if (drive::Bot(*this).Play() != drive::Bot::Result::Won) {
    throw std::runtime_error("the bot did not win");
  }
}

void Player::Fling(bool upwards) {
  const ScrollView& map = LevelScene::Instance->ScrollRect;
  const auto at = [upwards](int frame) {
    // The finger covers the middle half of the screen: 0.25 at frame 0, 0.5 at frame 3 and 0.75 at
    // the release. Upwards, it goes from 0.75 to 0.25.
    const float way = 0.25f + 0.5f * frame / kFlingFrames;
    return Screen::Size() * Vec2{0.5f, upwards ? 1 - way : way};
  };
  for (int frame = 0; frame < kFlingFrames; ++frame) Press(at(frame));
  Release(at(kFlingFrames));
  // Checked right after the release. Without it, a map that never moved would pass the wait below
  // at once and the fling would measure nothing.
  if (!map.IsMoving()) throw std::runtime_error("the map was not flung");
  Await([&] { return !map.IsMoving(); }, "the map to stop");
}

void Player::VisitWindows() {
  for (const char* window : kWindows) {
    // Opening happens inside the frame, so its cost is measured; closing happens between frames
    // and is not.
    runFrame([&] {
      UIManager::OpenUIWindow(window);
      session_->Step();
    });
    RunFor(1);
    UIManager::CloseUIWindow(window, /*isPlayAnim=*/false);
  }
}

}  // namespace fp::bench
