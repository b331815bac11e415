// How special bubbles answer a landing, the pop of a neighbour and the end of a turn.
#include <algorithm>

#include "board/bubble_obj.h"
#include "board/camera_move.h"
#include "board/eff_manager.h"
#include "board/game_manager.h"
#include "board/remove_control.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/alarm.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

constexpr int kTurnsPerAttack = 3, kWebsPerAttack = 3;
constexpr float kWebFlight = 15 * GameManager::removeTime, kWebLanding = 0.85f;

// The cells two steps away in a straight line.
constexpr Point kDyeReach[] = {{0, -2}, {0, 2}, {-2, -1}, {-2, 1}, {2, -1}, {2, 1}};

bool IsThreeShotRunning() { return GameManager::Instance->iSkill4Count != 0; }

void Repaint(Point cell, const std::string& colour) {
  const Ref<BubbleObj> bubble = BubbleObj::CheckBox(cell);
  if (bubble && bubble->IsColour() && !bubble->IsElf() && !BubbleObj::IsSkill(bubble) &&
      bubble->GetChangeColor()) {
    bubble->Become(colour);
  }
}

}  // namespace

// Collected into a separate list before anything is done to them, so a caller may pop or recolour
// bubbles while it walks the result. Empty cells are left out.
std::vector<Ref<BubbleObj>> BubbleObj::Neighbours() const {
  std::vector<Ref<BubbleObj>> neighbours;
  for (const Point cell : GameManager::GetAround(point)) {
    if (const Ref<BubbleObj> bubble = CheckBox(cell)) neighbours.push_back(bubble);
  }
  return neighbours;
}

// True when there was one.
bool BubbleObj::PopNeighbours(int attributes) {
  bool popped = false;
  for (BubbleObj& neighbour : Neighbours()) {
    if (neighbour.iAttributes != attributes) continue;
    neighbour.RemoveBubble();
    popped = true;
  }
  return popped;
}

// The steps run in a fixed order: covers come off the neighbours first, then each kind is popped
// in turn, with the neighbours looked up afresh every time. Two results are gathered on the way:
// isCombo, which is set for every popped kind except glass, and bursts, which decides whether the
// landed bubble pops as well.
void BubbleObj::CheckGorundByHit(BubbleData data, bool isRemoveSelf) {
  if (IsThreeShotRunning()) return;
  bool& isCombo = RemoveControl::Instance().isCombo;

  for (BubbleObj& neighbour : Neighbours()) neighbour.RemoveTop();
  bool bursts = PopNeighbours(attribute::kGlass);
  const auto isSpikey = [](const BubbleObj& b) { return b.iAttributes == attribute::kSpikey; };
  // Spikey neighbours stay where they are; touching one just bursts the landed bubble. With
  // isRemoveSelf false they are not looked for at all.
  if (isRemoveSelf && std::ranges::any_of(Neighbours(), isSpikey)) {
    AudioPlayManager::PlaySFX2D("b_spikey");
    bursts = true;
  }
  for (const int kind :
       {attribute::kAnchor, attribute::kLightning, attribute::kFire, attribute::kIce}) {
    if (PopNeighbours(kind)) isCombo = true;
  }
  if (PopNeighbours(attribute::kWood)) isCombo = bursts = true;
  for (BubbleObj& neighbour : Neighbours()) {
    if (neighbour.iAttributes == attribute::kDye && neighbour.GetChangeColor()) {
      neighbour.BubbleRanse(data);
    }
  }
  if (PopNeighbours(attribute::kLaser)) isCombo = true;
  if (bursts && isRemoveSelf) PopAfter(0);
}

void BubbleObj::CheckGorundByRemove() {
  for (BubbleObj& neighbour : Neighbours()) neighbour.RemoveTop();
  // Mirrors copy the colour of the bubble that pops beside them, so one without a colour gives
  // them nothing to copy.
  if (IsColour()) CheckJingXiang();
}

void BubbleObj::CheckJingXiang() {
  for (BubbleObj& neighbour : Neighbours()) {
    if (neighbour.iAttributes != attribute::kMirror || !neighbour.GetChangeColor()) continue;
    neighbour.Become(ColourKey(bubbleType));
    neighbour.PlayEff("fx_jingxiang");
    AudioPlayManager::PlaySFX2D("b_jingxiang");
  }
}

void BubbleObj::BubbleRanse(const BubbleData& shot) {
  // A shot without a plain colour, for which PlainColourOf gives zero, makes the dye spread a
  // random colour. It is drawn once, so the whole patch matches.
  const std::string colour =
      PlainColourOf(shot.key) ? shot.key : GameManager::Instance->GetRandomKey();
  PlaySkillEff("fx_skill_ranse_remove_" + std::to_string(PlainColourOf(colour)),
               EffManager::kPooledAtCell);
  for (const Point cell : GameManager::GetAround(point)) Repaint(cell, colour);
  // One table serves odd and even rows, because a move of two rows keeps the sideways shift the
  // same. From {4, 5} it reaches {4, 3}, {4, 7}, {2, 4}, {2, 6}, {6, 4} and {6, 6}.
  for (const Point step : kDyeReach) Repaint({point.X + step.X, point.Y + step.Y}, colour);
  Become(colour);
}

void BubbleObj::UpFunction() {
  if (IsThreeShotRunning()) return;
  if (iAttributes == attribute::kChanger) RandomBubble();
  if (!GetChangeColor()) ChangeMen();
  if (Wears(cover::kChain)) CheckL();
  if (bubbleType == bubble_type::kSpider) Checkzhizhu();
}

void BubbleObj::RandomBubble() {
  PlayEff("fx_bianse");
  // The cover and the door are saved before Become and put back after it, so that a change of
  // colour leaves both as they were. PoseDoor then shows the door without movement.
  const BubbleData top = mBubbleTopData;
  const bool open = bMenOpen;
  Become(GameManager::Instance->GetRandomKey() + "1");
  InitTop(top);
  bMenOpen = open;
  PoseDoor(/*moving=*/false);
}

void BubbleObj::ChangeMen() {
  bMenOpen = !bMenOpen;
  PoseDoor(/*moving=*/true);
}

// A chain holds while an unbroken run of chains in its row leads to a lock. With chains in columns
// 3 and 4 and a lock in 5, the one in 3 stays; if 4 were empty or unchained, the scan would stop
// there and the chain would fall, provided that the left side has no lock either.
void BubbleObj::CheckL() {
  for (const int side : {-1, 1}) {
    for (int col = point.Y + side; const Ref<BubbleObj> link = CheckBox({point.X, col});
         col += side) {
      if (link->Wears(cover::kLock)) return;
      if (!link->Wears(cover::kChain)) break;
    }
  }
  TopRemoveAndFall();
}

void BubbleObj::Checkzhizhu() {
  const CameraMove& camera = CameraMove::Instance();
  if (point.X < camera.GetMaxRow() - CameraMove::kRowsInView) return;
  // Turns spent too far above the lowest row return earlier and leave the count as it is. The
  // third counted turn attacks and starts again from zero.
  if (++zhizhuIndex < kTurnsPerAttack) return;
  zhizhuIndex = 0;
  PlaySpiderAttack();

  std::vector<Ref<BubbleObj>> prey = camera.BubblesInView();
  std::erase_if(prey,
                [](const BubbleObj& b) { return !b.IsColour() || b.IsCovered() || b.IsElf(); });
  // With no prey the attack animation has still played, but the loop does not run, so Pick is not
  // asked to choose from an empty list.
  for (int web = 0; web < std::min<int>(kWebsPerAttack, prey.size()); ++web) {
    ThrowWeb(Random::Pick(prey));
  }
}

void BubbleObj::ThrowWeb(BubbleObj& victim) {
  GameObject& web = EffManager::Instance().PlayEff3(point, "FX/Function/bubble_infect");
  web.SetScale(0);
  tween::Scale(web, 1, kWebFlight);
  tween::LocalMove(web, GameManager::Instance->GetPos(victim.point), kWebFlight);
  // The victim may be gone or moving by the time the web lands, so it is asked for again then, and
  // the cover takes the cell the bubble has at that moment. The web is destroyed either way, since
  // PlayEff3 sets no time limit.
  Alarm::After(web, kWebLanding, [&web, remembered = RememberedBubble(victim)] {
    if (const Ref<BubbleObj> bubble = remembered.GetIdle()) {
      bubble->InitTop({.key = std::string(cover::kWeb),
                       .row = bubble->point.X,
                       .col = bubble->point.Y,
                       .isTopData = true});
    }
    Destroy(web);
  });
}

}  // namespace fp
