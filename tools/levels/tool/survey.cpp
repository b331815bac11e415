/*
 * Sorts the bot's games into one Totals per chapter and one for all levels, prints them as rows of
 * a table and judges them. A level and its games go in together through Add, and the shares and
 * rows are read once the last level has gone in. The table goes to stdout and the complaints about
 * single levels and chapters to stderr, so the table can be redirected on its own.
 */
#include "levels/tool/survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "levels/tool/stars.h"

namespace fp::levels {
namespace {

// A few seeds can be unlucky, so a level that looks too hard gets this many more.
constexpr int kSecondLook = 60;

// Of the wins that leave a third of the shots, or half of them, this share must earn two stars, or
// three, in each chapter.
constexpr float kStarsInReach = 0.9f;

// With nothing to divide by the share is 1, so a chapter that has no such wins counts as keeping
// its stars in reach.
float Share(int part, int whole) { return whole ? 1.0f * part / whole : 1; }

int WinsIn(const Games& games) { return std::ranges::count_if(games, &Game::IsWon); }
// Multiplying avoids a rounded third: of 60 games, 20 wins pass because 60 < 60 is false, and 19
// wins are too hard because 57 < 60.
bool IsTooHard(const Games& games) { return 3 * WinsIn(games) < std::ssize(games); }

struct Totals {
  void Add(const Level& level, const Games& played) {
    // Set by the first call alone, so the printed range is right only when the levels are added in
    // ascending order.
    first = levels++ == 0 ? level.number : first;
    last = level.number;
    rows += level.board.Rows();
    shots += level.shots;
    games += played.size();
    wins += WinsIn(played);
    for (const Game& game : played) {
      if (!game.IsWon()) continue;
      ++byStars[game.stars];
      const int left = level.shots - game.shotsSpent;
      if (left >= MovesForTwoStars(level)) {
        ++withAThirdLeft;
        twoStarsOfThose += game.stars >= 2;
      }
      // Not an else branch, since a win may belong to both groups: one that leaves half of the
      // shots has a third left as well.
      if (left >= MovesForThreeStars(level)) {
        ++withHalfLeft;
        threeStarsOfThose += game.stars == 3;
      }
    }
  }

  // Of the wins with a third of the shots left, and of those with half left.
  float ShareWithTwoStars() const { return Share(twoStarsOfThose, withAThirdLeft); }
  float ShareWithThreeStars() const { return Share(threeStarsOfThose, withHalfLeft); }
  // Each share must hold by itself: 19 of 20 wins give 0.95 and pass, while 17 of 20 give 0.85 and
  // make the chapter stingy.
  bool KeepsTheStarsInReach() const {
    return ShareWithTwoStars() >= kStarsInReach && ShareWithThreeStars() >= kStarsInReach;
  }

  void Print(const std::string& name) const {
    const auto percent = [](int part, int whole) {
      // Share would turn an empty whole into 100%, so a dash is printed instead.
      return whole ? fmt::format("{:.0f}%", 100 * Share(part, whole)) : std::string("–");
    };
    fmt::print("| {} | {}-{} | {:.0f} | {:.0f} | {} | {} | {} | {} | {} | {} | {} | {} |\n", name,
               first, last, 1.0 * rows / levels, 1.0 * shots / levels, percent(wins, games),
               percent(byStars[1], wins), percent(byStars[2], wins), percent(byStars[3], wins),
               percent(withAThirdLeft, wins), percent(twoStarsOfThose, withAThirdLeft),
               percent(withHalfLeft, wins), percent(threeStarsOfThose, withHalfLeft));
  }

  int first = 0, last = 0, levels = 0, rows = 0, shots = 0, games = 0, wins = 0;
  std::array<int, 4> byStars{};
  int withAThirdLeft = 0, twoStarsOfThose = 0, withHalfLeft = 0, threeStarsOfThose = 0;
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
    // These games decide alone whether the level is reported. They are not added to the totals, so
    // the table shows the first games only.
    const Games more = arena.Play({levels[i]}, kSecondLook, Arena::Mode::AsShipped)[0];
    if (!IsTooHard(more)) continue;
    ++tooHard;
    fmt::print(stderr, "level {}: won on {} of {} seeds\n", levels[i].number, WinsIn(more),
               kSecondLook);
  }

  fmt::print(
      "| chapter | levels | rows | shots | won | 1 star | 2 stars | 3 stars | ⅓ left | with 2+ | "
      "½ left | with 3 |\n");
  fmt::print("|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  int stingy = 0;
  for (const auto& [chapter, totals] : chapters) {
    totals.Print(std::to_string(chapter));
    if (totals.KeepsTheStarsInReach()) continue;
    ++stingy;
    fmt::print(stderr, "chapter {}: too few wins with shots to spare earn their stars\n", chapter);
  }
  all.Print("all");
  fmt::print(
      "\n{} games, {} faulty, {} wins without a star, {} levels too hard, {} chapters stingy "
      "with stars.\n",
      all.games, arena.Faults(), all.byStars[0], tooHard, stingy);
  // A stingy chapter fails the survey too, just as a level that is too hard does.
  return arena.Faults() == 0 && all.byStars[0] == 0 && tooHard == 0 && stingy == 0;
}

}  // namespace fp::levels
