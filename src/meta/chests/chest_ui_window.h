// The level chest. When it is ready its animation reveals six rewards, each granted as it appears;
// before that it tells how many levels are still needed.
#pragma once

#include <array>

#include "framework/ui/ui_window_base.h"

namespace fp {

class ChestUIWindow : public UIWindowBase {
 public:
  static constexpr int kSlots = 6;
  // The chest's animation fires it once for each slot.
  static constexpr char kRevealEvent[] = "light_star1";

  void OnOpen() override;
  void OnClose() override { RevealTheRest(); }
  void OnUIDestroy() override { RevealTheRest(); }

  Ref<GameObject> ChestCloseObj, ChestOpenObj;
  Ref<Button> mClaimButton;
  Ref<Text> CenterText, TitleText, ContineText, ClaimText;
  Ref<GameObject> baoxiang;  // the chest
  std::array<Ref<GameObject>, kSlots> baoxiang_light;
  std::array<Ref<GameObject>, kSlots> BoxObj;  // with "BoxImage", "BoxText" and "BoxNum"

 private:
  void OnApplicationQuit() override { RevealTheRest(); }

  void InitUI();
  void StartReveal();
  void SetRevealing(bool revealing);
  void State_Event(const std::string& event);
  void CheckReward(int index);
  void RewardObj(GameObject& slot, int index);
  void SaveData();
  // An opening that is cut short still gives all its rewards and spends the chest.
  void RevealTheRest();

  void CloseButton();
  void ClaimButton();

  bool isCanClick = false;                // true while slots are being revealed
  std::vector<int> RewardImg, RewardNum;  // codes and amounts, by the table's rows
  int count = 0;                          // slots revealed
  int BeforeIndex = 0;                    // the row of the last prop drawn
};

}  // namespace fp
