/*
 * Resolves a shot that has landed, from the first pop to the reopening of the turn. CheckRemove
 * sorts it into match, special shot or miss and has CheckFall schedule a check for when the
 * cascade is over. RunFallCheck drops what has lost its support, refreshes the queue's colours and
 * starts the scroll. MoveEnd can be called repeatedly and ends the turn only when nothing is
 * flying, popping, scrolling or waiting to be checked. isCheckRemove is changed through
 * SetCheckRemove so that Turn hears of it too.
 */
#include "board/remove_control.h"

#include <algorithm>

#include "board/camera_move.h"
#include "board/game_manager.h"
#include "board/searches.h"
#include "board/turn.h"
#include "engine/scene/alarm.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

constexpr int kBigClear = 17;
constexpr int kStepsAfterSpecialShot = 15;
constexpr int kLastOfThreeShots = 3;

GameManager& Board() { return GameManager::Instance; }
BoardListener& Level() { return Board().listener; }

// A big group is mostly wide rather than long, so its cascade is over sooner than its size says.
int StepsAfterMatch(int size) { return size > 10 ? size - 5 : size; }

}  // namespace

void RemoveControl::InitData() {
  SetCheckRemove(false);
  isPlayMove = isCombo = cellEmptied_ = false;
  skillObj.clear();
}

void RemoveControl::SetCheckRemove(bool resolving) {
  isCheckRemove = resolving;
  Turn::Instance().SetResolving(resolving);
}

// Empty for a group too small to pop. Each bubble learns its step of the cascade.
std::vector<Point> RemoveControl::findSameBubble(const BubbleObj& shot) {
  std::vector<Point> group;
  int step = 0;
  // The rings are numbered from 0, so a bubble in the third ring gets step 2.
  for (const std::vector<Point>& ring : GetSameBubble(Board(), shot.point, shot.bubbleType)) {
    for (const Point cell : ring) Board().BubbleAt(cell)->SetRemoveIndex(step);
    group.insert(group.end(), ring.begin(), ring.end());
    ++step;
  }
  if (std::ssize(group) < kSmallestMatch) group.clear();
  return group;
}

void RemoveControl::CheckRemove(BubbleObj& shot) {
  SetCheckRemove(true);
  std::vector<Point> group = findSameBubble(shot);
  const bool isSpecial = shot.GetUseSkill() || shot.isProp1 || shot.isProp3;
  // Set before ResolveMiss reads it. A special shot has its group cleared and so takes the path of
  // a miss, and this flag keeps that from ending the combo.
  isCombo = isSpecial;
  if (isSpecial) {
    group.clear();
    shot.CheckGorundByHit(shot.mBubbleData, /*isRemoveSelf=*/false);
    shot.SetRemoveIndex(1);
    shot.GetUseSkill() ? ResolveSkills(shot) : shot.RemoveBubble();
  }

  const int size = std::ssize(group);
  int elves = 0;
  if (size > 0) {
    elves = ResolveMatch(shot, group);
  } else {
    ResolveMiss(shot);
  }

  if (Board().iCombo == kLongCombo && Board().iSkill4Count == 0) {
    Level().Praise(score_type::kFifthCombo);
  }
  if (elves > 2) Level().Praise(elves > 5 ? score_type::kSixElves : score_type::kThreeElves);
  size >= kBigClear ? Level().GirlAni_lively1() : Level().GirlAni_fault(size > 0);
  // A match of 10 waits 10 steps, or 0.5 s, while one of 12 waits 7 steps, or 0.35 s.
  CheckFall(isSpecial ? kStepsAfterSpecialShot : StepsAfterMatch(size));
}

void RemoveControl::ResolveSkills(BubbleObj& shot) {
  // A reference to the board's own counter, so setting it to 0 below is what ResolveMiss sees
  // afterwards.
  int& threeShots = Board().iSkill4Count;
  const auto skills = std::ranges::count(shot.Skills(), true);
  if (skills >= 3) {
    Level().Praise(skills == 3 ? score_type::kThreeSkills : score_type::kFourSkills);
    (skills == 3 ? shot.isSkillCount3 : shot.isSkillCount4) = true;
    shot.SetRemoveIndex(2);
    threeShots = 0;
  }
  if (threeShots == 0) skillObj.clear();
  skillObj.emplace_back(shot);
  // Shots 1 and 2 of the three-shot skill are only remembered; the third passes this line and pops
  // all of them together. With the counter at 0 the list holds just this shot, which goes at once.
  if (threeShots != 0 && threeShots != kLastOfThreeShots) return;

  threeShots = 0;
  // The exchange empties skillObj before the first pop, so nothing set off by a pop can alter the
  // list being walked.
  for (const RememberedBubble& kept : std::exchange(skillObj, {})) {
    if (const Ref<BubbleObj> bubble = kept.GetIdle()) bubble->RemoveBubble();
  }
}

int RemoveControl::ResolveMatch(BubbleObj& shot, const std::vector<Point>& group) {
  shot.CheckGorundByHit(shot.mBubbleData, /*isRemoveSelf=*/false);
  shot.SetRemoveIndex(0);
  int elves = 0;
  for (const Point cell : group) {
    const Ref<BubbleObj> bubble = Board().BubbleAt(cell);
    // Each cell is looked up anew, because it may have been emptied since the group was collected.
    if (!bubble) continue;
    elves += bubble->IsElf();
    bubble->RemoveBubble();
  }
  const int combo = ++Board().iCombo;
  Level().ShowCombo(combo);
  if (combo == kLongCombo) AudioPlayManager::PlaySFX2D("combo3");
  if (combo >= kLongCombo) Level().ShowComboGlow(true);
  return elves;
}

void RemoveControl::ResolveMiss(BubbleObj& shot) {
  AudioPlayManager::PlaySFX2D("b_hit_no_match");
  shot.CheckGorundByHit(shot.mBubbleData, /*isRemoveSelf=*/true);
  if (!isCombo) {
    Board().iCombo = 0;
    Level().ShowComboGlow(false);
  } else if (Board().iSkill4Count == 0 || Board().iSkill4Count == kLastOfThreeShots) {
    Level().ShowCombo(++Board().iCombo);
  }
}

void RemoveControl::CheckFall(int iCount) {
  const float seconds = GameManager::removeTime * iCount;
  Board().SetDelayTime(seconds);
  // An immediate check runs inside this call and is never counted as pending.
  if (iCount == kNow) return RunFallCheck();

  SetCheckRemove(true);
  Turn::Instance().AddFallCheck();
  // An alarm never rings early, so the check that raised the gate last always finds it passed.
  Alarm::After(Board(), iCount < 3 ? 0.1f : seconds, [this] {
    // Taken off the count before the check runs, or MoveEnd would still find it pending and
    // return.
    Turn::Instance().EndFallCheck();
    RunFallCheck();
  });
}

void RemoveControl::RunFallCheck() {
  // When checks overlap, one that finds the gate still closed leaves the work to a later one.
  if (Board().GetDelayGame2()) return;
  // The falls come before the recolouring, so the queue is matched to the colours that remain.
  // isPlayMove has to be set before UpMove, since MoveEnd does nothing without it.
  FallBubble();
  Board().ChangeReadyBubble();
  isPlayMove = true;
  CameraMove::Instance().UpMove();
}

std::vector<Point> RemoveControl::checkFallBubble() {
  const auto isFilled = [](Point cell) { return bool(Board().BubbleAt(cell)); };
  // Anchors with no filled cell around them pop first, so that FindUnsupported searches the board
  // without them.
  for (BubbleObj& bubble : Board().GetBubbleArray()) {
    if (bubble.IsIdle() && bubble.iAttributes == attribute::kAnchor &&
        std::ranges::none_of(GameManager::GetAround(bubble.point), isFilled)) {
      bubble.RemoveBubble();
    }
  }
  return FindUnsupported(Board());
}

void RemoveControl::FallBubble() {
  const std::vector<Point> unsupported = checkFallBubble();
  // Praise starts at 7 falling cells and changes to the higher kind at 17.
  if (unsupported.size() > 6) {
    Level().Praise(unsupported.size() > 16 ? score_type::kHugeFall : score_type::kBigFall);
  }
  for (const Point cell : unsupported) {
    // A big elf takes its other cells with it.
    if (const Ref<BubbleObj> bubble = Board().BubbleAt(cell)) bubble->FallBubble();
  }
  // Cleared after the falls, so the cells emptied up to here do not call for another check.
  cellEmptied_ = false;
}

void RemoveControl::MoveEnd() {
  // A shot in flight, a check to come and a running scroll each lead back here.
  const Turn& turn = Turn::Instance();
  if (!isPlayMove || turn.IsShotFlying() || turn.HasFallChecks() || turn.IsScrolling()) return;
  if (Board().IsAnythingPopping()) return Alarm::After(Board(), 0, [this] { MoveEnd(); });
  // Ice asks for no check of its own, and a chain of it can outlast the shot's.
  if (cellEmptied_) return RunFallCheck();

  // Further calls now return at the top until another fall check has run.
  isPlayMove = false;
  if (!isCheckRemove) return;
  for (BubbleObj& bubble : Board().GetBubbleArray()) {
    if (bubble.IsIdle()) bubble.UpFunction();
  }
  // The turn is released last, after the idle bubbles have had their UpFunction.
  SetCheckRemove(false);
}

}  // namespace fp
