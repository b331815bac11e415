/*
 * Holds the board: a grid of boxes in BoxArray, the list of bubbles in BubbleArray, and the
 * geometry that ties cells to positions. InitCamera must run before cells are placed, since
 * positions depend on orthographicSize and topHeight. InitData and InitParent must also come
 * before InitBubble, which reads the level's lists and fills the parents. ExitGame empties both
 * collections again.
 */
#include "board/game_manager.h"

#include <algorithm>

#include "board/box_obj.h"
#include "board/bubble_obj.h"
#include "board/level_manager.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "framework/core/game_object_manager.h"

namespace fp {
namespace {

constexpr float kRowPitch = 0.86575985f;  // in diameters
constexpr float kHalfBoardWidth = 352;    // pixels
constexpr float kTallScreenTopHeight = 120;
constexpr float kCameraStartY = 15;
// How far the looks of a bubble reach from its centre, in world units.
constexpr float kBubbleReach = 1.5f;

// The neighbours of a cell of `ring` that lie outside that ring around `centre`.
std::vector<Point> Beyond(Point cell, const std::vector<Point>& ring, Point centre) {
  std::vector<Point> outer = GameManager::GetAround(cell);
  std::erase_if(outer,
                [&](Point near) { return near == centre || std::ranges::count(ring, near); });
  return outer;
}

}  // namespace

void GameManager::InitCamera() {
  Camera& camera = Camera::Main();
  const float aspect = Screen::Size().x / Screen::Size().y;
  // The orthographic size is half the visible height, so half the width is size * aspect. The
  // larger value keeps at least devWidth in view on narrow screens.
  orthographicSize = std::max(camera.orthographicSize, devWidth / (aspect * 2));
  camera.orthographicSize = orthographicSize;
  camera.gameObject().SetPosition({camera.gameObject().Position().x, kCameraStartY});
  if (GetFullScreen()) topHeight = kTallScreenTopHeight;

  delayTime = 0;
  isExitGame = useLongLine = false;
  iCombo = iSkill4Count = 0;
}

bool GameManager::InitData() {
  LevelManager& levels = LevelManager::Instance();
  if (levels.GetNowSelectLevel() == LevelManager::kNoLevel) levels.SetNowSelectLevel(iTestLevel);
  return levels.LoadLevelData();
}

void GameManager::InitParent() {
  LineParent = GameObject::Find("-Line");
  BoxParent = GameObject::Find("-Box");
  BallPrefab = GameObject::Find("-Ball");
  FallParent = GameObject::Find("-Fall");
  RemoveParent = GameObject::Find("-Remove");
  FlyParent = GameObject::Find("-Fly");
  FXParent = GameObject::Find("-FX");
  BoxParent->CullChildren(0);
  BallPrefab->CullChildren(kBubbleReach);
}

// Boxes come first, then bubbles, then covers, because a cover finds its bubble through the box of
// its cell. A cover whose cell has no bubble is dropped.
bool GameManager::InitBubble() {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < RowWidth(row); ++col) {
      const Ref<PoolObject> ObjTmp = GameObjectManager::GetPoolObject("Obj/GameObj/Box", BoxParent);
      ObjTmp->gameObject().SetLocalPosition(GetPosByRowAndCol(row, col));
      ObjTmp->gameObject().name = "Box" + std::to_string(row) + "_" + std::to_string(col);
      BoxArray[row][col] = ObjTmp->Get<BoxObj>();
      BoxArray[row][col]->InitBox({row, col});
    }
  }
  const LevelManager& level = LevelManager::Instance();
  // A copy, so that a random key drawn here does not replace the marker in the level's own data.
  for (BubbleData data : level.LTbubble) {
    if (data.key == kRandomKey) data.key = GetRandomKey();
    BubbleInstantiate(data, false);
  }
  for (const BubbleData& top : level.LTBubbleTop) {
    if (const Ref<BubbleObj> bubble = BubbleAt(top.Cell())) bubble->InitTop(top);
  }
  return true;
}

void GameManager::ExitGame() {
  isExitGame = true;
  // The list is emptied before the loop, so nothing that Recycle does to BubbleArray can disturb
  // the walk.
  for (const Ref<BubbleObj>& bubble : std::exchange(BubbleArray, {})) bubble->Recycle();
  for (auto& row : BoxArray) {
    for (Ref<BoxObj>& box : row) {
      if (!box) continue;
      // InitBubble named the box after its cell; it goes back to the pool under its plain name.
      box->gameObject().name = "Box";
      GameObjectManager::DestroyPoolObject(std::exchange(box, nullptr)->Get<PoolObject>());
    }
  }
  // The turn that was resolving has lost its board.
  gameObject().EndLife();
}

std::vector<Point> GameManager::GetAround(Point point) {
  const auto [row, col] = point;
  if (!IsValidPos(row, col)) return {};
  // Odd rows sit half a bubble to the right, so their second neighbour above and below is one
  // column on, and for even rows one column back. Cell {3, 4} touches {2, 4}, {2, 5}, {4, 4} and
  // {4, 5}; cell {2, 4} touches {1, 4}, {1, 3}, {3, 4} and {3, 3}.
  const int slanted = row % 2 == 1 ? col + 1 : col - 1;
  std::vector<Point> around{{row, col - 1}, {row, col + 1},     {row - 1, col},
                            {row + 1, col}, {row - 1, slanted}, {row + 1, slanted}};
  std::erase_if(around, [](Point near) { return !IsValidPos(near.X, near.Y); });
  return around;
}

// Reckons in pixels and divides by 100 for world units. x starts at the left edge of the board,
// with one radius more for odd rows; y goes down from the top of the view by kRowPitch diameters a
// row.
Vec2 GameManager::GetPosByRowAndCol(int row, int col) const {
  const float posX = radius * (row % 2) + radius + radius * 2 * col - kHalfBoardWidth;
  const float posY = orthographicSize * 100 - topHeight + radius * (-2 * row) * kRowPitch - radius;
  return {posX / 100, posY / 100};
}

Ref<BoxObj> GameManager::GetBox(Point point) const {
  return IsValidPos(point.X, point.Y) ? BoxArray[point.X][point.Y] : nullptr;
}

Ref<BubbleObj> GameManager::BubbleAt(Point point) const {
  const Ref<BoxObj> box = GetBox(point);
  return box ? box->GetBubble() : nullptr;
}

// Appends the occupied cells just outside the ring, starting from its occupied cells. vecPos is
// not cleared, and a cell that touches two cells of the ring appears twice.
void GameManager::GetAnimList(std::vector<Point>& vecPos, const std::vector<Point>& list,
                              Point point) const {
  for (const Point inner : list) {
    if (!BubbleAt(inner)) continue;
    for (const Point outer : Beyond(inner, list, point)) {
      if (BubbleAt(outer)) vecPos.push_back(outer);
    }
  }
}

// Unlike GetAnimList, this takes empty cells too, both in the ring and outside it.
void GameManager::GetAnimList2(std::vector<Point>& vecPos, const std::vector<Point>& list,
                               Point point) {
  for (const Point inner : list) {
    std::ranges::copy(Beyond(inner, list, point), std::back_inserter(vecPos));
  }
}

void GameManager::AddBubble(BubbleObj& bubble) { BubbleArray.emplace_back(bubble); }

void GameManager::RemoveBubble(BubbleObj& bubble) {
  std::erase(BubbleArray, Ref<BubbleObj>(bubble));
}

BubbleObj& GameManager::BubbleInstantiate(const BubbleData& data, bool shootEndCreate) {
  BubbleObj& bubble = BubbleObj::Fetch(BallPrefab, GetPos(data.Cell()));
  bubble.Init(data, shootEndCreate);
  return bubble;
}

void GameManager::SetDelayTime(float seconds) {
  // A delay can be lengthened but not cut short. At time 10 with delayTime 12, a call with 1
  // changes nothing, while a call with 3 moves it to 12.99.
  if (delayTime < Time::Now() + seconds) delayTime = Time::Now() + seconds - 0.01;
}

bool GameManager::GetDelayGame() const { return Time::Now() <= delayTime; }

// Lets go a tenth of a second before GetDelayGame does.
bool GameManager::GetDelayGame2() const { return Time::Now() <= delayTime - 0.1; }

bool GameManager::GetFullScreen() { return Screen::height / Screen::width > 1; }

// Moves from the middle of the line at right angles to it, by half its length divided by r, so a
// larger r stays closer to the line. From {0, 0} to {4, 0} with r 2 it gives {2, 1}, or {2, -1}
// when orientation is false. r must not be zero.
Vec2 GameManager::GetCenterPost(Vec2 start, Vec2 end, float r, bool orientation) {
  const Vec2 half = (end - start) / 2.f;
  const Vec2 left = Vec2{-half.y, half.x} / r;
  return start + half + (orientation ? left : -left);
}

}  // namespace fp
