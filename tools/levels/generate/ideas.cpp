/*
 * Holds a table of special elements, each with a function that places it. Most of these functions
 * hand a score to `Storey::Spot`, take the cell that comes back, and change it, and its
 * surroundings if need be, through `Storey::Put`. A cell that will not do scores `kNo`, while
 * usable ones score 0 or more. When no cell comes back, the storey is left as it is. Rules that
 * run twice search again for the second element, so it is chosen with the first already in place.
 */
#include "levels/generate/ideas.h"

#include <algorithm>

#include "levels/drawing/legend.h"

namespace fp::levels {
namespace {

constexpr float kNo = -1;

void PutAtBest(const Storey& storey, const Idea& idea, const Storey::Score& score) {
  if (const auto cell = storey.Spot(score)) storey.Put(*cell, idea.kind, idea.cover);
}

// The unbroken stretch of bare bubbles in the cell's row.
Cells RunThrough(const Board& board, Cell cell) {
  return board.Spread({cell}, [&](Cell c) { return c.row == cell.row && board[c].IsBare(); });
}

// Where a blast has most to take.
void Buried(const Storey& storey, const Idea& idea) {
  PutAtBest(storey, idea, [&](Cell cell) { return storey.Neighbours(cell) * 0.6f; });
}

void Sprinkled(const Storey& storey, const Idea& idea) {
  for (int i = 0; i < 2; ++i) Buried(storey, idea);
}

// Where a shot can get at it.
void OnTheEdge(const Storey& storey, const Idea& idea) {
  PutAtBest(storey, idea, [&](Cell cell) {
    const int neighbours = storey.Neighbours(cell);
    // Two to four neighbours mean that the cell hangs on to something and is still open on some
    // side. Lower rows win: five rows below the top of the storey scores 1.5, the top row 0.
    return neighbours < 2 || neighbours > 4 ? kNo : 0.3f * (cell.row - storey.top);
  });
}

void Bristling(const Storey& storey, const Idea& idea) {
  for (int i = 0; i < 2; ++i) OnTheEdge(storey, idea);
}

void InAWideRow(const Storey& storey, const Idea& idea) {
  PutAtBest(storey, idea, [&](Cell cell) {
    // A gap beside the cell is worth a little more than three bubbles of run: seven in a row with
    // five neighbours score 3.1, ten in a row with all six score 3.
    return RunThrough(storey.board, cell).size() * 0.3f + (storey.Neighbours(cell) < 6);
  });
}

void UnderAColumn(const Storey& storey, const Idea& idea) {
  PutAtBest(storey, idea, [&](Cell cell) {
    float above = 0;
    for (int up = 1; up <= 5; ++up) above += !storey.board[{cell.row - up, cell.col}].IsEmpty();
    return above;
  });
}

// Takes over whole patches of colour, so that it becomes part of the pattern.
void OverPatches(const Storey& storey, const Idea& idea, int count, size_t largest) {
  for (int i = 0; i < count; ++i) {
    const auto seed = storey.Spot([&](Cell cell) {
      const Cells patch = storey.board.Group(cell);
      // One bubble in row 0, or one that is not bare, rules out the whole patch. Among the rest
      // size counts: four bubbles score 0.8, seven 1.4.
      const bool fits =
          patch.size() >= 2 && patch.size() <= largest &&
          std::ranges::all_of(patch, [&](Cell c) { return c.row > 0 && storey.board[c].IsBare(); });
      return fits ? patch.size() * 0.2f : kNo;
    });
    if (!seed) return;
    // The group is worked out once, before the first `Put`, so changing its bubbles does not cut
    // the loop short.
    for (Cell cell : storey.board.Group(*seed)) storey.Put(cell, idea.kind, idea.cover);
  }
}

void SmallPatch(const Storey& storey, const Idea& idea) { OverPatches(storey, idea, 1, 4); }
void Patch(const Storey& storey, const Idea& idea) { OverPatches(storey, idea, 1, 7); }
void Patches(const Storey& storey, const Idea& idea) { OverPatches(storey, idea, 2, 10); }

// A level or V-shaped line across the storey.
void Line(const Storey& storey, const Idea& idea) {
  const int slope = storey.dice.OneOf({0, 0, 1, -1});
  // `X()` counts half cells, so a slope of 1 joins row 4 on the axis to row 3 at 1 and -1 and row
  // 2 at 2 and -2: a V with its tip down. A slope of -1 turns it over, and 0 keeps to one row.
  const auto height = [&](Cell cell) { return cell.row + slope * std::abs(cell.X()); };
  const Cells bare = storey.Bare();
  // A cell scores by how many bare cells share its line, itself included, so long lines win.
  // Without bare cells there is nothing to choose from, but then the loop below does not run
  // either and `*seed` is not read.
  const auto seed = storey.dice.Best(
      bare, [&](Cell cell) { return std::ranges::count(bare, height(cell), height) * 0.4f; });
  for (Cell cell : bare) {
    if (height(cell) == height(*seed)) storey.Put(cell, idea.kind, idea.cover);
  }
}

void LineOrPatch(const Storey& storey, const Idea& idea) {
  (storey.dice.Chance(0.5f) ? Line : Patch)(storey, idea);
}

// Short shelves that a shot has to go around.
void Ledges(const Storey& storey, const Idea& idea) {
  if (storey.dice.Chance(0.5f)) return SmallPatch(storey, idea);
  const auto cell = storey.Spot([&](Cell c) {
    return std::abs(c.X()) != 2 && storey.board[{c.row, c.col + 1}].IsBare() && c.X() < 0 ? 0 : kNo;
  });
  if (!cell) return;
  storey.Put(*cell, idea.kind);
  storey.Put({cell->row, cell->col + 1}, idea.kind);
}

// Two sets that open in turn.
void Doors(const Storey& storey, const Idea& idea) {
  Idea open = idea;
  open.cover = Cover::OpenDoor;
  Patch(storey, idea);
  Patch(storey, open);
}

void Chains(const Storey& storey, const Idea&) {
  constexpr size_t kShortest = 3;
  const auto seed = storey.Spot([&](Cell cell) {
    const size_t length = RunThrough(storey.board, cell).size();
    return length < kShortest ? kNo : length * 0.3f;
  });
  if (!seed) return;
  Cells run = RunThrough(storey.board, *seed);
  std::ranges::sort(run);
  for (Cell cell : run) storey.Put(cell, Kind::Plain, Cover::Chain);
  // Comes after the loop because it replaces one of the chains just laid. A run of five is locked
  // at index 2, its middle; a run of six has no middle and is locked at index 1.
  storey.Put(run[run.size() % 2 ? run.size() / 2 : 1], Kind::Plain, Cover::Lock);
}

void Lair(const Storey& storey, const Idea& idea) {
  const auto spider = storey.Spot([&](Cell cell) { return cell.X() == 0 ? 0 : kNo; });
  if (!spider) return;
  storey.Put(*spider, idea.kind);
  for (Cell near : spider->Ring()) {
    if (near.row > 0 && storey.board[near].IsBare()) storey.Put(near, Kind::Plain, Cover::Web);
  }
}

void Giant(const Storey& storey, const Idea& idea) {
  const auto centre = storey.Spot([&](Cell cell) {
    const bool isClear = std::ranges::all_of(cell.Ring(), [&](Cell near) {
      const Piece piece = storey.board[near];
      return storey.board.Contains(near) && (piece.IsBare() || piece.IsEmpty());
    });
    // With its centre 2 from the axis, the ring would share a cell with its mirror image, and at 3
    // the two would touch. From 4 on there is room between them.
    const bool overlapsTwin = cell.X() != 0 && std::abs(cell.X()) < 4;
    if (cell.row < 3 || !isClear || overlapsTwin || storey.Neighbours(cell) < 5) return kNo;
    return cell.X() == 0 ? 1.f : 0.f;
  });
  if (!centre) return;
  storey.Put(*centre, idea.kind);
  // Five neighbours are enough for a centre, so the ring may have an empty cell, which is filled
  // as well.
  for (Cell near : centre->Ring()) storey.Put(near, Kind::BigElfPart);
}

// The generator hangs a storey with an anchor in mid-air. High up, it is the last thing reached.
void Moored(const Storey& storey, const Idea& idea) {
  if (storey.top == 0) return;
  PutAtBest(storey, idea,
            [&](Cell cell) { return storey.Neighbours(cell) < 6 ? kNo : storey.end - cell.row; });
}

constexpr Cover kBare = Cover::None;
constexpr Idea kIdeas[] = {
    {"fire", Role::Help, Kind::Fire, kBare, Buried},
    {"vines", Role::Help, Kind::Vine, kBare, UnderAColumn},
    {"lightning", Role::Help, Kind::Lightning, kBare, InAWideRow},
    {"ice", Role::Help, Kind::Ice, kBare, Buried},
    {"lasers", Role::Help, Kind::Laser, kBare, Buried},
    {"dye", Role::Help, Kind::Dye, kBare, Buried},
    {"wisps", Role::Help, Kind::Plain, Cover::Wisp, Sprinkled},
    {"spare moves", Role::Help, Kind::MoreMoves, kBare, OnTheEdge},
    {"stones", Role::Hindrance, Kind::Stone, kBare, Ledges},
    {"blocks", Role::Hindrance, Kind::Block, kBare, Ledges},
    {"spikes", Role::Hindrance, Kind::Spikey, kBare, Bristling},
    {"glass", Role::Hindrance, Kind::Glass, kBare, LineOrPatch},
    {"traps", Role::Hindrance, Kind::FewerMoves, kBare, OnTheEdge},
    {"chains", Role::Hindrance, Kind::Plain, Cover::Chain, Chains},
    {"doors", Role::Hindrance, Kind::Plain, Cover::ShutDoor, Doors},
    {"webs", Role::Hindrance, Kind::Plain, Cover::Web, LineOrPatch},
    {"spiders", Role::Hindrance, Kind::Spider, kBare, Lair},
    {"big elves", Role::Twist, Kind::BigElf, kBare, Giant},
    {"clouds", Role::Twist, Kind::Plain, Cover::Cloud, Patches},
    {"air", Role::Twist, Kind::Air, kBare, LineOrPatch},
    {"changers", Role::Twist, Kind::Changer, kBare, SmallPatch},
    {"anchors", Role::Twist, Kind::Anchor, kBare, Moored},
    {"surprises", Role::Twist, Kind::Random, kBare, SmallPatch},
    {"mirrors", Role::Twist, Kind::Mirror, kBare, LineOrPatch},
};

}  // namespace

int Idea::FirstLevel() const {
  return std::max(EntryOf(kind).firstLevel, EntryOf(cover).firstLevel);
}

// Kind and cover must both match. For chains this finds the links beside the lock, and for doors
// the shut set alone.
bool Idea::IsOn(const Board& board) const {
  return !board.Where([&](Piece p) { return p.kind == kind && p.cover == cover; }).empty();
}

std::span<const Idea> Ideas() { return kIdeas; }

}  // namespace fp::levels
