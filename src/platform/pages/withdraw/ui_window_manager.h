// The platform's own small stack of windows, which has nothing to do with UIManager. It shows only
// the top one, and keeps every window that it ever made, through changes of scene too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fp {

class UIWindowManager : public Component {
 public:
  static constexpr char UIWindowManagerPath[] = "Prefabs/Common/UIWindowManager";
  static constexpr char WithDrawUIWindowPath[] = "Prefabs/WithDrawUIWindow/WithDrawUIWindow";
  static constexpr char WithDrawRewardWindow[] =
      "Prefabs/WithDrawRewardWindow/WithDrawRewardWindow";
  static constexpr char TestC[] = "Prefabs/TestC/TestC";

  static inline Ref<UIWindowManager> Instacnce;

  static void Init();
  // Removes every "(Clone)" from the object's name.
  static void RePlaceName(GameObject& object);

  // A window's name is the path of its template.
  void OpenUIWindow(const std::string& name);
  // Hides that window, and takes the top one off the stack.
  void CloseUIWindow(const std::string& name);

  Ref<GameObject> root;

 private:
  void Awake() override { Instacnce = this; }
  void SetTopActive(bool active);

  std::map<std::string, Ref<GameObject>> m_UIWindowDictionary;
  std::vector<Ref<GameObject>> m_UIWindowList;
};

}  // namespace fp
