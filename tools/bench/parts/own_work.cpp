/*
 * Measures the processor time that updating the game and building its draw lists take, without a
 * window. Two boards are written to the folder before the player starts; then one player flings
 * the map, visits the windows, plays heavy levels to a win and rests on both boards. A Meter sits
 * in the player's frame hook throughout, and each phase either collects its frames for a
 * percentile or adds them up for a scene change.
 */
#include <nlohmann/json.hpp>
#include <numeric>

#include "bench/parts/parts.h"
#include "bench/parts/player.h"
#include "bench/timing.h"
#include "board/game_manager.h"
#include "board/level_file.h"
#include "engine/render/stage.h"
#include "engine/system/files.h"

namespace fp::bench {
namespace {

using drive::Json;

constexpr int kPassedLevels = 600;
constexpr int kHeavyLevels[] = {300, 550, 800, 1100};
constexpr int kFlings = 8;
// Two levels of one chapter, which lend their numbers to boards of our own.
constexpr int kShallowLevel = 201, kDeepLevel = 203;
constexpr int kShallowRows = 11, kDeepRows = 170;
constexpr int kRestRounds = 3;

// Times the frames of a player: the update and the draw list.
class Meter {
 public:
  // The hook keeps `this`, so the meter must stay where it is for as long as the player runs
  // frames.
  explicit Meter(Player& player) {
    player.runFrame = [this](const Player::Update& update) {
      // The clock of this thread alone: work done on other threads is not in the figure.
      const double before = ThreadTime();
      update();
      list_.Clear();
      Stage::Draw(list_);
      frames_.push_back(ThreadTime() - before);
      // Counts each frame that passes the hook, including those outside Record and Total, such as
      // the visits to the windows.
      drawCalls_ = std::max(drawCalls_, list_.Batches().size());
    };
  }

  // Adds the frames of `play` to `frames`.
  void Record(std::vector<double>& frames, const std::function<void()>& play) {
    // Drops the frames that ran since the last recording, such as waits and pauses.
    frames_.clear();
    play();
    frames.insert(frames.end(), frames_.begin(), frames_.end());
  }

  // A scene change spreads over many frames, so its cost is their sum: frames of 12, 5 and 3 ms
  // make 20.
  double Total(const std::function<void()>& play) {
    frames_.clear();
    play();
    return std::reduce(frames_.begin(), frames_.end());
  }

  size_t MostDrawCalls() const { return drawCalls_; }

 private:
  DrawList list_;
  std::vector<double> frames_;
  size_t drawCalls_ = 0;
};

// Full rows with an elf in each, so that both boards show the same.
void WriteBoard(const std::string& folder, int level, int rows) {
  Json file = Json::parse(R"({"BallNumber": 9, "Star": {"star1": 1, "star2": 2, "star3": 3},
      "Gang": {"Gang1": 1, "Gang2": 1, "Gang3": 0, "Gang4": 1, "Gang5": 1}, "sub": [],
      "ObjChance": [{"Key": "A", "P": 1}, {"Key": "B", "P": 1}, {"Key": "C", "P": 1}]})");
  file["LevelType"] = {{"Type", 1}, {"Number", rows}};
  for (int row = 0; row < rows; ++row) {
    // Odd rows are one bubble shorter.
    for (int col = 0; col < GameManager::cols - row % 2; ++col) {
      // Row 8, column 1 gives "AJ": (8 + 1) % 3 picks the A, and 8 % 7 is the column that gets the
      // J.
      const std::string key = std::string(1, "ABC"[(row + col) % 3]) + (col == row % 7 ? "J" : "");
      file["bubble"].push_back({{"key", key}, {"x", row}, {"y", col}, {"s", 0}, {"i", 0}});
    }
  }
  Files::Replace(folder + "/" + LevelFile::ResourcePath(level) + ".json", file.dump());
}

}  // namespace

Json MeasureOwnWork(const std::string& folder) {
  // Both boards must be in place before the player is made, as it starts the game with this folder
  // for its resources.
  WriteBoard(folder, kShallowLevel, kShallowRows);
  WriteBoard(folder, kDeepLevel, kDeepRows);
  Player player(folder, kPassedLevels);
  Meter meter(player);

  std::vector<double> play, fling, shallow, deep;
  double levelLoad = 0, mapOpen = 0;
  // Four flings up the map, then four down.
  for (int i = 0; i < kFlings; ++i) meter.Record(fling, [&] { player.Fling(i < kFlings / 2); });
  player.VisitWindows();
  for (const int level : kHeavyLevels) {
    // The slowest of the heavy levels counts, not their average.
    levelLoad = std::max(levelLoad, meter.Total([&] { player.EnterLevel(level); }));
    player.WaitForShot();
    meter.Record(play, [&] {
      player.ShootFourSkills();
      player.Win();
    });
    player.RunFor(3);
    mapOpen = std::max(mapOpen, meter.Total([&] { player.EnterMap(); }));
  }
  // In turns, so that a busy spell of the machine falls on both.
  for (int turn = 0; turn < 2 * kRestRounds; ++turn) {
    // Even turns rest on the shallow board and odd ones on the deep, three times each.
    player.EnterLevel(turn % 2 ? kDeepLevel : kShallowLevel);
    player.WaitForShot();
    // Lets the board settle, so that only frames at rest are recorded.
    player.RunFor(3);
    meter.Record(turn % 2 ? deep : shallow, [&] { player.RunFor(10); });
  }
  return {{"play_p50", Median(play)},
          {"play_p99", Percentile(play, 99)},
          {"fling_p50", Median(fling)},
          {"fling_p99", Percentile(fling, 99)},
          {"level_load", levelLoad},
          {"map_open", mapOpen},
          {"rest_shallow", Median(shallow)},
          {"rest_deep", Median(deep)},
          {"draw_calls", meter.MostDrawCalls()}};
}

}  // namespace fp::bench
