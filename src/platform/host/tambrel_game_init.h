// The platform's scene singleton: it prepares the small services and shows the player's avatar.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {

class TambrelGameInit : public Component {
 public:
  void SetAvatar(Image& avatar);
  void SetAsyncImage(const std::string& url, Image& image);

  static inline Ref<TambrelGameInit> instance;

  Sprite defaultAvatar;
  bool isTest = false;
  std::string packageId = TambrelAppEnvironment::kDefaultPackageId;

 private:
  void Awake() override;
};

}  // namespace fp
