// The draw page, which no flow of the game opens. It lays out a card for each prize; its buttons
// only write to the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fp {

struct DrawItemConfig {
  std::string name;
  int price = 0;
  int limit = 0;
};

class DrawSystem {
 public:
  // Read once. Throws on a line that is not "name,price,limit".
  static const std::vector<DrawItemConfig>& GetDrawConfig();

 private:
  static inline std::optional<std::vector<DrawItemConfig>> drawItemConfigs;
};

class DrawItemController : public Component {
 public:
  int RewardNumber() const { return rewardNumber; }
  void SetRewardNumber(int number);
  void Draw();

 private:
  int rewardNumber = 0;
};

class DrawController : public Component {
 public:
  static inline Ref<DrawController> instance;

  void Show();
  void Hide() { gameObject().SetActive(false); }
  void ShowRecord();
  void ShowRules();

  Ref<GameObject> item;  // the first card, of which the others are copies
  Ref<GameObject> itemsContanier;

 private:
  void Awake() override { instance = this; }

  bool itemSet = false;
};

}  // namespace fp
