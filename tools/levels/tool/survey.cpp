#include "levels/tool/survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace fp::levels {
namespace {

// A few seeds can be unlucky, so a level that looks too hard gets this many more.
constexpr int kSecondLook = 60;

int Wins(const Games& games) { return std::ranges::count_if(games, &Game::IsWon); }
bool IsTooHard(const Games& games) { return 3 * Wins(games) < std::ssize(games); }

struct Totals {
  void Add(const Level& level, const Games& played) {
    first = levels++ == 0 ? level.number : first;
    last = level.number;
    rows += level.board.Rows();
    shots += level.shots;
    games += played.size();
    wins += Wins(played);
    for (const Game& game : played) byStars[game.stars] += game.IsWon();
  }

  void Print(const std::string& name) const {
    const auto percent = [](int part, int whole) { return whole ? 100.0 * part / whole : 0; };
    fmt::print("| {} | {}-{} | {:.0f} | {:.0f} | {:.0f}% | {:.0f}% | {:.0f}% | {:.0f}% |\n", name,
               first, last, 1.0 * rows / levels, 1.0 * shots / levels, percent(wins, games),
               percent(byStars[1], wins), percent(byStars[2], wins), percent(byStars[3], wins));
  }

  int first = 0, last = 0, levels = 0, rows = 0, shots = 0, games = 0, wins = 0;
  std::array<int, 4> byStars{};
};

}  // namespace

bool Survey(const std::vector<Level>& levels, Arena& arena, int games) {
  const std::vector<Games> played = arena.Play(levels, games, Arena::Mode::AsShipped);
  std::map<int, Totals> chapters;
  Totals all;
  int tooHard = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    chapters[ChapterOf(levels[i].number)].Add(levels[i], played[i]);
    all.Add(levels[i], played[i]);
    if (!IsTooHard(played[i])) continue;
    const Games more = arena.Play({levels[i]}, kSecondLook, Arena::Mode::AsShipped)[0];
    if (!IsTooHard(more)) continue;
    ++tooHard;
    fmt::print(stderr, "level {}: won on {} of {} seeds\n", levels[i].number, Wins(more),
               kSecondLook);
  }

  fmt::print("| chapter | levels | rows | shots | won | 1 star | 2 stars | 3 stars |\n");
  fmt::print("|---|---|--:|--:|--:|--:|--:|--:|\n");
  for (const auto& [chapter, totals] : chapters) totals.Print(std::to_string(chapter));
  all.Print("all");
  fmt::print("\n{} games, {} faulty, {} wins without a star, {} levels too hard.\n", all.games,
             arena.Faults(), all.byStars[0], tooHard);
  return arena.Faults() == 0 && all.byStars[0] == 0 && tooHard == 0;
}

}  // namespace fp::levels
