/*
 * Checks the configured camera entries at start-up and later moves windows under them. A window's
 * UIType selects a row in a table of member pointers, and that row gives the parent inside the
 * entry found by camera key. The start-up check walks the same table, so a missing parent is
 * reported under its label. Gaps are only logged, and the check goes on to the next entry.
 */
#include "framework/ui/ui_layer_manager.h"

#include <stdexcept>

#include "engine/system/log.h"

namespace fp {
namespace {

using Entry = UILayerManager::UICameraData;

constexpr float kCameraSpacing = 2000;

// In the order of UIType.
constexpr struct {
  Ref<GameObject> Entry::*parent;
  const char* label;
} kLayers[] = {
    {&Entry::m_GameUILayerParent, "GameUILayerParent"},
    {&Entry::m_FixedLayerParent, "FixedLayerParent"},
    {&Entry::m_NormalLayerParent, "NormalLayerParent"},
    {&Entry::m_TopbarLayerParent, "TopbarLayerParent"},
    {&Entry::m_PopUpLayerParent, "popUpLayerParent"},
};

}  // namespace

void UILayerManager::Awake() {
  for (size_t i = 0; i < UICameraList.size(); ++i) {
    const Entry& entry = UICameraList[i];
    const auto complain = [&](const std::string& complaint) {
      Log::Error("UILayerManager :{} key : {} index : {}", complaint, entry.m_key, i);
    };
    if (entry.m_root) {
      // Roots are spread along z by index: 0, -2000, -4000 and so on.
      entry.m_root->SetLocalPosition({}).localZ = -kCameraSpacing * i;
    } else {
      complain("Root is null! ");
    }
    if (!entry.m_camera) complain("Camera is null! ");
    for (const auto& [parent, label] : kLayers) {
      if (!(entry.*parent)) complain(std::string(label) + " is null!");
    }
  }
}

void UILayerManager::SetLayer(UIWindowBase& ui, const std::string& cameraKey) const {
  // An empty argument falls back to the window's own key and, if that is empty too, to the first
  // entry.
  const Entry& entry = GetUICameraDataByKey(cameraKey.empty() ? ui.cameraKey : cameraKey);
  GameObject& window = ui.gameObject();
  window.SetParent(entry.*kLayers[static_cast<int>(ui.m_UIType)].parent, /*keepWorld=*/false);
  window.SetScale(1).SetSizeDelta({});
  // Windows of this type keep their own anchors and position; the others are stretched over the
  // parent and put last.
  if (ui.m_UIType == UIType::GameUI) return;
  window.SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({}).SetAsLastSibling();
}

const Entry& UILayerManager::GetUICameraDataByKey(const std::string& key) const {
  if (key.empty()) {
    if (UICameraList.empty()) throw std::runtime_error("UICameraList is null ! " + key);
    return UICameraList.front();
  }
  const auto entry = std::ranges::find(UICameraList, key, &Entry::m_key);
  if (entry == UICameraList.end()) throw std::runtime_error("Dont Find UILayerData by " + key);
  return *entry;
}

}  // namespace fp
