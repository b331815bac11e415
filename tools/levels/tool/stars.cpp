#include "levels/tool/stars.h"

#include <algorithm>

#include "board/points.h"

namespace fp::levels {
namespace {

// Between two stars, and above the first star when the bonus is small.
constexpr int kStep = 100;

int RoundDown(int score) { return score / kStep * kStep; }

// Rounded up, since a win has to leave at least that share.
int ShareOf(int shots, int parts) { return (shots + parts - 1) / parts; }

}  // namespace

int BonusFor(int movesLeft) { return kPointsPerBonusShot * movesLeft * (movesLeft + 1) / 2; }

Wins WinsOf(const Level& level, const Games& games) {
  Wins wins;
  for (const Game& game : games) {
    if (game.IsWon() && game.shotsNeeded <= level.shots) {
      wins.push_back({.movesLeft = level.shots - game.shotsSpent, .score = game.score});
    }
  }
  return wins;
}

int MovesForTwoStars(const Level& level) { return ShareOf(level.shots, 3); }
int MovesForThreeStars(const Level& level) { return ShareOf(level.shots, 2); }

std::array<int, 3> StarsFor(const Level& level, const Wins& wins) {
  // Every bubble has popped or fallen by the end of a win, so even the poorest has the first star.
  const int one =
      std::max(kStep, RoundDown(level.board.Where(&Piece::HasColour).size() * kPointsPerCombo));
  // A quarter below the bot's poorest board: a person who needs more shots than the bot is likely
  // to score less on the board too, as the bot's own slower wins do, and 25 games do not show the
  // poorest board there is.
  const auto poorest = std::ranges::min_element(wins, {}, &Win::score);
  const int board = poorest == wins.end() ? one : std::max(one, RoundDown(poorest->score * 3 / 4));
  const int two = std::max(board + BonusFor(MovesForTwoStars(level)), one + kStep);
  const int three = std::max(board + BonusFor(MovesForThreeStars(level)), two + kStep);
  return {one, two, three};
}

void SetStars(std::vector<Level>& levels, Arena& arena, int games, BotWinsByLevel& record) {
  const std::vector<Games> played = arena.Play(levels, games, Arena::Mode::AsShipped);
  for (size_t i = 0; i < levels.size(); ++i) {
    Level& level = levels[i];
    const Wins wins = WinsOf(level, played[i]);
    level.stars = StarsFor(level, wins);
    record[level.number] = {.fingerprint = Fingerprint(level), .wins = wins};
  }
}

}  // namespace fp::levels
