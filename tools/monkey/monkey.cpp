/*
 * Acts at random until the game's clock reaches a limit, and after each action lets some time pass
 * and checks the log and the player's figures. Faults are thrown as exceptions, so the first one
 * ends Play. All choices come from the dice shared with the player, so adding or removing a single
 * roll changes everything that follows for a given seed. Most actions leave a note before they
 * touch the game, which puts the culprit at the end of the diary.
 */
#include "monkey/monkey.h"

#include <nlohmann/json.hpp>

#include "drive/bot.h"
#include "engine/render/snapshot.h"
#include "engine/render/stage.h"
#include "engine/system/diagnostics.h"
#include "engine/system/input.h"
#include "engine/system/time.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/transition_manager.h"
#include "level/game_scene.h"
#include "meta/map/level_scene.h"
#include "monkey/damage.h"
#include "monkey/host_messages.h"
#include "monkey/way_out.h"

namespace fp::monkey {
namespace {

// Those that need nothing set up by their opener.
constexpr const char* kMapWindows[] = {"SettingUIWindow", "SignDayWindow",   "LotterUIWindow",
                                       "BuyGoldUIWindow", "BuyLoveUIWindow", "AdGoldUIWindow",
                                       "jinzuUIWindow",   "CDkeyUIWindow"};
constexpr const char* kLevelWindows[] = {"PauseUIWindow", "AdGoldUIWindow", "BuyLoveUIWindow"};

constexpr float kFrames[] = {1 / 120.f, 1 / 60.f, 1 / 60.f, 1 / 30.f, 1 / 30.f, 0.05f, 0.1f};
// Zero stands here twice, so that one action often follows another with no time between them.
constexpr float kPauses[] = {0, 0, 0.05f, 0.1f, 0.2f, 0.4f, 0.7f, 1.5f};
constexpr int kClockJumps[] = {5, 300, 1800, 7200, 86'400, 8 * 86'400, 400 * 86'400};
constexpr int kLastLesson = 25;

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

}  // namespace

Monkey::Monkey(Player& player, Damage damage, std::string resourceFolder)
    : player_(player),
      session_(player.session),
      dice_(player.dice),
      damage_(damage),
      resourceFolder_(std::move(resourceFolder)) {}

// The limit is a reading of the game's clock and not a span counted from this call. The way out is
// checked once more at the end, in case the dice never chose that check.
void Monkey::Play(float seconds) {
  while (Time::UnscaledNow() < seconds) {
    Act();
    session_.RunFor(dice_.Pick(kPauses));
    CheckLog();
    CheckFigures();
  }
  CheckWayOut();
  CheckLog();
  // So that the game is quit in the middle of anything.
  for (int actions = dice_.Range(0, 20); actions > 0; --actions) TapTarget();
}

// The weights are relative and need not add up to a round number: with nothing spoilt they come to
// 579 when a shot is possible and to 507 otherwise.
void Monkey::Act() {
  const bool inLevel = GameScene::Instance && drive::IsReadyToShoot();
  const std::pair<int, void (Monkey::*)()> weighted[] = {
      {inLevel ? 60 : 300, &Monkey::TapTarget},
      {20, &Monkey::TapTwice},
      {40, &Monkey::TapAnywhere},
      {30, &Monkey::Drag},
      {4, &Monkey::Scroll},
      {4, &Monkey::Type},
      {inLevel ? 300 : 0, &Monkey::Shoot},
      {inLevel ? 12 : 0, &Monkey::PlayWell},
      {6, &Monkey::OpenWindow},
      {damage_ == Damage::Levels ? 40 : 3, &Monkey::EnterLevel},
      {2, &Monkey::EnterMap},
      {10, &Monkey::SendMessage},
      {10, &Monkey::SendSpoiltMessage},
      {4, &Monkey::SwitchVideos},
      {6, &Monkey::ShiftClock},
      {6, &Monkey::ChangePace},
      {8, &Monkey::Stall},
      {8, &Monkey::Idle},
      {40, &Monkey::Look},
      {6, &Monkey::CheckWayOut},
  };
  int total = 0;
  for (const auto& [weight, action] : weighted) total += weight;
  int roll = dice_.Range(0, total);
  for (const auto& [weight, action] : weighted) {
    // A roll of 65 in a level leaves 5 after the 60 of TapTarget, then -15 after the 20 of
    // TapTwice, which is run. A weight of 0 can never bring the roll below zero, so such an action
    // is not chosen.
    if ((roll -= weight) < 0) return (this->*action)();
  }
}

// Reads the report without clearing it. Whoever clears it must call this first, or earlier errors
// are lost.
void Monkey::CheckLog() {
  if (damage_ != Damage::None) return;
  const Diagnostics::Report report = Diagnostics::Get();
  for (const std::string& error : report.errors) Require(false, "error: " + error);
  for (const std::string& what : report.missing) {
    // A spoilt message may bring any character.
    Require(what.starts_with("glyph"), "missing: " + what);
  }
}

void Monkey::CheckFigures() {
  if (damage_ != Damage::None) return;
  const UserData& user = UserData::Instance();
  Require(user.GetUserGold() >= 0, "the gold is below zero");
  for (int prop = 0; prop < UserData::kPropCount; ++prop) {
    Require(user.GetProps(prop) >= 0, fmt::format("prop {} is below zero", prop));
  }
  // Equality is allowed, as it means that every level is passed.
  Require(user.GetPassLevel() <= MapData::iMaxLevelID, "more levels are passed than there are");
  Require(!GameScene::Instance || GameScene::Instance->MoveNum >= 0, "the moves are below zero");
}

void Monkey::CheckWayOut() {
  // The tables are part of the program, and nothing need work without them.
  if (damage_ == Damage::Tables) return;
  const bool found = FindWayOut(player_, dice_.Chance(0.3f) ? Goal::Map : Goal::Play);
  // The log comes first, because an error in it says more than the bare fact that the search
  // failed.
  CheckLog();
  Require(found, "there is no way out");
}

void Monkey::TapTarget() {
  const std::vector<Target> targets = FindTargets();
  if (!targets.empty()) player_.Tap(dice_.Pick(targets));
}

// The second tap comes before the first has had its effect.
void Monkey::TapTwice() {
  // Both taps draw on this one list, so the second may aim at something that the first has just
  // removed or covered.
  const std::vector<Target> targets = FindTargets();
  if (targets.empty()) return;
  const Target first = dice_.Pick(targets);
  player_.Tap(first);
  player_.Tap(dice_.Chance(0.6f) ? first : dice_.Pick(targets));
}

void Monkey::TapAnywhere() { player_.Tap({"anything", player_.AnyPoint()}); }

// It may end off the screen, or stay down during whatever comes next.
void Monkey::Drag() {
  const std::vector<Target> targets = FindTargets();
  const Vec2 from =
      targets.empty() || dice_.Chance(0.5f) ? player_.AnyPoint() : dice_.Pick(targets).point;
  // A factor above 1 carries the drag past the chosen point, up to 1.4 times the distance.
  const Vec2 to = from + (player_.AnyPoint() - from) * dice_.Between(0, 1.4f);
  const int frames = dice_.Range(1, 20);
  const bool letsGo = dice_.Chance(0.8f);
  player_.Note("drag from {:.0f} {:.0f} to {:.0f} {:.0f}{}", from.x, from.y, to.x, to.y,
               letsGo ? "" : " and hold");
  // There is one press more than `frames`, so that both ends are touched: 4 frames press at 0,
  // 1/4, 1/2, 3/4 and the whole way. As `frames` is at least 1, the division is sound.
  for (float frame = 0; frame <= frames; ++frame)
    session_.Press(from + (to - from) * (frame / frames));
  if (letsGo) session_.Release(to);
}

// Only feeds the input. The game reacts when the next frame is run.
void Monkey::Scroll() {
  player_.Note("turn the wheel");
  Input::FeedMove(player_.AnyPoint());
  Input::FeedWheel(dice_.Between(-40, 40));
}

void Monkey::Type() {
  const std::string number = std::to_string(dice_.Range(-5, 1200));
  // A mutation can insert hundreds of thousands of brackets, hence the cut to 40 characters.
  player_.Run("type " + (dice_.Chance(0.5f) ? number : Mutate(number, dice_).substr(0, 40)));
}

void Monkey::Shoot() { player_.Shoot(); }

void Monkey::PlayWell() {
  player_.Note("let the bot play");
  // The bot gets a seed of its own from the dice, so its play repeats with the run's seed.
  drive::Bot(session_, dice_.Bits()).Play();
}

void Monkey::OpenWindow() {
  // While the game is starting or changing scenes there is no scene to own a window, so nothing is
  // opened.
  if (!GameEntry::Instance || TransitionManager::Instance()->startLoadingText) return;
  if (LevelScene::Instance) {
    player_.Run(std::string("open ") + dice_.Pick(kMapWindows));
  } else if (drive::IsReadyToShoot()) {
    player_.Run(std::string("open ") + dice_.Pick(kLevelWindows));
  }
}

void Monkey::EnterLevel() {
  // The upper bound is drawn first, which favours early levels: level 10 lies within all three
  // bounds, level 100 only within the last two.
  const int level = dice_.Range(0, dice_.OneOf({kLastLesson, 120, MapData::iMaxLevelID})) + 1;
  // The spoilt copy must be in place before the command below makes the game load the level.
  if (damage_ == Damage::Levels) DamageLevel(level, resourceFolder_, dice_);
  player_.Run(fmt::format("level {}", level));
}

void Monkey::EnterMap() {
  if (!GameEntry::Instance) return;
  player_.Note("change to the map");
  GameEntry::ChangeScene(GameEntry::LevelScene);
}

void Monkey::SendMessage() {
  if (!GameEntry::Instance) return;
  const HostMessage message = HostMessage::Any(dice_);
  player_.Note("send {} {} {}", message.object, message.name, message.text);
  message.Send();
}

// Errors are in order in the one frame that hears it.
void Monkey::SendSpoiltMessage() {
  if (!GameEntry::Instance) return;
  HostMessage message = HostMessage::Any(dice_);
  message.Spoil(dice_);
  player_.Note("send spoilt {} {} {}", message.object, message.name, message.text);
  // Errors from before the message must be found now, as the clearing below would wipe them out
  // with the expected ones.
  CheckLog();
  message.Send();
  session_.Step();
  Diagnostics::Clear();
}

void Monkey::SwitchVideos() { player_.Run(dice_.Chance(0.7f) ? "videos watch" : "videos skip"); }

void Monkey::ShiftClock() {
  const int jump = dice_.Pick(kClockJumps);
  player_.Run(fmt::format("clock {}", dice_.Chance(0.6f) ? jump : -jump));
}

void Monkey::ChangePace() { player_.Run(fmt::format("frame {}", dice_.Pick(kFrames))); }

// Passes the whole time as a single frame, where Idle spreads it over many.
void Monkey::Stall() {
  const float seconds = dice_.Chance(0.8f) ? dice_.Between(0, 1) : dice_.Between(1, 10);
  player_.Note("one frame of {:.2f} s", seconds);
  session_.Step(seconds);
}

void Monkey::Idle() {
  player_.Note("wait");
  session_.RunFor(dice_.Between(2, 8));
}

// Drawing has faults of its own. Rasterising is slow, so it is seldom done.
void Monkey::Look() {
  player_.Note("look");
  const drive::Json look = session_.Run("look");
  // The defaults cover an answer that names no scene or has no windows.
  seen_.insert(look.value("scene", ""));
  for (const std::string window : look.value("windows", drive::Json::array())) seen_.insert(window);
  // This answer and the draw list are thrown away. What counts is whatever they leave in the log
  // for the next CheckLog.
  session_.Run("calls");
  DrawList list;
  // Both branches must have the same type, so the snapshot is cast to void.
  dice_.Chance(0.03f) ? void(TakeSnapshot()) : Stage::Draw(list);
}

}  // namespace fp::monkey
