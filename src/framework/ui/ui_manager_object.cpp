// The manager's scene object and the companions on it.
#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "engine/ui/pointer_target.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/memory_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/ui/ui_anim_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_stack_manager.h"

namespace fp {
namespace {

constexpr char kObjectName[] = "UIManager";
constexpr char kTemplatePath[] = "UI/UIManager";

// Takes and returns the static itself by reference, not a copy. After Init has filled that static,
// the same `part` therefore refers to the new component.
template <class T>
const Ref<T>& Initialised(const Ref<T>& part) {
  if (!part) UIManager::Init();
  return part;
}

}  // namespace

void UIManager::Init() {
  if (isInit) return;
  // An object already in the scene under this name is taken over, and only without one is the
  // template instantiated.
  Ref<GameObject> manager = GameObject::Find(kObjectName);
  if (!manager) manager = GameObjectManager::CreateGameObject(kTemplatePath);
  SetUIManager(manager);
}

void UIManager::InitAsync() {
  // With the object already in the scene there is nothing to load. Otherwise Init waits for the
  // callback that reports isDone, as earlier ones only tell of progress. An accessor used in the
  // meantime runs Init by itself.
  if (GameObject::Find(kObjectName)) return Init();
  ResourceManager::LoadAsync(kTemplatePath, [](const LoadState& state, const auto&) {
    if (state.isDone) Init();
  });
}

void UIManager::SetUIManager(GameObject& manager) {
  s_UIManagerGo = manager;
  // Gives MemoryManager its way to have the hidden windows destroyed.
  MemoryManager::s_destroyHiddenWindows = &UIManager::DestroyAllHideUI;
  s_UILayerManager = manager.Get<fp::UILayerManager>();
  s_UIAnimManager = manager.Get<fp::UIAnimManager>();
  s_UIStackManager = manager.Get<fp::UIStackManager>();
  // The event system sits on a child object, so it is searched for below the manager, while the
  // other three parts are components of the manager itself.
  s_EventSystem = manager.GetInChildren<fp::EventSystem>();
  // The statics above keep pointing at this object, so it has to outlive the scene in which it was
  // made.
  manager.KeepAcrossScenes();
}

GameObject& UIManager::UIManagerGo() { return Initialised(s_UIManagerGo); }
UILayerManager& UIManager::UILayerManager() { return Initialised(s_UILayerManager); }
UIAnimManager& UIManager::UIAnimManager() { return Initialised(s_UIAnimManager); }
UIStackManager& UIManager::UIStackManager() { return Initialised(s_UIStackManager); }
// Returns a Ref where the four above return references, so a manager without an event system gives
// an empty result that the caller has to test.
Ref<EventSystem> UIManager::EventSystem() { return Initialised(s_EventSystem); }

void UIManager::SetEventSystemEnable(bool enable) {
  if (const Ref<fp::EventSystem> events = EventSystem()) {
    events->SetEnabled(enable);
  } else {
    Log::Error("EventSystem.current is null !");
  }
}

int UIManager::GetNormalUICount() { return std::ssize(UIStackManager().m_normalStack); }

int UIManager::GetFixedUICount() { return std::ssize(UIStackManager().m_fixedStack); }

UIManager::Windows UIManager::ShownWindows() {
  Windows shown;
  // Reads the static directly, so that merely asking for the shown windows does not create a
  // manager.
  if (!s_UIManagerGo) return shown;
  for (UIWindowBase& ui : s_UIManagerGo->GetAllInChildren<UIWindowBase>()) {
    // Leaves out windows whose object is switched off, which is what the default Hide does.
    if (ui.gameObject().IsActive()) shown.push_back(ui);
  }
  return shown;
}

std::vector<std::string> UIManager::GetCameraNames() {
  std::vector<std::string> names;
  for (const auto& entry : UILayerManager().UICameraList) names.push_back(entry.m_key);
  return names;
}

Ref<Camera> UIManager::GetCamera(const std::string& key) {
  return UILayerManager().GetUICameraDataByKey(key).m_camera;
}

void UIManager::ChangeUICamera(UIWindowBase& ui, const std::string& key) {
  UILayerManager().SetLayer(ui, key);
}

void UIManager::ResetUICamera(UIWindowBase& ui) { UILayerManager().SetLayer(ui); }

}  // namespace fp
