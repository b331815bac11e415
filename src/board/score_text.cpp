/*
 * Shows a floating text that starts again from full size and opacity, takes its wording and style
 * from the score type, and then rises, fades and, for points, swells. Where it starts is settled
 * first: the whole path of the rise is measured on the screen and the text is shifted inwards
 * before a tween reads its position. The tweens run on by themselves afterwards.
 */
#include "board/score_text.h"

#include <algorithm>

#include "board/board_listener.h"
#include "engine/animation/tween.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"

namespace fp {
namespace {

constexpr float kRise = 50;
constexpr float kPointsSwell = 1.3f;
constexpr float kScreenMargin = 6;  // pixels

}  // namespace

// Scale and alpha are reset because the object is pooled and its last run left it faded out and
// perhaps swollen.
void ScoreText::InitScore(int score, int type) {
  GameObject& object = gameObject().SetScale(1);
  scoreText->color.a = 1;
  const bool isPoints = type == score_type::kPop || type == score_type::kBonus;
  if (isPoints) {
    scoreText->text = std::to_string(score);
    scoreText->style = pointsStyle;
  } else if (type > score_type::kPop && type < score_type::kBonus) {
    // Praise types lie strictly between kPop and kBonus, and the string key is one below the type:
    // type 3 reads "KillBubble2".
    scoreText->text =
        Util::ReplaceText(GameEntry::GetString("KillBubble" + std::to_string(type - 1)));
    scoreText->style = praiseStyle;
  }
  // This has to follow the choice of text and style, which decide the bounds, and precede the
  // rise, whose target is computed from the position set here.
  KeepOnScreen(isPoints ? kPointsSwell : 1);

  tween::LocalMoveY(object, object.LocalPosition().y + kRise, 1);
  // A word has to stay long enough to be read.
  tween::Fade(*scoreText, 0, 1).Delay(0.3f).Eased(isPoints ? Ease::OutQuad : Ease::InCubic);
  if (isPoints) tween::Scale(object, kPointsSwell, 0.1f).Delay(0.8f);
}

void ScoreText::KeepOnScreen(float swell) {
  const std::optional<Rect> own = scoreText->Bounds();
  const Ref<GameObject> parent = gameObject().Parent();
  if (!own || !parent) return;
  // It swells only when it has all but finished its rise.
  const Vec2 risen{0, kRise};
  // The union covers the text at its start and at its end, 50 higher and swollen, so one shift
  // serves the whole way between.
  const Rect reach = own->Union({own->min * swell + risen, own->max * swell + risen});
  const Affine worldToScreen = Stage::WorldToScreen(gameObject());
  const Rect onScreen = (worldToScreen * gameObject().ToWorld()).Bounds(reach);
  const Vec2 low = Vec2(kScreenMargin), high = Screen::Size() - kScreenMargin;
  Vec2 shift;
  for (const int axis : {0, 1}) {
    // A left edge at -4 with a margin of 6 gives a shift of 10 to the right; an edge within the
    // margins adds 0.
    shift[axis] = std::max(low[axis] - onScreen.min[axis], 0.f) -
                  std::max(onScreen.max[axis] - high[axis], 0.f);
  }
  if (shift == Vec2(0)) return;
  // The shift is in pixels, so it goes back through the inverse into the parent's space, where the
  // local position lives. Vector is used because a shift is a displacement, not a place.
  gameObject().SetLocalPosition(gameObject().LocalPosition() +
                                (worldToScreen * parent->ToWorld()).Inverse().Vector(shift));
}

}  // namespace fp
