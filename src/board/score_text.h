// Points or a word of praise that float up and fade.
#pragma once

#include "engine/ui/text.h"

namespace fp {

class ScoreText : public Component {
 public:
  // `type` is one of score_type, or another kind of praise between them.
  void InitScore(int score, int type);

  Ref<Text> scoreText;
  TextStyle pointsStyle, praiseStyle;

 private:
  // Moves the text in from an edge of the screen that would cut it anywhere on its rise.
  void KeepOnScreen(float swell);
};

}  // namespace fp
