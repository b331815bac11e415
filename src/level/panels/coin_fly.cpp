/*
 * Sends a coin along a curve to the counter, where it sounds, pays and destroys itself.
 */
#include "level/panels/coin_fly.h"

#include "board/game_manager.h"
#include "engine/animation/tween.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/user_data.h"

namespace fp {

void CoinFly::Init(const GameObject& endObj, float time) {
  const Vec2 start = gameObject().LocalPosition(), end = endObj.LocalPosition();
  const Vec2 bend = GameManager::GetCenterPost(start, end, 3, false);
  // The path ends 50 units left of endObj and takes 0.8 seconds, so a coin with a delay of 0.4
  // lands after 1.2.
  tween::FollowLocalPath(gameObject(), {start, bend, end + Vec2{-50, 0}}, 0.8f,
                         PathType::CatmullRom, 20)
      .Delay(time)
      .Eased(Ease::InQuad)
      .OnComplete([this] {
        AudioPlayManager::PlaySFX2D("ui_winstar1");
        UserData::Instance().PayFirstWinGold(kGold);
        Destroy(gameObject());
      });
}

}  // namespace fp
