// The platform's older scene singleton, which still holds the user record.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/client/user_info.h"

namespace fp {

class TambrelSystemOld : public Component {
 public:
  static inline Ref<TambrelSystemOld> instance;

  UserInfo AppUserInfo;
  std::string tambrelEnv;  // the text of a JSON object, for TambrelApi::NormalLogin

 private:
  void Awake() override;
};

}  // namespace fp
