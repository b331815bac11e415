// One of the four buckets under the board. What falls in scores and charges it; a full one gives
// its skill to the next shot when it is tapped. Its object's tag, "FZ1" to "FZ4", says which it is.
#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/image.h"

namespace fp {

class FZDownBorder : public Component, public TriggerListener {
 public:
  static constexpr float fzMaxScore = 800;

  void InitFZ();
  // The player's tap. On a bucket that is not full it offers a charge for sale.
  void UseSkill();
  // Only for a bucket in use.
  void FullFZ();
  bool IsFull() const { return fzScore >= fzMaxScore; }

  void OnTriggerEnter(Collider& other) override;

  // Set by the scene.
  Ref<Image> skillImg, skillImg2;  // the meter
  Ref<GameObject> FXParent;
  Ref<GameObject> jinengLight, parLizi;  // shown while it is full
  Ref<GameObject> skill;                 // the icon that takes the tap

  bool isUse = false;
  int index = 1;
  double time = 0;  // of the last splash
  float fzScore = 0;
  bool isMaxScore = false;  // the flash for this full charge has been shown

 private:
  void Start() override { ShowFill(0); }
  void Catch();
  void Splash();
  void ShowFull(bool full);
  void ShowFill(float fill);
  void RunMeter(float from, float to);
  Routine StepMeter(int from, int to);
};

}  // namespace fp
