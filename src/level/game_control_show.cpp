// What aiming and shooting look like: the line, the witch's poses and the ripple.
#include "board/box_obj.h"
#include "board/ready_bubble_controller.h"
#include "level/game_control.h"
#include "level/game_scene.h"

namespace fp {
namespace {

constexpr int kMulticolour = 6;
// Three pieces that end on a wall, and line2.
constexpr size_t kMostPieces = 4;
// Without the booster the line ends in a stub after its first bounce, unless it is nearly there.
constexpr float kStubLength = 0.8f, kNearlyThere = 1;
constexpr float kRipple = 0.15f, kLandingPush = 0.1f;

// Home is the place of the bubble's box, not where the bubble is now, so a nudge that starts
// during another still ends in the right place.
void Nudge(BubbleObj& bubble, Vec2 direction, float time1, float time2) {
  GameObject& object = bubble.gameObject();
  const Vec2 home = GameManager::Instance->GetBox(bubble.point)->gameObject().Position();
  tween::Sequence(object)
      .Append(tween::Move(object, home + direction, time1))
      .Append(tween::Move(object, home, time2));
}

}  // namespace

// Needs at least two points, as IsComplete ensures.
void GameControl::Line(const std::vector<Vec2>& movePos) {
  const Vec2 first = Normalized(movePos[1] - movePos[0]);
  // Straight up gives 0 degrees, up and to the right at a slant of 45 gives -45.
  fx_qiufashe_lizi->SetRotation(Degrees(std::atan2(-first.x, first.y))).SetActive(true);
  if (const Ref<BubbleObj> hit = hitBubble.Get()) {
    HitPoint->SetPosition(hit->gameObject().Position());
    HitPoint2->SetPosition(hitPos);
  }

  std::vector<Vec2> points = movePos;
  // The path ends at the landing cell, but the drawn line stops where the ray hit.
  points.back() = hitPos;
  bool showsLanding = ShootType != kArrow;
  if (points.size() > 2 && !GameManager::Instance->useLongLine) {
    const float next = Distance(movePos[1], movePos[2]);
    showsLanding = next <= kNearlyThere;
    // The second leg mirrors the first. After a first direction of (0.6, 0.8) the stub reaches
    // (-0.48, 0.64) from the wall; if the next point is only 0.9 away, the leg is drawn 0.9 long
    // and the landing cell is marked.
    const Vec2 stub = Vec2{-first.x, first.y} * (showsLanding ? next : kStubLength);
    points = {movePos[0], movePos[1], movePos[1] + stub};
  }
  TipPoint->SetPosition(movePos.back()).SetActive(showsLanding);
  // Four bounces make five pieces, one more than there are objects for, so such a path is not
  // drawn.
  if (points.size() - 1 <= kMostPieces) DrawPieces(points);
}

void GameControl::DrawPieces(const std::vector<Vec2>& points) {
  const BubbleObj& shot = ReadyBubbleController::Instance->ReadyBubble1;
  const int type = BubbleObj::IsSkill(shot) ? kMulticolour : shot.bubbleType;
  // Unsigned, so fewer than two points would wrap around. Three points make one bounce: line1_1
  // runs from the first to the second with a spark there, and line2 covers the rest.
  const size_t bounces = points.size() - 2;
  const Ref<LineManager> pieces[] = {line1_1, line1_2, line1_3};
  const Ref<GameObject> sparks[] = {line1_fx_1, line1_fx_2, line1_fx_3};
  for (size_t n = 0; n < std::size(pieces); ++n) {
    // Pieces beyond the last bounce are switched off, or a shorter aim would keep those of a
    // longer one.
    pieces[n]->gameObject().SetActive(n < bounces);
    sparks[n]->SetActive(n < bounces);
    if (n >= bounces) continue;
    pieces[n]->SetPos(points[n], points[n + 1], type);
    sparks[n]->SetPosition(points[n + 1]);
  }
  line2->gameObject().SetActive(true);
  line2->SetPos(points[bounces], points.back(), type);
}

void GameControl::HideLine() {
  for (LineManager& piece : {line1_1, line1_2, line1_3, line2}) piece.gameObject().SetActive(false);
  for (GameObject& object :
       {TipPoint, HitPoint, HitPoint2, line1_fx_1, line1_fx_2, line1_fx_3, fx_qiufashe_lizi}) {
    object.SetActive(false);
  }
}

void GameControl::PlayReadyAnim() {
  // Aim calls this in each frame of a valid aim; the exchange lets the clip start only when the
  // pose begins.
  if (!std::exchange(isReadyShoot, true)) GameScene::Instance->PlayByMood("ready", "ready2");
}

void GameControl::FireBubbleAnim() {
  GameScene::Instance->PlayByMood("fire", "fire2");
  isReadyShoot = false;
}

void GameControl::CancelFireBubble(int type) {
  movePos.clear();
  // Outside the aiming pose only the path is cleared, so OnUpdate can call this frame after frame
  // during a lesson without restarting the clip.
  if (!isReadyShoot || (type == kDraggedTooLow && cancel)) return;
  cancel = type == kDraggedTooLow;
  GameScene::Instance->PlayByMood("ready_to_start", "ready2_to_worry");
  HideLine();
  isReadyShoot = false;
}

void GameControl::HitAnim(Point point) {
  const GameManager& board = GameManager::Instance;
  const Vec2 impact = board.GetBox(point)->gameObject().Position();
  // The landed bubble may have popped already, which leaves the cell empty or its bubble no longer
  // idle.
  if (const Ref<BubbleObj> landed = board.BubbleAt(point); landed && landed->IsIdle()) {
    Nudge(landed, endNormalized * kLandingPush, 0.05f, 0.15f);
  }
  const std::vector<Point> inner = GameManager::GetAround(point);
  std::vector<Point> outer;
  board.GetAnimList(outer, inner, point);
  // The inner ring is pushed 0.15 * 1.6 = 0.24 units away from the landing, the outer one 0.15 *
  // 0.8 = 0.12.
  for (const Point cell : inner) PlayHitAnim(impact, board.BubbleAt(cell), 1.6f, 0.1f, 0.35f);
  for (const Point cell : outer) PlayHitAnim(impact, board.BubbleAt(cell), 0.8f, 0.12f, 0.3f);
}

void GameControl::PlayHitAnim(Vec2 postion, Ref<BubbleObj> obj2, float elasticity, float time1,
                              float time2) {
  if (!obj2 || !obj2->IsIdle()) return;
  const Vec2 away = Normalized(obj2->gameObject().Position() - postion);
  Nudge(obj2, away * kRipple * elasticity, time1, time2);
}

}  // namespace fp
