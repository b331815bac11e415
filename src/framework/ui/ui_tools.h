// Small aids for laying out windows.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fp {

// On starting, gives its object's canvas this sorting order or, without one, every renderer below.
class LayerSort : public Component {
 public:
  int order = 0;

 private:
  void Start() override;
};

// Notes which style and text a control was designed with.
class UIStyleComponent : public Component {
 public:
  std::string m_styleID, m_languageID;
};

struct UITools {
  // An instance named after the template's whole path; none, and an error, without such a template.
  static Ref<GameObject> CreateUiItem(const std::string& l_gameObjectName,
                                      Ref<GameObject> l_parent = {});
};

}  // namespace fp
