// The board of the running level: its hexagonal grid, the bubbles that stand in it, the gate that
// keeps input closed while a turn resolves, and the choice of colours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/board_listener.h"
#include "board/bubble_data.h"
#include "engine/scene/component.h"

namespace fp {

class BoxObj;

struct BubbleShow {
  std::string key;    // of a colour
  bool show = false;  // it is on the board
  int P = 0;          // its weight
};

class GameManager : public Component {
 public:
  static constexpr int cols = 11;  // on even rows; odd rows have one fewer
  static constexpr int rows = 180;
  static constexpr float removeTime = 0.05f;  // seconds to a step of a cascade
  static constexpr float devWidth = 7.2f;     // of the play field, in world units
  static constexpr float radius = 32;         // of a bubble, in pixels

  template <class T>
  using Grid = std::array<std::array<T, cols>, rows>;

  static inline Ref<GameManager> Instance;

  // Set-up, in this order

  void InitCamera();
  // False when the level's file cannot be loaded.
  bool InitData();
  void InitParent();
  bool InitBubble();
  // Gives the cells and their bubbles back to the pools.
  void ExitGame();

  // The grid

  static constexpr int RowWidth(int row) { return cols - row % 2; }
  static constexpr bool IsValidPos(int row, int col) {
    return row >= 0 && row < rows && col >= 0 && col < RowWidth(row);
  }
  // Left, right, above, below, then the other one above and below. Ties go by this order.
  static std::vector<Point> GetAround(Point point);
  // Under the containers, in world units.
  Vec2 GetPosByRowAndCol(int row, int col) const;
  Vec2 GetPos(Point point) const { return GetPosByRowAndCol(point.X, point.Y); }

  // None outside the grid.
  Ref<BoxObj> GetBox(Point point) const;
  Ref<BubbleObj> BubbleAt(Point point) const;
  // Append the second ring around `point`, given the first in `list`. A cell beside two cells of
  // the first ring comes twice. The first form goes only from bubbles to bubbles.
  void GetAnimList(std::vector<Point>& vecPos, const std::vector<Point>& list, Point point) const;
  static void GetAnimList2(std::vector<Point>& vecPos, const std::vector<Point>& list, Point point);

  const Grid<Ref<BoxObj>>& GetBoxArray() const { return BoxArray; }
  // A copy, since whatever is done to its bubbles may change the list.
  std::vector<Ref<BubbleObj>> GetBubbleArray() const { return BubbleArray; }
  // For BoxObj.
  void AddBubble(BubbleObj& bubble);
  void RemoveBubble(BubbleObj& bubble);
  BubbleObj& BubbleInstantiate(const BubbleData& data, bool shootEndCreate);

  // The turn gate

  // Keeps input closed for at least this many seconds.
  void SetDelayTime(float seconds);
  bool GetDelayGame() const;
  // The gate stays closed for a tenth of a second more, at the least.
  bool GetDelayGame2() const;
  bool IsAnythingPopping() const { return RemoveParent->ChildCount() > 0; }
  bool IsAnythingFalling() const { return FallParent->ChildCount() > 0; }

  // Colours

  // One of the level's colours that is still on the board; not the last one again, if there is
  // another.
  std::string GetRandomKey();
  void GetBubbleShow();
  // Recolours the bubbles of the queue whose colour has left the board.
  void ChangeReadyBubble();

  // The screen is at least twice as high as it is wide.
  static bool GetFullScreen();
  // The bend of a curved flight: beside the middle of the chord by half its length divided by `r`,
  // to the left with `orientation`.
  static Vec2 GetCenterPost(Vec2 start, Vec2 end, float r, bool orientation);

  Ref<BoardListener> listener;
  Ref<GameObject> LineParent, BoxParent, BallPrefab, FallParent, RemoveParent, FlyParent, FXParent;
  Ref<GameObject> FXSkill4;  // where the effects that fill the view are put
  bool isExitGame = false;
  int iCombo = 0;  // matching shots in a row
  int iGameScore = 0;
  int iSkill4Count = 0;  // which shot of the three-shot skill is due; 0 when it is not running
  int iTestLevel = 1;    // played when no level is selected
  Grid<Ref<BoxObj>> BoxArray;
  std::vector<Ref<BubbleObj>> BubbleArray;  // those in cells, in the order they came
  double delayTime = 0;                     // engine time until which input stays closed
  float orthographicSize = 6.4f;
  bool useLongLine = false;
  float topHeight = 60;  // pixels of the view above row 0
  std::vector<BubbleShow> gameShowBubble;
  std::string readykey;  // the colour chosen last
  int readyindex = 0;    // how often in a row it was drawn
  int randomindex = 1;

 private:
  void Awake() override { Instance = *this; }
  std::string ChooseOtherColour() const;
};

}  // namespace fp
