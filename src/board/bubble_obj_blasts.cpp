// What special bubbles, skills and props do to the board when they pop.
#include <algorithm>

#include "board/bubble_obj.h"
#include "board/camera_move.h"
#include "board/eff_manager.h"
#include "board/game_manager.h"
#include "board/remove_control.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

using Cells = std::vector<Point>;

// The beam climbs at five steps a row: the row at distance 3 pops after 15 steps.
constexpr int kBeamRows = 5, kBeamStepsPerRow = 5;
constexpr int kBandReach = 3;  // rows above and below
constexpr float kShortEffect = 0.8f;

// Rows above the board are cut off: Rows(-2, 1) lists rows 0 and 1. Widths are asked row by row
// because they can differ.
Cells Rows(int first, int last) {
  Cells cells;
  for (int row = std::max(first, 0); row <= last; ++row) {
    for (int col = 0; col < GameManager::RowWidth(row); ++col) cells.push_back({row, col});
  }
  return cells;
}

Cells FirstRing(Point point) { return GameManager::GetAround(point); }

Cells SecondRing(Point point) {
  Cells ring;
  GameManager::GetAnimList2(ring, FirstRing(point), point);
  return ring;
}

// Each cell is looked at when its turn comes, since one pop can take a whole big elf away. True
// when anything popped.
bool PopCells(const Cells& cells, std::optional<int> steps = {}) {
  bool popped = false;
  for (const Point cell : cells) {
    // A bubble that already pops is no longer idle and is passed over, so overlapping blasts do
    // not change its delay.
    const Ref<BubbleObj> bubble = BubbleObj::CheckBox(cell);
    if (!bubble) continue;
    // Without `steps` a bubble keeps its own iRemoveIndex, which is 0 after Init.
    bubble->PopAfter(steps.value_or(bubble->iRemoveIndex));
    popped = true;
  }
  return popped;
}

void Shake() { GameManager::Instance->listener->CameraShake(); }
void CheckFall(int steps) { RemoveControl::Instance().CheckFall(steps); }

}  // namespace

// Runs from Pop, while the cover and the flags are still there to be read. The bubble's own
// attribute acts first. Then four skills outrank three, and either replaces the single effects;
// otherwise each carried skill acts by itself, so a shot with skills 1 and 2 sets off lightning
// and then fire. Props come on top of that.
void BubbleObj::CheckRemove() {
  switch (iAttributes) {
    case attribute::kMoreMoves:
      RemoveAddMove();
      break;
    case attribute::kFewerMoves:
      RemoveCutMove();
      break;
    case attribute::kFire:
      RemoveHuoQiu();
      break;
    case attribute::kLightning:
      RemoveShanDian();
      break;
    case attribute::kIce:
      RemoveBing();
      break;
    case attribute::kWood:
      RemoveMu();
      break;
    case attribute::kLaser:
      RemoveBBB();
      break;
  }
  if (isSkillCount4) {
    RemoveSkill4Count();
  } else if (isSkillCount3) {
    RemoveSkill3Count();
  } else {
    if (isSkill1) RemoveShanDian();
    if (isSkill2) RemoveHuoQiu();
    if (isSkill3) RemoveMu();
    if (isSkill4) RemoveBing();
  }
  if (isProp1) RemoveProp1();
  if (isProp3) RemoveProp3();
  if (Wears(cover::kWisp)) GameManager::Instance->listener->RemoveGuandian(*this);
}

void BubbleObj::RemoveShanDian() {
  AudioPlayManager::PlaySFX2D("b_lightning");
  Shake();
  PlaySkillEff("fx_skill_zap_remove", EffManager::kPooledAtCell, /*isCenter=*/true);
  PopCells(Rows(point.X, point.X));
  CheckFall(5);
}

void BubbleObj::RemoveHuoQiu() {
  AudioPlayManager::PlaySFX2D("b_fire");
  PlaySkillEff("fx_skill_fire_remove", EffManager::kPooledAtCell);
  PopCells(FirstRing(point), 10);
  // The blast spreads outwards: the inner ring goes at 10 steps, the outer at 15, and the fall
  // check gets 20, later than both.
  PopCells(SecondRing(point), 15);
  CheckFall(20);
}

void BubbleObj::RemoveBing() {
  AudioPlayManager::PlaySFX2D("b_bingshuang");
  Shake();
  PlaySkillEff("fx_skill_ice_remove", EffManager::kPooledAtCell);
  PopCells(FirstRing(point));
}

void BubbleObj::RemoveMu() {
  AudioPlayManager::PlaySFX2D("b_wood");
  PlaySkillEff("fx_skill_wood_remove", EffManager::kPooledAtCell);
  // At odd distances the beam is two cells wide, at even ones a single cell. From (6, 4) it takes
  // columns 4 and 3 in row 5, column 4 in row 4, and columns 4 and 3 again in row 3. From an odd
  // row the second column is Y + 1.
  const int slanted = point.X % 2 == 1 ? point.Y + 1 : point.Y - 1;
  int farthest = 1;
  for (int distance = 1; distance <= kBeamRows; ++distance) {
    const int row = point.X - distance;
    Cells beam{{row, point.Y}};
    if (distance % 2 == 1) beam.push_back({row, slanted});
    if (PopCells(beam, kBeamStepsPerRow * distance)) farthest = distance;
  }
  // One row's worth of steps after the last pop: if the farthest hit was at distance 4, popped at
  // 20, this passes 25. With no hit at all it passes 10.
  CheckFall(kBeamStepsPerRow * (farthest + 1));
}

void BubbleObj::RemoveBBB() {
  AudioPlayManager::PlaySFX2D("sfx_laser");
  Shake();
  PopCells(FirstRing(point), 3);
  CheckFall(8);
}

void BubbleObj::ChangeMoves(bool isAddMove) {
  BoardListener& level = GameManager::Instance->listener;
  // Once the level is won, the bubble changes no moves and shows and sounds nothing here.
  if (level.GetGameWin()) return;
  AudioPlayManager::PlaySFX2D("b_fettle_ball");
  PlayRemoveEff("FX/GameScene/fx_+-3qiu_remve", /*isAutoPath=*/false, kShortEffect);
  level.Operation(*this, isAddMove);
}

void BubbleObj::RemoveSkill3Count() {
  Shake();
  PlaySkillEff("fx_3skill_remove2", EffManager::kPooledAtCell, /*isCenter=*/true);
  PlaySkillEff("fx_3skill_bg", EffManager::kPooledInView);
  // Seven rows at most; from row 2 the range is -1 to 5, which Rows cuts to 0 to 5.
  PopCells(Rows(point.X - kBandReach, point.X + kBandReach), 3);
  CheckFall(8);
}

void BubbleObj::RemoveSkill4Count() {
  AudioPlayManager::PlaySFX2D("skill_super_2");
  PlaySkillEff("fx_4skill_light", EffManager::kPooledInView);
  const int lowest = CameraMove::Instance().GetMaxRow();
  const Cells cells = Rows(lowest - CameraMove::kRowsInView, lowest);
  // Marks the whole area before anything pops. A big elf does not wait for its steps: striking one
  // of its outer cells plays the main cell's effect at once, and that effect depends on this flag.
  for (const Point cell : cells) {
    if (const Ref<BubbleObj> bubble = CheckBox(cell)) bubble->removeBySkillCount4 = true;
  }
  PopCells(cells, 20);
  CheckFall(25);
}

void BubbleObj::RemoveProp1() {
  AudioPlayManager::PlaySFX2D("item_boom");
  Shake();
  PopCells(FirstRing(point));
  PopCells(SecondRing(point));
  CheckFall(8);
}

void BubbleObj::RemoveProp3() {
  AudioPlayManager::PlaySFX2D("skill_super_4");
  std::vector<Ref<BubbleObj>> models = Neighbours();
  // The bubble that was hit goes to the front, so its colour wins over the neighbours'. It counts
  // even if it is popping by now, as long as it has not gone back to its pool. When none of them
  // is a plain colour, a random key gives the type.
  if (const Ref<BubbleObj> hit = hitBubble.Get()) models.insert(models.begin(), hit);
  const auto model = std::ranges::find_if(models, [](const BubbleObj& b) { return b.IsColour(); });
  const int type =
      model != models.end()
          ? (*model)->bubbleType
          : DataBubble::Instance().GetInt(GameManager::Instance->GetRandomKey(), BubbleType::type);

  bool found = false;
  for (BubbleObj& bubble : CameraMove::Instance().BubblesInView()) {
    // Asks again through the cell, so that bubbles no longer idle or closed to special effects are
    // left out.
    if (bubble.bubbleType != type || !CheckBox(bubble.point)) continue;
    bubble.PlayRemoveEff("FX/Prop/fx_mofa_elf_select", /*isAutoPath=*/false, kShortEffect);
    bubble.PopAfter(10);
    found = true;
  }
  // The hits pop at 10 steps; the check gets a later number when there were any.
  CheckFall(found ? 25 : 20);
}

}  // namespace fp
