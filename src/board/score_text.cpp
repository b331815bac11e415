#include "board/score_text.h"

#include "board/board_listener.h"
#include "engine/animation/tween.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"

namespace fp {
namespace {

constexpr float kRise = 50;
constexpr float kPointsSize = 30, kPraiseSize = 60;

}  // namespace

void ScoreText::InitScore(int score, int type) {
  GameObject& object = gameObject().SetScale(1);
  scoreText->color.a = 1;
  tween::LocalMoveY(object, object.LocalPosition().y + kRise, 1);
  tween::Fade(*scoreText, 0, 1).Delay(0.3f);

  if (type == score_type::kPop || type == score_type::kBonus) {
    scoreText->text = std::to_string(score);
    scoreText->style.size = kPointsSize;
    tween::Scale(object, 1.3f, 0.1f).Delay(0.8f);
  } else if (type > score_type::kPop && type < score_type::kBonus) {
    scoreText->text =
        Util::ReplaceText(GameEntry::GetString("KillBubble" + std::to_string(type - 1)));
    scoreText->style.size = kPraiseSize;
  }
}

}  // namespace fp
