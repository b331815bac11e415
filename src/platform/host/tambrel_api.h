// Another way to log in, from the older scene singleton's environment. The game does not use it.
#pragma once

#include "engine/scene/ref.h"

namespace fp {

class TambrelApi : public Object {
 public:
  TambrelApi();

  void TestLogin();
  void NormalLogin();

  static inline Ref<TambrelApi> instance;
};

}  // namespace fp
