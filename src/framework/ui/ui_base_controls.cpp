// Controls by name.
#include <stdexcept>

#include "framework/core/util.h"
#include "framework/data/language_manager.h"
#include "framework/ui/ui_base.h"

namespace fp {

// Has an effect only before Init, while the id is still -1. The first object offered under a name
// keeps it, and empty entries of the list are passed over in the comparison.
void UIBase::OfferObject(GameObject& object) {
  if (m_UIID >= 0) return;
  const auto isNamesake = [&](const auto& listed) { return listed && listed->name == object.name; };
  if (std::ranges::none_of(m_objectList, isNamesake)) m_objectList.push_back(object);
}

// Repeats are judged by object, not by name: a list of B, empty, A, B becomes A, B, while two
// different objects named A both stay. The sort is stable, so those two keep their order, and
// CreateObjectTable then enters the first of them.
void UIBase::ClearObject() {
  std::vector<Ref<GameObject>> listed;
  for (const Ref<GameObject>& object : m_objectList) {
    if (object && std::ranges::count(listed, object) == 0) listed.push_back(object);
  }
  std::ranges::stable_sort(listed, {}, [](const Ref<GameObject>& object) { return object->name; });
  m_objectList = std::move(listed);
}

// The first object listed under a name wins; a later one is only logged, as is an empty entry, and
// the rest of the list is still entered.
void UIBase::CreateObjectTable() {
  const auto clear = [](auto&... tables) { (tables.clear(), ...); };
  clear(m_objects, m_images, m_Sprites, m_texts, m_textmeshs, m_buttons, m_scrollRects, m_rawImages,
        m_inputFields, m_Sliders, m_longPressList, m_Canvas);
  for (size_t i = 0; i < m_objectList.size(); ++i) {
    const Ref<GameObject> object = m_objectList[i];
    if (!object) {
      Log::Warning("{} m_objectList[{}] is Null !", gameObject().name, i);
    } else if (!m_objects.emplace(object->name, object).second) {
      Log::Error("CreateObjectTable ContainsKey ->{}<-", object->name);
    } else {
      m_objectsPostion.emplace(object->name, object->AnchoredPosition());
    }
  }
}

// Fills the table on demand, so it also works before Init. The two messages tell a name that was
// not listed from an object that has gone since: empty entries do not enter the table, so an empty
// one found here must have become so afterwards.
GameObject& UIBase::GetGameObject(Name name) {
  if (m_objects.empty()) CreateObjectTable();
  const auto entry = m_objects.find(name);
  if (entry != m_objects.end() && entry->second) return entry->second;
  const std::string complaint = entry == m_objects.end() ? " dont find ->" + name + "<-"
                                                         : " m_objects[" + name + "] is null !!";
  throw std::runtime_error("UIWindowBase GetGameObject error: " + UIName() + complaint);
}

Vec2 UIBase::GetGameObjectPostion(Name name) {
  if (m_objectsPostion.empty()) CreateObjectTable();
  const auto entry = m_objectsPostion.find(name);
  if (entry != m_objectsPostion.end()) return entry->second;
  throw std::runtime_error(
      fmt::format("UIWindowBase GetGameObjectPostion error: {} dont find ->{}<-", UIName(), name));
}

Vec2 UIBase::GetPosition(Name name, bool islocal) {
  return islocal ? GetGameObject(name).LocalPosition() : GetGameObject(name).Position();
}

// The component is sought on the first call for a name and then served from the cache. Only a
// found one is stored, so a failed search is repeated at the next call. The template is defined in
// this file and not in the header, so getters that use it belong here too.
template <class T>
T& UIBase::Lookup(ByName<T>& cache, Name name, const char* getter) {
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const Ref<T> found = GetGameObject(name).Get<T>();
  if (!found)
    throw std::runtime_error(fmt::format("{} {} ->{}<- is Null !", UIName(), getter, name));
  return cache[name] = found;
}

// __func__ is the getter's own name, which ends up in the error: a view named Shop with no Image
// on Icon gives "Shop GetImage ->Icon<- is Null !".
UIBase& UIBase::GetUIBase(Name name) { return Lookup(m_uiBases, name, __func__); }
Image& UIBase::GetImage(Name name) { return Lookup(m_images, name, __func__); }
SpriteRenderer& UIBase::GetSprite(Name name) { return Lookup(m_Sprites, name, __func__); }
Text& UIBase::GetText(Name name) { return Lookup(m_texts, name, __func__); }
Text& UIBase::GetTextMesh(Name name) { return Lookup(m_textmeshs, name, __func__); }
Toggle& UIBase::GetToggle(Name name) { return Lookup(m_Toggle, name, __func__); }
Button& UIBase::GetButton(Name name) { return Lookup(m_buttons, name, __func__); }
InputField& UIBase::GetInputField(Name name) { return Lookup(m_inputFields, name, __func__); }
ScrollView& UIBase::GetScrollRect(Name name) { return Lookup(m_scrollRects, name, __func__); }
RawImage& UIBase::GetRawImage(Name name) { return Lookup(m_rawImages, name, __func__); }
Slider& UIBase::GetSlider(Name name) { return Lookup(m_Sliders, name, __func__); }
LongPressAcceptor& UIBase::GetLongPress(Name name) {
  return Lookup(m_longPressList, name, __func__);
}
Canvas& UIBase::GetCanvas(Name name) { return Lookup(m_Canvas, name, __func__); }

void UIBase::SetText(Name id, Name content) { GetText(id).text = Util::ReplaceTextLine(content); }

void UIBase::SetTextByLangeage(Name textID, Name contentID, const std::vector<std::string>& objs) {
  const LanguageManager::Params params(objs.begin(), objs.end());
  GetText(textID).text = LanguageManager::GetContent(contentID, params);
}

// The list has no default in this overload, so a call that names a module must pass one, even if
// it is empty.
void UIBase::SetTextByLangeage(Name textID, Name moduleName, Name contentID,
                               const std::vector<std::string>& objs) {
  const LanguageManager::Params params(objs.begin(), objs.end());
  GetText(textID).text = LanguageManager::GetContent(moduleName, contentID, params);
}

void UIBase::SetWidth(Name id, float width, float height) {
  GetGameObject(id).SetSizeDelta({width, height});
}

void UIBase::SetPosition(Name id, float x, float y, float z, bool islocal) {
  GameObject& object = GetGameObject(id);
  (islocal ? object.SetLocalPosition({x, y}) : object.SetPosition({x, y})).localZ = z;
}

void UIBase::SetAnchoredPosition(Name id, float x, float y) {
  GetGameObject(id).SetAnchoredPosition({x, y});
}

// The depth factor is accepted but has no effect.
void UIBase::SetScale(Name id, float x, float y, float /*z*/) {
  GetGameObject(id).SetScale({x, y});
}

}  // namespace fp
