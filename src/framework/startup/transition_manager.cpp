/*
 * Covers the screen with a picture while scenes change, using coroutines that fade its alpha. A
 * full change takes two of them: CoverAndLoad fades in and loads the scene between, and that
 * scene's Start calls LoadSceneOut, which loads the target behind the picture and fades out.
 * m_isTransition is set while either runs, and a new request then starts nothing.
 */
#include "framework/startup/transition_manager.h"

#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "engine/ui/pointer_target.h"
#include "framework/startup/scene_hooks.h"

namespace fp {
namespace {

constexpr int kSortingOrder = 999;
constexpr Vec2 kPictureSize{1080, 2562.97f};
constexpr int kBlankSide = 32;
// How long the picture stays fully up after the target scene is loaded, before the fade out
// begins.
constexpr float kCoveredSeconds = 0.1f;
constexpr float kInSceneSeconds = 0.5f;

Image& AddHiddenPicture(GameObject& parent, std::string name, const Sprite& sprite) {
  GameObject& object = parent.AddChild(std::move(name), {}, kPictureSize);
  object.SetActive(false);
  return object.Add<Image>(sprite);
}

}  // namespace

void TransitionManager::Awake() {
  SingletonComponent::Awake();
  if (!IsDoomed()) BuildOverlay();
}

void TransitionManager::Update() {
  if (startLoadingText) ++loadingTextIndex;
}

void TransitionManager::BuildOverlay() {
  m_baseCanvas = gameObject().Add<ScreenCanvas>(kSortingOrder);

  m_transRawImage = gameObject().AddChild("Transition Raw Image").Stretch().Add<RawImage>();
  m_transRawImage->gameObject().SetActive(false);

  // A blank white square of 32 by 32 pixels with four bytes each, opaque throughout, so the
  // image's colour alone decides how it looks.
  m_transitionSprite = Sprite::FromPicture(
      "TransitionSpeite",
      {kBlankSide, kBlankSide, std::vector<uint8_t>(kBlankSide * kBlankSide * 4, 255)});
  m_baseCanvasScaler = gameObject().AddChild("Scaler");
  m_transImage = AddHiddenPicture(m_baseCanvasScaler, "Transition Image", m_transitionSprite);
  m_transImage->gameObject().Add<PointerTarget>();
  m_transImageFlash = AddHiddenPicture(m_baseCanvasScaler, "FlashImage", m_transitionSprite);
}

void TransitionManager::SetPicture(const Sprite& sprite) {
  // An empty sprite falls back to the blank square.
  m_transImage->sprite = m_transImageFlash->sprite = sprite ? sprite : m_transitionSprite;
}

void TransitionManager::ShowPicture(Color color) {
  // The larger ratio covers both sides and lets the picture overflow on the other. A canvas of
  // 1080 by 1920 gives 1 and about 0.75, so the scale is 1.
  const Vec2 scale_to_cover = Screen::CanvasSize() / kPictureSize;
  m_baseCanvasScaler->SetScale(std::max(scale_to_cover.x, scale_to_cover.y));
  m_transImage->fillAmount = 1;
  m_transImage->color = color;
  m_transImage->gameObject().SetActive(true);
  m_isTransition = true;
}

void TransitionManager::LoadSceneIn(const std::string& sceneName, const Sprite& sprite) {
  SetPicture(sprite);
  if (!m_isTransition) StartRoutine(CoverAndLoad(sceneName));
}

void TransitionManager::LoadSceneOut(const std::string& sceneName) {
  if (!m_isTransition) StartRoutine(LoadAndUncover(sceneName));
}

void TransitionManager::InScene(const Sprite& sprite) {
  if (m_isTransition) return;
  SetPicture(sprite);
  ShowPicture(kClear);
  StartRoutine(Uncover(kInSceneSeconds));
}

// Takes the name by value, because the coroutine outlives the call and the caller's string may be
// gone after the first wait.
Routine TransitionManager::CoverAndLoad(std::string sceneName) {
  Guarded([] { BoardExit::hook->StopPlay(); });
  startLoadingText = true;
  loadingTextIndex = 1;
  ShowPicture(m_defaultEffectColor.WithAlpha(0));
  co_await RunFade(Fade::In, m_defaultTransDuration);
  // Waits for the end of the fade, so the board is cleared out of sight.
  Guarded([] { BoardExit::hook->ExitGame(); });
  // Must come before the load: LoadingScene's Start calls LoadSceneOut, which does nothing while
  // the flag is set. The picture itself stays up.
  m_isTransition = false;
  Scenes::Load(sceneName);
}

Routine TransitionManager::LoadAndUncover(std::string sceneName) {
  // Keeps the colour that the fade in left, so the cover does not flicker between the two scenes.
  ShowPicture(m_transImage->color);
  // Guarded, so that a failed load still reaches the fade out and the picture does not stay up.
  Guarded([&] { Scenes::Load(sceneName); });
  co_await Seconds(kCoveredSeconds);
  co_await Uncover(m_defaultTransDuration);
}

Routine TransitionManager::Uncover(float seconds) {
  co_await RunFade(Fade::Out, seconds);
  m_transImage->fillAmount = 0;
  m_transImage->gameObject().SetActive(false);
  m_isTransition = false;
  startLoadingText = false;
  loadingTextIndex = 1;
}

Routine TransitionManager::RunFade(Fade fade, float seconds) {
  const double start = Time::Now();
  while (true) {
    // Progress from 0 to 1, capped at exactly 1 so the comparison below can end the loop. A
    // duration of 0 finishes at once.
    const float done = seconds > 0 ? std::min<float>((Time::Now() - start) / seconds, 1) : 1;
    // A fade out reads the same curve backwards: a quarter of the way through, it samples 0.75.
    // The last value is set before the routine returns.
    m_transImage->color.a = m_animCurve(fade == Fade::In ? done : 1 - done);
    if (done == 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace fp
