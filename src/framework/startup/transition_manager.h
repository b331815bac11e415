// The overlay that covers the screen with a picture while scenes change.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/singleton_component.h"

namespace fp {

class TransitionManager : public SingletonComponent<TransitionManager> {
 public:
  TransitionManager() { isDontDestroy = true; }

  // Each of these does nothing while a fade is running.
  // Covers the screen with the picture, then loads the scene.
  void LoadSceneIn(const std::string& sceneName, const Sprite& sprite);
  // Loads the scene, then uncovers it.
  void LoadSceneOut(const std::string& sceneName);
  // Uncovers the scene that is showing, slowly.
  void InScene(const Sprite& sprite);

  Color defaultFlashColor() const { return m_defaultFlashColor; }
  float defaultFlashDuration() const { return m_defaultFlashDuration; }
  float defaultFlashWhiteDuration() const { return m_defaultFlashWhiteDuration; }
  Color defaultEffectColor() const { return m_defaultEffectColor; }
  float defaultTransDuration() const { return m_defaultTransDuration; }

  float m_defaultFlashDuration = 0.1f;
  float m_defaultFlashWhiteDuration = 0.05f;
  Color m_defaultFlashColor = kWhite;
  float m_defaultTransDuration = 0.08f;  // Seconds of each fade.
  Color m_defaultEffectColor = kWhite;
  // The picture's alpha by the fraction of a fade-in; a fade-out runs it backwards.
  std::function<float(float)> m_animCurve = std::identity();

  bool m_isTransition = false;    // A fade is running.
  bool startLoadingText = false;  // From the start of the fade-in to the end of the fade-out.
  int loadingTextIndex = 1;       // Counts the frames of that time.

 private:
  enum class Fade { In, Out };

  void Awake() override;
  void Update() override;

  void BuildOverlay();
  void SetPicture(const Sprite& sprite);
  void ShowPicture(Color color);
  Routine CoverAndLoad(std::string sceneName);
  Routine LoadAndUncover(std::string sceneName);
  Routine Uncover(float seconds);
  Routine RunFade(Fade fade, float seconds);

  Sprite m_transitionSprite;
  Ref<Image> m_transImage;
  Ref<Image> m_transImageFlash;
  Ref<RawImage> m_transRawImage;
  Ref<GameObject> m_baseCanvasScaler;
  Ref<ScreenCanvas> m_baseCanvas;
};

}  // namespace fp
