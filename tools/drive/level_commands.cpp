/*
 * Starts levels, describes them and plays them, by aim or by bot. Level waits until the scene can
 * change, asks for the change and waits again; the commands that need a level go through
 * RunningLevel, which throws when none is in play. Shoot is Launch followed by a wait for the
 * board to settle. Failures leave as exceptions, which Session::Run turns into the answer's error.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "board/turn.h"
#include "drive/bot.h"
#include "drive/commands.h"
#include "framework/player/map_data.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/transition_manager.h"
#include "level/game_scene.h"

namespace fp::drive {
namespace {

// A sweep over half a turn at this step tries about 3600 aims.
constexpr float kFineAimStep = 0.05f;  // degrees
// In seconds.
constexpr float kLongestLoad = 10, kLongestPause = 1, kLongestTurn = 120;

GameScene& RunningLevel() {
  if (!GameScene::Instance || !GameScene::Instance->skelet || Turn::Instance().IsLeaving()) {
    throw std::runtime_error("no level is running");
  }
  return GameScene::Instance;
}

// Serves both as the condition for asking for a scene and as the sign that loading is over.
bool CanChangeScene() {
  return GameEntry::Instance && !TransitionManager::Instance()->startLoadingText &&
         !TransitionManager::Instance()->m_isTransition;
}

void Level(Session& session, const Call& call, Json&) {
  const int level = call.Integer(0);
  if (level < 1 || level > MapData::iMaxLevelID) {
    throw std::runtime_error(fmt::format("there is no level {}", level));
  }
  if (!session.RunUntil(CanChangeScene, kLongestLoad)) {
    throw std::runtime_error("the game has not started");
  }
  LevelManager::Instance().SetNowSelectLevel(level);
  GameEntry::ChangeScene(GameEntry::GameScene);
  session.RunUntil(CanChangeScene, kLongestLoad);
}

Json Cells() {
  Json cells = Json::array();
  for (int row = 0; row < GameManager::rows; ++row) {
    for (int col = 0; col < GameManager::cols; ++col) {
      const Ref<BubbleObj> bubble = GameManager::Instance->BubbleAt({row, col});
      // Empty cells are left out, so a cell that is not listed holds no bubble.
      if (!bubble) continue;
      cells.push_back({{"row", row},
                       {"col", col},
                       {"key", bubble->key},
                       {"cover", bubble->mBubbleTopData.key}});
    }
  }
  return cells;
}

void Board(Session&, const Call&, Json& answer) {
  const GameScene& scene = RunningLevel();
  answer["level"] = LevelManager::Instance().iNowLevel;
  answer["ready"] = IsReadyToShoot();
  answer["moves"] = scene.MoveNum;
  answer["score"] = scene.gameScore;
  answer["stars"] = scene.gameStar;
  answer["combo"] = GameManager::Instance->iCombo;
  answer["freed"] = scene.iHarvestNum;
  answer["target"] = scene.iTargetNum;
  answer["queue"] = Json::array();
  for (const BubbleObj& bubble : ReadyBubbleController::Instance->Bubbles()) {
    answer["queue"].push_back(bubble.key);
  }
  answer["cells"] = Cells();
  for (const FZDownBorder& bucket : scene.Buckets()) {
    answer["buckets"].push_back({{"charge", std::lround(bucket.fzScore)}, {"used", bucket.isUse}});
  }
  answer["reachable"] = Json::array();
  // AimFor sweeps with the same step, so for a shot that lands, the cells listed here are the ones
  // it finds an aim for.
  for (const Landing& landing : FindLandings(kFineAimStep)) {
    answer["reachable"].push_back({landing.cell.X, landing.cell.Y});
  }
}

// A winning shot runs on to the win panel, and a last one to the offer of more moves.
bool IsAtRest() {
  // With the scene gone there is nothing left to wait for.
  if (!GameScene::Instance) return true;
  GameScene& scene = GameScene::Instance;
  // Checked before the turn, because a won level counts as at rest only once its panel shows.
  if (scene.GetGameWin()) return scene.WinPanel->IsActive();
  return Turn::Instance().IsAtRest();
}

float AimFor(Point cell) {
  // The arrow lands nowhere: it flies through the cell.
  const bool isArrow = ReadyBubbleController::Instance->ReadyBubble1->GetProp(prop::kArrow);
  if (isArrow && GameManager::IsValidPos(cell.X, cell.Y)) return DegreesTowards(cell);
  // An arrow aimed outside the board also comes here and is refused, as the sweep gives arrows no
  // landings.
  const std::vector<Landing> landings = FindLandings(kFineAimStep);
  const auto landing = std::ranges::find(landings, cell, &Landing::cell);
  if (landing == landings.end()) {
    throw std::runtime_error(fmt::format("no aim lands in ({}, {})", cell.X, cell.Y));
  }
  return landing->degrees;
}

void Launch(Session& session, const Call& call, Json&) {
  const Point cell{call.Integer(0), call.Integer(1)};
  // Called only for its exception, before any frame is run.
  RunningLevel();
  // The order matters: the aim is worked out only once the level takes shots, from the bubble that
  // is in the launcher by then. AimFor throws its own error for a cell out of reach; ShootAt
  // returns false when no spot is free for the finger or no shot left.
  if (!session.RunUntil(IsReadyToShoot, kLongestPause) || !ShootAt(session, AimFor(cell))) {
    throw std::runtime_error("the level takes no shot now");
  }
}

void Shoot(Session& session, const Call& call, Json& answer) {
  Launch(session, call, answer);
  if (!session.RunUntil(IsAtRest, kLongestTurn)) throw std::runtime_error("the turn does not end");
}

void PlayBot(Session& session, const Call&, Json& answer) {
  constexpr const char* kResults[] = {"won", "out-of-moves", "stuck"};
  // Lets a level that is still loading come up, so that `bot` can follow `level` directly. The
  // result is not needed, as RunningLevel throws if there is no level after the wait.
  session.RunUntil(CanChangeScene, kLongestLoad);
  RunningLevel();
  Bot bot(session);
  // The names are indexed by the value that Play returns, so they must keep the order of its
  // values.
  answer["result"] = kResults[static_cast<int>(bot.Play())];
  answer["shots"] = bot.Shots();
}

void SetFrame(Session& session, const Call& call, Json&) {
  if (call.Number(0) <= 0) throw std::runtime_error("time only runs forwards");
  // Step without a length reads this, so it also sets the frames of RunUntil, while `wait` brings
  // its own frame length.
  session.frame = static_cast<float>(call.Number(0));
}

}  // namespace

std::vector<Command> LevelCommands() {
  return {
      {"level N", "selects level N and changes to the level scene", Level},
      {"board", "tells the state of the level", Board},
      {"shoot ROW COL", "shoots into that cell and runs until all is at rest", Shoot},
      {"launch ROW COL", "shoots into that cell and returns once the shot has left", Launch},
      {"bot", "plays the level to its end", PlayBot},
      {"frame DT", "sets the length of the frames of taps, shots and the bot", SetFrame},
  };
}

}  // namespace fp::drive
