#include "platform/pages/float_red_envelope.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/saturate.h"
#include "engine/render/renderer.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"
#include "platform/host/archive_controller.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/cash_requests.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {
namespace {

constexpr int kWindowSeconds = 10;
constexpr float kBobStep = 0.002f;  // world units a frame

// In hundredths. It dwindles with the day's taps.
int DrawAmount(int taps) {
  const int luck = Random::Range(0, 6);
  if (taps < 2) return 3 * luck + 30;
  return taps < 20 ? luck + 10 : 1;
}

}  // namespace

void FloatRedEnvelope::Init() {
  UIWindowManager::RePlaceName(gameObject());
  Instance = this;
  if (GameEntry::IsEnglish()) {
    gameObject().FindChild(gameObject().name)->Get<SpriteRenderer>()->sprite =
        Util::GetResourcesSprite("Icon/redpig");
  }
  RandomTime();
}

void FloatRedEnvelope::RandomTime() {
  StopTiming = false;
  if (gameObject().Scale() != Vec2{}) originScale = gameObject().Scale();
  stopFloating = true;
  gameObject().SetScale(0).SetLocalPosition({});
  Recursive();
}

void FloatRedEnvelope::Recursive() {
  const bool used = ++currentIndex >= std::ssize(randomList);
  if (used) {
    StopTiming = true;
  } else {
    currentRandomTime = randomList[currentIndex] + Random::Range(0, kWindowSeconds);
  }
  Log::Info("currentRandomTime ==> {} currentTime==> {}", currentRandomTime, currentTime);
  // A window that has passed while the envelope waited for its tap is skipped.
  if (!used && currentTime > currentRandomTime) Recursive();
}

void FloatRedEnvelope::Update() {
  if (StopTiming) return;
  currentTime += Time::Delta();
  if (stopFloating) {
    if (currentTime < currentRandomTime) return;
    gameObject().SetScale(originScale);
    stopFloating = false;
  }
  const float rise = std::sin(runningTime + Time::Delta()) * kBobStep;
  gameObject().SetPosition(gameObject().Position() + Vec2{0, rise});
  runningTime += 2 * Time::Delta();
}

void FloatRedEnvelope::OnPress() { IsHitFloatRedEnvelope = !stopFloating; }

void FloatRedEnvelope::OnRelease() {
  if (!IsHitFloatRedEnvelope) return;
  StartRoutine(LetGoOfPointer());
  Log::Info("The red envelope was tapped");
  // The tap counts at once, and is taken back only when the platform surely paid nothing: a tap
  // that may have been paid must not draw from the richer taps again.
  const int taps = Saturate(int64_t{ArchiveController::GetPigTimes()} + 1);
  const int cash = TambrelSystem::getCashCount(DrawAmount(taps - 1));
  ArchiveController::SetPigTimes(taps);
  const auto failed = [taps](ApiFailure failure) {
    // Unless a new day has begun the count again meanwhile.
    if (failure == ApiFailure::kRefused && ArchiveController::GetPigTimes() == taps) {
      ArchiveController::SetPigTimes(taps - 1);
    }
  };
  const auto granted = [cash] { PagesController::ShowCash(cash, /*isDouble=*/true); };
  GrantCash(cash, "红包", granted, failed);
  RandomTime();
}

// The level reads the pointer later in this frame, and must not take the release for a shot.
Routine FloatRedEnvelope::LetGoOfPointer() {
  co_await EndOfFrame();
  IsHitFloatRedEnvelope = false;
}

}  // namespace fp
