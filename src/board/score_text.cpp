#include "board/score_text.h"

#include "board/board_listener.h"
#include "engine/animation/tween.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"

namespace fp {
namespace {

constexpr float kRise = 50;

}  // namespace

void ScoreText::InitScore(int score, int type) {
  GameObject& object = gameObject().SetScale(1);
  scoreText->color.a = 1;
  tween::LocalMoveY(object, object.LocalPosition().y + kRise, 1);
  const bool isPoints = type == score_type::kPop || type == score_type::kBonus;
  // A word has to stay long enough to be read.
  tween::Fade(*scoreText, 0, 1).Delay(0.3f).Eased(isPoints ? Ease::OutQuad : Ease::InCubic);

  if (isPoints) {
    scoreText->text = std::to_string(score);
    scoreText->style = pointsStyle;
    tween::Scale(object, 1.3f, 0.1f).Delay(0.8f);
  } else if (type > score_type::kPop && type < score_type::kBonus) {
    scoreText->text =
        Util::ReplaceText(GameEntry::GetString("KillBubble" + std::to_string(type - 1)));
    scoreText->style = praiseStyle;
  }
}

}  // namespace fp
