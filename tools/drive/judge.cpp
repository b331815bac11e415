/*
 * Scores a shot that ends in a given cell by the worth of the bubbles it would clear. The
 * constructor prices each bubble once, by its distance from the nearest elf; Worth then collects
 * the cells that blasts and matches would take and adds up their prices with those of whatever
 * falls. A shot that clears nothing is scored by its neighbours instead.
 */
#include "drive/judge.h"

#include <algorithm>

#include "board/remove_control.h"
#include "board/searches.h"

namespace fp::drive {
namespace {

namespace type = bubble_type;

constexpr float kElfWorth = 12, kBubbleWorth = 0.4f;
// A bubble is worth this much more, divided by its steps from the nearest elf.
constexpr float kDiggingWorth = 2.5f;
constexpr float kThreeMovesWorth = 8;
constexpr float kMissWorth = -1;

// The bubble whose blast each skill has.
constexpr int kSkillBlasts[skill::kCount] = {type::kLightning, type::kFire, type::kWood,
                                             type::kIce};

// Counts in half columns, as odd rows sit half a column further along. Each step to another row
// can also cover one half column, and only the rest costs sideways steps of two: from (0, 0) to
// (2, 3) is 2 rows and 6 half columns, so 2 + (6 - 2) / 2 = 4.
int StepsBetween(Point a, Point b) {
  const int rows = std::abs(a.X - b.X);
  const int halfCols = std::abs((2 * a.Y + a.X % 2) - (2 * b.Y + b.X % 2));
  return rows + std::max(0, (halfCols - rows) / 2);
}

bool IsInBlast(int type, Point centre, Point cell) {
  switch (type) {
    case type::kLightning:
      return cell.X == centre.X;
    case type::kFire:
    case type::kBomb:
      return StepsBetween(centre, cell) <= 2;
    case type::kIce:
    case type::kLaser:
      return StepsBetween(centre, cell) <= 1;
    case type::kWood:
      // Upwards only, in a strip that reaches half a column to either side of the centre.
      return cell.X <= centre.X &&
             std::abs((2 * cell.Y + cell.X % 2) - (2 * centre.Y + centre.X % 2)) <= 1;
    case type::kGlass:
    case type::kAnchor:
      return cell == centre;
    default:
      return false;
  }
}

}  // namespace

Judge::Judge(const GameManager& board) : board_(board) {
  Cells elves;
  for (const BubbleObj& bubble : board.BubbleArray) {
    if (bubble.IsElf() && bubble.mBubbleData.i == 0) elves.push_back(bubble.point);
  }
  for (const BubbleObj& bubble : board.BubbleArray) {
    // Without any elf the row count stands in for the distance, so digging still adds a little.
    // One step from an elf is worth 0.4 + 2.5 = 2.9, two steps 1.65, the elf itself 12.
    int steps = GameManager::rows;
    for (const Point elf : elves) steps = std::min(steps, StepsBetween(elf, bubble.point));
    worth_[bubble.point.X][bubble.point.Y] =
        steps == 0 ? kElfWorth : kBubbleWorth + kDiggingWorth / steps;
  }
}

float Judge::Worth(const Shot& shot, Point cell) const {
  Cells gone;
  const bool hasSkill = std::ranges::count(shot.skills, true) > 0;
  for (int n = 0; n < skill::kCount; ++n) {
    if (shot.skills[n]) AddBlast(kSkillBlasts[n], cell, gone);
  }
  AddBlast(shot.type, cell, gone);
  // With a skill in play only blasts count, and the colour match is left out.
  if (!hasSkill && shot.type <= type::kColours) {
    for (const Cells& ring : GetSameBubble(board_, cell, shot.type)) {
      gone.insert(gone.end(), ring.begin(), ring.end());
    }
    // Too small a match clears nothing, but the neighbours below can still go off.
    if (std::ssize(gone) < RemoveControl::kSmallestMatch) gone.clear();
  }
  for (const Point near : GameManager::GetAround(cell)) {
    if (const Ref<BubbleObj> bubble = board_.BubbleAt(near))
      AddBlast(bubble->bubbleType, near, gone);
  }
  return gone.empty() ? WorthOfStaying(shot.type, cell) : WorthOfClearing(std::move(gone));
}

void Judge::AddBlast(int type, Point centre, Cells& gone) const {
  // A blast takes in its own centre, so a type that misses it has none at all.
  if (!IsInBlast(type, centre, centre)) return;
  constexpr int kFarthestUp = 5, kFarthestDown = 2;
  // Rows are numbered downwards. Five up is where the wood blast is cut off; two down is the reach
  // of fire and bombs.
  for (int row = centre.X - kFarthestUp; row <= centre.X + kFarthestDown; ++row) {
    for (int col = 0; col < GameManager::cols; ++col) {
      const Point cell{row, col};
      if (BubbleObj::CheckBox(cell) && IsInBlast(type, centre, cell) &&
          !std::ranges::count(gone, cell)) {
        gone.push_back(cell);
      }
    }
  }
}

float Judge::WorthOfClearing(Cells gone) const {
  float worth = 0;
  for (const Point cell : gone) {
    const Ref<BubbleObj> bubble = board_.BubbleAt(cell);
    // Blasts cover empty cells too.
    if (!bubble) continue;
    worth += worth_[cell.X][cell.Y];
    if (bubble->iAttributes == attribute::kMoreMoves) worth += kThreeMovesWorth;
    if (bubble->iAttributes == attribute::kFewerMoves) worth -= kThreeMovesWorth;
    // One cell of a big elf is as good as all seven.
    if (bubble->bubbleType == type::kBigElf) worth += kElfWorth / 2;
  }
  for (const Point cell : FindUnsupported(board_, gone)) worth += worth_[cell.X][cell.Y];
  return worth;
}

// A miss is best spent making a pair, or brushing off a web, and least in the way of other colours.
float Judge::WorthOfStaying(int type, Point cell) const {
  float worth = kMissWorth;
  for (const Point near : GameManager::GetAround(cell)) {
    const Ref<BubbleObj> bubble = board_.BubbleAt(near);
    if (!bubble) continue;
    // Capped at 6, so that an elf next door does not drown out the other neighbours.
    const float stake = std::min(worth_[near.X][near.Y], kElfWorth / 2);
    if (bubble->Wears(cover::kWeb) || bubble->iAttributes == attribute::kDye) {
      worth += stake / 2;
    } else if (bubble->bubbleType == type && bubble->GetCanCheckMatch3Remove()) {
      // With one such neighbour worth 2.9 and no others, the score is -1 + 0.5 + 1.45 = 0.95.
      worth += 0.5f + stake / 2;
    } else if (bubble->iAttributes == attribute::kSpikey) {
      // Drops whatever the other neighbours have added or taken.
      return kMissWorth;
    } else {
      worth -= stake / 6;
    }
  }
  return worth;
}

}  // namespace fp::drive
