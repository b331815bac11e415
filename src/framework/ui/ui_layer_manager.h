// Keeps the interface cameras, each with one parent for every layer, and puts windows under them.
#pragma once

#include "engine/render/camera.h"
#include "framework/ui/ui_window_base.h"

namespace fp {

class UILayerManager : public Component {
 public:
  struct UICameraData {
    std::string m_key;
    Ref<GameObject> m_root;
    Ref<Camera> m_camera;
    Ref<GameObject> m_GameUILayerParent;
    Ref<GameObject> m_FixedLayerParent;
    Ref<GameObject> m_NormalLayerParent;
    Ref<GameObject> m_TopbarLayerParent;
    Ref<GameObject> m_PopUpLayerParent;
  };

  // On top of its layer. An empty key means the window's own.
  void SetLayer(UIWindowBase& ui, const std::string& cameraKey = {}) const;
  // An empty key means the first. Throws when there is no such entry.
  const UICameraData& GetUICameraDataByKey(const std::string& key) const;

  std::vector<UICameraData> UICameraList;

 private:
  void Awake() override;
};

}  // namespace fp
