// Boards of every element at random, played at random. Whatever happens, each turn must end with a
// sound board and a shot in the queue.
#include "board/searches.h"
#include "board/turn.h"
#include "drive/reach.h"
#include "engine/math/random.h"
#include "journeys/small_level.h"

namespace fp {
namespace {

const Strings kSpecials = {"A1", "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",   "N",
                           "O",  "AJ", "BJ", "AA", "JB", "RS", "GR", "II", "BBB", "@"};

class Chaos : public SmallLevel {
 protected:
  // Takes any indexed list whose elements convert to a string, and it must not be empty. The upper
  // end of Range is exclusive, which makes the size a valid bound.
  template <class Items>
  std::string Any(const Items& items) {
    return std::string(items[dice_.Range(0, std::ssize(items))]);
  }
  bool OneIn(int times) { return dice_.Range(0, times) == 0; }

  // The big elf and the ring around it come first and get neither a cover nor another key, so it
  // is whole on every board. Of the other cells a third are specials and a sixth are covered.
  std::string AnyCell(Point cell, Point bigElf) {
    if (cell == bigElf) return "P";
    if (std::ranges::count(GameManager::GetAround(bigElf), cell)) return "P+";
    const std::string key = OneIn(3) ? Any(kSpecials) : Any(Strings{"A", "B", "C"});
    return OneIn(6) ? key + ":" + Any(cover::kAll) : key;
  }

  Strings AnyBoard() {
    Strings rows(dice_.Range(6, 24));
    // The centre keeps one row below it and a column on either side, so its six neighbours are all
    // on the grid. With six rows it lies in rows 2 to 4.
    const Point bigElf{dice_.Range(2, std::ssize(rows) - 1), dice_.Range(1, 9)};
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int col = 0; col < GameManager::RowWidth(row); ++col) {
        rows[row] += AnyCell({row, col}, bigElf) + " ";
      }
    }
    return rows;
  }

  void TakeAnyTurn() {
    if (OneIn(4)) Tap(Queue().gameObject());
    WaitUntilReady();
    if (OneIn(6) && !BubbleObj::IsSkill(Queue().ReadyBubble1))
      Queue().ChangeToProp(dice_.Range(1, 4));
    while (OneIn(3)) FillAndUse(dice_.Range(1, 5));
    TapAt(drive::ScreenPointAlong(dice_.Between(25, 155)));
  }

  // The seed is fixed and all games share the stream, so one more draw anywhere changes every
  // board and choice after it.
  RandomStream dice_{7};
};

TEST_F(Chaos, EveryTurnEndsSoundly) {
  for (int game = 0; game < 40; ++game) {
    SCOPED_TRACE(game);
    Play({.rows = AnyBoard(), .moves = 12, .target = dice_.Range(2, 9)});
    if (OneIn(2)) Queue().InitReadyBubble3();
    const float frame = OneIn(2) ? 0.2f : 0.03f;
    const auto isOver = [] {
      const Turn& turn = Turn::Instance();
      return Level().WinPanel->IsActive() || (turn.Now() == Turn::Phase::kLost && turn.IsSettled());
    };
    while (!isOver()) {
      TakeAnyTurn();
      for (int frames = 0; !drive::IsReadyToShoot() && !isOver(); ++frames) {
        // The limit is 60 seconds of game time, not a number of frames: 300 frames of 0.2 seconds,
        // or 2000 of 0.03.
        ASSERT_LT(frames * frame, 60) << "stuck";
        RunFor(frame, frame);
      }
      ASSERT_THAT(FindUnsupported(Board()), ::testing::IsEmpty());
      // Scene objects and lists are counted against each other, for the board and then for the
      // queue, so an object that outlives its entry is noticed.
      ASSERT_EQ(Board().BallPrefab->ChildCount(), std::ssize(Board().BubbleArray));
      ASSERT_EQ(Queue().gameObject().GetAllInChildren<BubbleObj>().size(),
                Queue().Bubbles().size());
    }
  }
}

}  // namespace
}  // namespace fp
