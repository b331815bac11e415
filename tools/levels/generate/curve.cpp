/*
 * Computes what a level demands from a few knots per quantity, joined by straight lines. DemandsOf
 * reads the curves at the level, then bends the values by the level's pace. Being drawn by hand
 * changes the win rate alone.
 */
#include "levels/generate/curve.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace fp::levels {
namespace {

constexpr int kLastLesson = 25, kLastPopup = 111;

// The knots of a curve must ascend by level, as At searches them by halving.
struct Knot {
  int level;
  float value;
};

constexpr Knot kRows[] = {{25, 13}, {70, 17}, {300, 25}, {650, 33}, {1100, 40}};
constexpr Knot kColourCount[] = {{25, 3.9f}, {100, 4.4f}, {300, 5}, {1100, 5.2f}};
constexpr Knot kIdeas[] = {{25, 1}, {60, 2}, {250, 3}};
constexpr Knot kIntricacy[] = {{25, 0.4f}, {200, 0.65f}, {1100, 0.9f}};
constexpr Knot kWinRate[] = {{25, 0.92f}, {100, 0.85f}, {400, 0.73f}, {1000, 0.6f}};
constexpr float kLessonWinRate = 0.96f;

// How a pace departs from the curve.
struct Departure {
  // Rows and losses are factors, colours and intricacy are added.
  float rows, colours, intricacy, losses;
};

// Indexed by Pace, so in the order Easy, Normal, Hard.
constexpr Departure kDepartures[] = {
    {0.7f, -0.8f, -0.25f, 0.5f}, {1, 0, 0, 1.08f}, {1.1f, 0.5f, 0.15f, 1.25f}};

// Flat before the first knot and after the last. The first return also ensures that after[-1]
// exists. Rows at level 185 lie halfway between 17 and 25, which gives 21.
float At(std::span<const Knot> curve, int level) {
  if (level <= curve.front().level) return curve.front().value;
  const auto after = std::ranges::lower_bound(curve, level, {}, &Knot::level);
  if (after == curve.end()) return curve.back().value;
  const Knot before = after[-1];
  return std::lerp(before.value, after->value,
                   static_cast<float>(level - before.level) / (after->level - before.level));
}

Pace PaceOf(int level) {
  return level % 5 == 0 ? Pace::Hard : level % 5 == 1 ? Pace::Easy : Pace::Normal;
}

}  // namespace

// The pace scales the losses, not the wins: at level 400, a hard one, 0.27 lost becomes 0.3375, a
// win rate of 0.6625.
Demands DemandsOf(int level) {
  const Pace pace = PaceOf(level);
  const Departure& departure = kDepartures[static_cast<int>(pace)];
  const int colours = std::lround(At(kColourCount, level) + departure.colours);
  const int ideas = std::lround(At(kIdeas, level));
  return {.pace = pace,
          .rows = static_cast<int>(std::lround(At(kRows, level) * departure.rows)),
          .colours = std::min(colours, 5),
          .ideas = pace == Pace::Easy ? std::max(1, ideas - 1) : ideas,
          .intricacy = At(kIntricacy, level) + departure.intricacy,
          .winRate = IsDrawnByHand(level) ? kLessonWinRate
                                          : 1 - (1 - At(kWinRate, level)) * departure.losses};
}

bool IsDrawnByHand(int level) {
  return level <= kLastLesson || (level <= kLastPopup && level % 10 == 1);
}

}  // namespace fp::levels
