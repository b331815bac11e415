// The red envelope that floats beside the board and pays a little cash when tapped. It comes up to
// four times a level, each time only after the one before was taken.
#pragma once

#include "engine/physics/collider.h"

namespace fp {

class FloatRedEnvelope : public Component, public PressListener {
 public:
  static constexpr char kTemplate[] = "Prefabs/RedEnvelope";

  static inline Ref<FloatRedEnvelope> Instance;

  void Init();
  void Delete() { Destroy(gameObject()); }
  // Hides it until its next time.
  void RandomTime();

  bool StopTiming = false;
  // The pointer is the envelope's, from the press through the frame of the release.
  bool IsHitFloatRedEnvelope = false;

 private:
  // Seconds into the level at which each of the ten-second windows opens.
  static constexpr int randomList[] = {10, 60, 110, 160};

  void Update() override;
  void OnPress() override;
  void OnRelease() override;
  void Recursive();
  Routine LetGoOfPointer();

  int currentIndex = -1;
  float currentRandomTime = 0, currentTime = 0;
  float runningTime = 0;  // the phase of the bobbing
  Vec2 originScale{1, 1};
  bool stopFloating = true;
};

}  // namespace fp
