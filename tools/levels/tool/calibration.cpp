#include "levels/tool/calibration.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "levels/generate/curve.h"
#include "levels/tool/stars.h"

namespace fp::levels {
namespace {

// However quick the bot is, a person needs some room, and more while learning.
constexpr int kFewestShots = 12, kFewestLessonShots = 15;
constexpr int kNever = 1000;  // the shots that a lost trial needed
// A late easy level may take a few hundred rolls before one is neither over too soon nor luck.
constexpr int kScreeningGames = 5, kMostRounds = 400;
// How far below its win rate a level may come out as shipped, how seldom it may be won at all, and
// how many shots it may gain to meet both.
constexpr float kLeeway = 0.15f, kFewestWins = 0.45f;
constexpr int kMostShotsAdded = 10, kSecondLook = 60;

// Ascending.
std::vector<int> ShotsNeeded(const Games& trials) {
  std::vector<int> shots;
  for (const Game& game : trials) shots.push_back(game.IsWon() ? game.shotsNeeded : kNever);
  std::ranges::sort(shots);
  return shots;
}

int Quantile(const std::vector<int>& sorted, float share) {
  return sorted[std::lround(share * (sorted.size() - 1))];
}

struct Candidate {
  Level* level;
  Games trials;
};

// Gives each candidate more trials, and moves those that prove dull to `dull`.
void Sift(std::vector<Candidate>& candidates, Arena& arena, int games, std::vector<Level*>& dull) {
  std::vector<Level> levels;
  for (const Candidate& candidate : candidates) levels.push_back(*candidate.level);
  const std::vector<Games> played = arena.Play(levels, games, Arena::Mode::Trial);
  for (size_t i = 0; i < candidates.size(); ++i) {
    std::ranges::copy(played[i], std::back_inserter(candidates[i].trials));
  }
  std::erase_if(candidates, [&](const Candidate& candidate) {
    const bool isDull =
        candidate.level->roll > 0 && !IsWorthPlaying(*candidate.level, candidate.trials);
    if (isDull) dull.push_back(candidate.level);
    return isDull;
  });
}

// The trials have shots to spare, and a level as shipped can still come out harder than they
// say. Those that the bot wins too seldom as shipped get a shot more, until they are won often
// enough.
float ShareWon(const Games& games) {
  return static_cast<float>(std::ranges::count_if(games, &Game::IsWon)) / std::ssize(games);
}

void Confirm(std::vector<Level*> levels, Arena& arena, int games) {
  for (int round = 0; round < kMostShotsAdded && !levels.empty(); ++round) {
    std::vector<Level> shipped;
    for (const Level* level : levels) shipped.push_back(*level);
    const std::vector<Games> played = arena.Play(shipped, games, Arena::Mode::AsShipped);
    std::vector<Level*> hard;
    for (size_t i = 0; i < levels.size(); ++i) {
      const float enough = std::max(DemandsOf(levels[i]->number).winRate - kLeeway, kFewestWins);
      float won = ShareWon(played[i]);
      // A few games can flatter a level, so one that only just passes is looked at again.
      if (won >= enough && won < enough + kLeeway) {
        Games all = played[i];
        std::ranges::copy(arena.Play({shipped[i]}, kSecondLook, Arena::Mode::AsShipped)[0],
                          std::back_inserter(all));
        won = ShareWon(all);
      }
      if (won >= enough) continue;
      ++levels[i]->shots;
      hard.push_back(levels[i]);
    }
    levels = hard;
  }
}

}  // namespace

bool Calibrate(Level& level, const Games& trials) {
  const std::vector<int> needed = ShotsNeeded(trials);
  const float wanted = DemandsOf(level.number).winRate;
  if (Quantile(needed, wanted) == kNever) return false;
  // Out of n trials, the kth shortest is beaten by k in n + 1 of all games.
  const auto miss = [&](int shots) {
    const float won = std::ranges::upper_bound(needed, shots) - needed.begin();
    return shots == kNever ? 1 : std::abs(won / (needed.size() + 1) - wanted);
  };
  const int fewest = IsDrawnByHand(level.number) ? kFewestLessonShots : kFewestShots;
  level.shots = std::max(fewest, std::ranges::min(needed, {}, miss));

  level.stars = StarsFor(level, WinsOf(level, trials));
  return true;
}

bool IsWorthPlaying(const Level& level, const Games& trials) {
  const std::vector<int> needed = ShotsNeeded(trials);
  const int rows = level.board.Rows(), typical = Quantile(needed, 0.5f);
  const int fewest = rows * 2 / 5 + (DemandsOf(level.number).pace == Pace::Easy ? 2 : 4);
  return typical >= fewest && typical <= 12 + rows && Quantile(needed, 0.9f) <= 2 * typical;
}

void CalibrateAll(std::vector<Level>& levels, const Generator& generator, Arena& arena, int games) {
  std::vector<Level*> open;
  for (Level& level : levels) open.push_back(&level);
  const std::vector<Level*> all = open;
  for (int round = 1; !open.empty(); ++round) {
    if (round > kMostRounds) {
      throw std::runtime_error(
          fmt::format("no roll of level {} is worth playing", open[0]->number));
    }
    std::vector<Candidate> candidates;
    for (Level* level : open) candidates.push_back({level});
    std::vector<Level*> dull;
    Sift(candidates, arena, std::min(games, kScreeningGames), dull);
    Sift(candidates, arena, std::max(0, games - kScreeningGames), dull);
    for (const auto& [level, trials] : candidates) {
      if (Calibrate(*level, trials)) continue;
      if (level->roll == 0) {
        throw std::runtime_error(fmt::format("the bot seldom wins level {}", level->number));
      }
      dull.push_back(level);
    }
    for (Level* level : dull) *level = generator.Generate(level->number, level->roll);
    open = dull;
  }
  Confirm(all, arena, games);
}

}  // namespace fp::levels
