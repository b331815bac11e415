// A text of the host's own, in the two languages of the game's flavours.
#pragma once

#include <string>

#include "platform/client/tambrel_app_environment.h"

namespace fp {

struct Phrase {
  std::string Text() const { return TambrelAppEnvironment::isOversea ? english : chinese; }

  const char* english;
  const char* chinese;
};

inline constexpr Phrase kTestStore{"Test store", "测试商店"};
inline constexpr Phrase kPlayMoney{"This is play money. Nothing real is charged or paid out.",
                                   "这里只有游戏币，不会真实扣款，也不能真实提现。"};

}  // namespace fp
