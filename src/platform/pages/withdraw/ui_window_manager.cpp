#include "platform/pages/withdraw/ui_window_manager.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "framework/core/strings.h"

namespace fp {

void UIWindowManager::Init() { Instantiate(UIWindowManagerPath).KeepAcrossScenes(); }

void UIWindowManager::RePlaceName(GameObject& object) {
  object.name = ReplaceAll(object.name, "(Clone)", "");
}

void UIWindowManager::OpenUIWindow(const std::string& name) {
  SetTopActive(false);
  if (!m_UIWindowDictionary.contains(name)) {
    GameObject& window = Instantiate(name, root);
    RePlaceName(window);
    m_UIWindowDictionary.emplace(name, window);
  }
  m_UIWindowList.push_back(m_UIWindowDictionary.at(name));
  SetTopActive(true);
}

void UIWindowManager::CloseUIWindow(const std::string& name) {
  const auto made = m_UIWindowDictionary.find(name);
  if (made == m_UIWindowDictionary.end()) return;
  made->second->SetActive(false);
  if (m_UIWindowList.empty()) return;
  m_UIWindowList.erase(std::ranges::find(m_UIWindowList, m_UIWindowList.back()));
  SetTopActive(true);
}

void UIWindowManager::SetTopActive(bool active) {
  if (!m_UIWindowList.empty()) m_UIWindowList.back()->SetActive(active);
}

}  // namespace fp
