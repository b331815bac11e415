// The queue of shots at the launcher: two slots, or three with the booster. Whenever it is at rest
// and no shot is flying, slot 1 is filled if a move is left.
#pragma once

#include <string>
#include <vector>

#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "engine/animation/tween.h"

namespace fp {

class ReadyBubbleController : public Component {
 public:
  static constexpr float movetime = 0.2f;

  static inline Ref<ReadyBubbleController> Instance;

  void Init();
  void InitReadyBubble();
  // Opens the third slot. The key has no say.
  void InitReadyBubble3(const std::string& key = {});

  // Moves the queue up after a shot has been counted.
  void CreateNewReadyBubble();
  // The next shot of the three-shot skill, in place of moving up.
  void CreateNewReadyBubbleSkill(bool s1, bool s2, bool s3, bool s4);
  // Fills the slots that added moves allow.
  void BuyMove();
  void RemoveReadyBubble();

  // The player's swap. Colours go round; skills stay with their slots.
  void ChangeBubble();
  void ChangeToProp1() { ChangeToProp(prop::kBomb); }
  void ChangeToProp2() { ChangeToProp(prop::kArrow); }
  void ChangeToProp3() { ChangeToProp(prop::kColourBall); }
  // Turns slot 1 into that prop, if it is filled.
  void ChangeToProp(int n);
  // Recolours the bubbles whose colour is not among these.
  void ChangeReadyBubleColor(std::vector<BubbleShow> shown);

  // The filled slots, the first one first.
  std::vector<Ref<BubbleObj>> Bubbles() const;
  // Still to be initialised, and in no slot.
  BubbleObj& FetchAtLauncher() const;

  Ref<GameObject> Ready1Parent, Ready2Parent, Ready3Parent;
  Ref<BubbleObj> ReadyBubble1, ReadyBubble2, ReadyBubble3;
  bool isReadyBubble3 = false;
  bool isReadyBubbleChange = false;  // the queue is moving

 private:
  void Awake() override { Instance = *this; }

  // Slots count from 1.
  Ref<BubbleObj>& Slot(int slot);
  Vec2 PlaceOf(int slot) const;
  BubbleObj& GetReadyBubble(Vec2 position, std::string key = {});
  // Leaves a filled slot as it is.
  void CreateReadyBubble(int slot);
  void CreateReadyBubble1() { CreateReadyBubble(1); }
  void CreateReadyBubble2() { CreateReadyBubble(2); }
  void CreateReadyBubble3() { CreateReadyBubble(3); }
  void FillEmptySlots();
  Tween Glide(BubbleObj& bubble, int slot, float seconds);
  Tween After(float seconds, std::function<void()> action);
  void ReadyMoveEnd1();
  void ReadyMoveEnd2();
  void EndAdvance();
  // Kept in step with the turn.
  void SetReadyBubbleChange(bool moving);

  bool advancing_ = false;
  Tween advanceTimer_;
};

}  // namespace fp
