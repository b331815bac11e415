// The kinds of bubble, by the key that level files use.
#pragma once

#include "framework/data/game_table.h"

namespace fp {

FP_NAMED_ENUM(BubbleKey, A, B, C, D, E, A1, B1, C1, D1, E1, F, G, H, I, J, JYGD, JY, K, L, M, N, O,
              AJ, BJ, CJ, DJ, EJ, P, BB, JZ, JL, AA, AB, AC, AD, AE, JA, JB, JC, JD, JE, RS, GR,
              BBB, II);
FP_NAMED_ENUM(BubbleType, key, type, img, ressize, resname, name, attributes, down, belf, shape);
class DataBubble : public GameTable<DataBubble, BubbleKey, BubbleType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/Bubble";
};

}  // namespace fp
