#include "platform/host/tambrel_game_init.h"

#include "platform/host/admob_controller.h"
#include "platform/host/audio_switches.h"
#include "platform/host/avatar_cache.h"
#include "platform/host/tambrel_system_old.h"

namespace fp {

void TambrelGameInit::Awake() {
  Log::Info("++++++++++++++++++++");
  if (instance) return Destroy(gameObject());
  instance = *this;
  gameObject().KeepAcrossScenes();
  AudioController::Init();
  AdmobController::Create();
  Log::Info("用客户端数据登陆");
}

void TambrelGameInit::SetAvatar(Image& avatar) {
  const std::string& url = TambrelSystemOld::instance->AppUserInfo.avatarUrl;
  if (url.empty()) {
    avatar.sprite = defaultAvatar;
  } else {
    SetAsyncImage(url, avatar);
  }
}

void TambrelGameInit::SetAsyncImage(const std::string& url, Image& image) {
  AvatarCache::SetAsyncImage(*this, url, image);
}

}  // namespace fp
