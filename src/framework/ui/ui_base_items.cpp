// Child views, and the guide mode.
#include <stdexcept>

#include "framework/core/game_object_manager.h"
#include "framework/core/strings.h"
#include "framework/ui/ui_base.h"

namespace fp {

UIBase& UIBase::CreateItem(Name itemName, Name prantName, bool isActive) {
  return Adopt(GameObjectManager::CreateGameObject(itemName, GetGameObject(prantName)), itemName,
               isActive);
}

UIBase& UIBase::CreateItem(const Template& itemObj, GameObject& parent, bool isActive) {
  return Adopt(GameObjectManager::CreateGameObject(itemObj, parent), itemObj.Name(), isActive);
}

UIBase& UIBase::Adopt(GameObject& item, Name templateName, bool isActive) {
  const Ref<UIBase> view = item.Get<UIBase>();
  if (!view) {
    Destroy(item);
    throw std::runtime_error("CreateItem Error : ->" + templateName +
                             "<- don't have UIBase Component!");
  }
  item.SetScale(1).SetLocalPosition({}).SetActive(isActive);
  // The counter only goes up until CleanItem resets it: after children 0, 1 and 2, destroying 1
  // still makes the next one 3, so an id is not reused while siblings remain listed.
  view->Init(m_childUIIndex++);
  // In a view named Shop with id 0, an object named Row becomes Shop0_Row; as child 1, its event
  // key is then Shop0_Row1. SetUIName is needed because OnInit may have cached the earlier name.
  item.name = UIEventKey() + "_" + item.name;
  view->SetUIName(item.name);
  m_ChildList.push_back(view);
  return view;
}

// Leaving the list comes first and decides the rest: a view that is not listed, or has been
// released already, gives false, and DestroyItem then does nothing.
bool UIBase::Release(UIBase& item) {
  if (std::erase(m_ChildList, Ref<UIBase>(item)) == 0) return false;
  item.RemoveAllListener();
  item.OnUIDestroy();
  return true;
}

void UIBase::DestroyItem(UIBase& item, bool /*isActive*/) {
  if (Release(item)) Destroy(item.gameObject());
}

void UIBase::DestroyItem(UIBase& item, float t) {
  if (Release(item)) Destroy(item.gameObject(), t);
}

void UIBase::CleanItem(bool isActive) {
  // Runs over a copy because DestroyItem erases from m_ChildList.
  for (const Ref<UIBase>& item : std::vector(m_ChildList)) {
    if (item) DestroyItem(item, isActive);
  }
  m_ChildList.clear();
  m_childUIIndex = 0;
}

// For Panel.Row.Text, Panel must be a listed object, and Row/Text is searched for below it. A name
// without a dot means the first child view with that full name, such as Shop0_Row.
GameObject& UIBase::GetItem(Name itemName) {
  const size_t dot = itemName.find('.');
  if (dot == std::string::npos) return GetItemByIndex(itemName, 0).gameObject();
  const std::string first = itemName.substr(0, dot);
  if (HaveObject(first)) {
    const std::string rest = ReplaceAll(itemName.substr(dot + 1), ".", "/");
    if (const Ref<GameObject> found = GetGameObject(first).FindChild(rest)) return found;
  }
  throw std::runtime_error(UIName() + " GetItem Exception Dont find Item: " + itemName);
}

UIBase& UIBase::GetItemByIndex(Name itemName, int index) {
  for (const Ref<UIBase>& item : m_ChildList) {
    // The index drops only on a live item with the right name, since && stops before it otherwise:
    // for index 1 the first match lowers it to 0 and the second is returned.
    if (item && item->gameObject().name == itemName && index-- == 0) return item;
  }
  throw std::runtime_error(UIName() + " GetItem Exception Dont find Item: " + itemName);
}

UIBase& UIBase::GetItemByKey(Name uiEventKey) {
  for (const Ref<UIBase>& item : m_ChildList) {
    if (item && item->UIEventKey() == uiEventKey) return item;
  }
  throw std::runtime_error(UIName() + " GetItemByKey Exception Dont find Item: " + uiEventKey);
}

bool UIBase::GetItemIsExist(Name itemName) const {
  return std::ranges::any_of(
      m_ChildList, [&](const auto& item) { return item && item->gameObject().name == itemName; });
}

void UIBase::SetItemGuideModeByIndex(Name itemName, int index, int order) {
  SetGuideMode(GetItemByIndex(itemName, index).gameObject(), order);
}

// The pointer follows the drawing order, so a canvas is all that a raised object needs.
void UIBase::SetGuideMode(GameObject& go, int order) {
  // Raising an object twice would record the raised settings as the old ones, and cancelling could
  // not bring back the real ones.
  if (m_CreateCanvasDict.contains(go)) {
    Log::Error("m_CreateCanvasDict {}", go.name);
    return;
  }
  const Ref<Canvas> own = go.Get<Canvas>();
  // A canvas already due to be destroyed, as after a recent CancelGuideModel, would not last, so
  // it counts as missing.
  const bool adding = !own || own->IsDoomed();
  Canvas& canvas = adding ? go.Add<Canvas>() : *own;
  m_CreateCanvasDict[go] = {canvas, adding, canvas.sortingLayer, canvas.sortingOrder,
                            canvas.overrideSorting};
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
  canvas.sortingLayer = SortingLayer::Guide;
  m_GuideList.push_back(go);
}

void UIBase::CancelGuideModel(Ref<GameObject> go) {
  if (!go) {
    Log::Error("go is null");
    return;
  }
  const auto entry = m_CreateCanvasDict.extract(go);
  if (!entry) {
    Log::Error("m_CreateCanvasDict.ContainsKey(go) is error");
    return;
  }
  std::erase(m_GuideList, go);
  const GuideChangeData& before = entry.mapped();
  before.canvas->overrideSorting = before.OldOverrideSorting;
  before.canvas->sortingOrder = before.OldSortingOrder;
  before.canvas->sortingLayer = before.oldSortingLayerName;
  if (before.isCreateCanvas) Destroy(*before.canvas);
}

void UIBase::ClearGuideModel() {
  // CancelGuideModel erases from m_GuideList, so the loop runs over the contents moved out of it.
  // Objects that have gone are skipped here, and their saved settings are dropped by the final
  // clear.
  for (const Ref<GameObject>& go : std::exchange(m_GuideList, {})) {
    if (go) CancelGuideModel(go);
  }
  for (const Ref<UIBase>& item : m_ChildList) {
    if (item) item->ClearGuideModel();
  }
  m_CreateCanvasDict.clear();
}

}  // namespace fp
