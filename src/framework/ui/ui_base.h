// The base of windows and of the views inside them. It finds controls by name and remembers every
// listener that it registers, so that all can be taken off at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/core/global_event.h"
#include "framework/events/input_register_info.h"

namespace fp {

class UIBase : public Component {
 public:
  using Name = const std::string&;
  using ClickHandler = InputEventHandle<InputUIOnClickEvent>;

  void Init(int id);
  void DestroyUI();
  virtual void OnInit() {}
  virtual void OnUIDestroy() {}

  // Among the shown windows of one name; -1 before Init.
  int UIID() const { return m_UIID; }
  const std::string& UIName();
  void SetUIName(std::string name) { m_UIName = std::move(name); }
  std::string UIEventKey() { return UIName() + std::to_string(m_UIID); }
  GameObject& RectTransform() const { return gameObject(); }

  // Listeners. A handler may leave out its arguments, and may capture `this`. To remove one by
  // itself, keep the ClickHandler that was added.

  void AddOnClickListener(Name buttonName, ClickHandler callback, Name parm = {});
  template <class Self>
  void AddOnClickListener(Name buttonName, void (Self::*handler)()) {
    AddOnClickListener(buttonName, [this, handler] { (static_cast<Self*>(this)->*handler)(); });
  }
  void AddOnClickListenerByCreate(Button& button, Name compName, ClickHandler callback,
                                  Name parm = {});
  void RemoveOnClickListener(Name buttonName, const ClickHandler& callback, Name parm = {});
  std::shared_ptr<InputButtonClickRegisterInfo> GetClickRegisterInfo(Name buttonName,
                                                                     const ClickHandler& callback,
                                                                     Name parm = {});
  void AddEventListener(EnumKey key, EventHandle handle);
  virtual void RemoveAllListener();

  // Controls, by the names of the objects in `m_objectList`. The getters throw when there is no
  // such object, or no such component on it.

  // For templates: lists the object unless its name is taken or the view is already in use.
  void OfferObject(GameObject& object);
  // For templates: drops the empty and repeated entries of the list and sorts the rest by name.
  void ClearObject();
  bool HaveObject(Name name) const { return m_objects.contains(name); }
  GameObject& GetGameObject(Name name);
  // Where it was anchored when the view was initialised.
  Vec2 GetGameObjectPostion(Name name);
  Vec2 GetPosition(Name name, bool islocal);
  GameObject& GetRectTransform(Name name) { return GetGameObject(name); }
  UIBase& GetUIBase(Name name);
  LongPressAcceptor& GetLongPress(Name name);
  Image& GetImage(Name name);
  SpriteRenderer& GetSprite(Name name);
  Text& GetText(Name name);
  Text& GetTextMesh(Name name);
  Toggle& GetToggle(Name name);
  Button& GetButton(Name name);
  InputField& GetInputField(Name name);
  ScrollView& GetScrollRect(Name name);
  RawImage& GetRawImage(Name name);
  Slider& GetSlider(Name name);
  Canvas& GetCanvas(Name name);

  void SetText(Name id, Name content);
  void SetTextByLangeage(Name textID, Name contentID, const std::vector<std::string>& objs = {});
  void SetTextByLangeage(Name textID, Name moduleName, Name contentID,
                         const std::vector<std::string>& objs);
  void SetMeshText(Name id, Name content) { GetTextMesh(id).text = content; }
  void SetInputText(Name id, Name content) { GetInputField(id).text = content; }
  void SetTextColor(Name id, Color color) { GetText(id).style.color = color; }
  void SetImageColor(Name id, Color color) { GetImage(id).color = color; }
  void SetImageAlpha(Name id, float alpha) { GetImage(id).color.a = alpha; }
  void SetSlider(Name id, float value) { GetSlider(id).SetValue(value); }
  void SetActive(Name id, bool isActive) { GetGameObject(id).SetActive(isActive); }
  void SetEnabeled(Name id, bool enable) { GetButton(id).SetEnabled(enable); }
  void SetButtonInteractable(Name id, bool usable) { GetButton(id).interactable = usable; }
  void SetRectWidth(Name id, float value, float height) { SetWidth(id, -2 * value, height); }
  void SetWidth(Name id, float width, float height);
  void SetPosition(Name id, float x, float y, float z, bool islocal);
  void SetAnchoredPosition(Name id, float x, float y);
  void SetScale(Name id, float x, float y, float z);
  void SetSizeDelta(float w, float h) { gameObject().SetSizeDelta({w, h}); }

  // Child views. Each is named "<this view's event key>_<its template's name>".

  UIBase& CreateItem(Name itemName, Name prantName, bool isActive = true);
  UIBase& CreateItem(const Template& itemObj, GameObject& parent, bool isActive = true);
  void DestroyItem(UIBase& item, bool isActive = true);
  void DestroyItem(UIBase& item, float t);
  void CleanItem(bool isActive = true);
  // A child view, or with dots a path down from a listed object, as in "Panel.Row.Text".
  GameObject& GetItem(Name itemName);
  UIBase& GetItemByIndex(Name itemName, int index);
  UIBase& GetItemByKey(Name uiEventKey);
  bool GetItemIsExist(Name itemName) const;

  // Guide mode draws an object, and lets it take the pointer, above everything else.

  void SetGuideMode(GameObject& go, int order = 1);
  void SetGuideMode(Name objName, int order = 1) { SetGuideMode(GetGameObject(objName), order); }
  void SetItemGuideMode(Name itemName, int order = 1) { SetGuideMode(GetItem(itemName), order); }
  void SetItemGuideModeByIndex(Name itemName, int index, int order = 1);
  void SetSelfGuideMode(int order = 1) { SetGuideMode(gameObject(), order); }
  void CancelGuideModel(Ref<GameObject> go);
  void ClearGuideModel();

  Ref<Canvas> m_canvas;
  std::vector<Ref<GameObject>> m_objectList;

 protected:
  using Registrations = std::vector<std::shared_ptr<InputEventRegisterInfo<>>>;

  // Whatever is in these is switched off by RemoveAllListener.
  Registrations m_LongPressEvents, m_DragEvents, m_BeginDragEvents, m_EndDragEvents;

 private:
  template <class T>
  using ByName = std::map<std::string, Ref<T>>;

  struct GuideChangeData {
    Ref<Canvas> canvas;
    bool isCreateCanvas = false;
    SortingLayer oldSortingLayerName = SortingLayer::Default;
    std::optional<int> OldSortingOrder;
    bool OldOverrideSorting = false;
  };

  void CreateObjectTable();
  template <class T>
  T& Lookup(ByName<T>& cache, Name name, const char* getter);
  UIBase& Adopt(GameObject& item, Name templateName, bool isActive);
  // False when it is not a child view.
  bool Release(UIBase& item);

  int m_UIID = -1;
  std::string m_UIName;

  ByName<GameObject> m_objects;
  std::map<std::string, Vec2> m_objectsPostion;
  ByName<UIBase> m_uiBases;
  ByName<Image> m_images;
  ByName<SpriteRenderer> m_Sprites;
  ByName<Text> m_texts, m_textmeshs;
  ByName<Button> m_buttons;
  ByName<ScrollView> m_scrollRects;
  ByName<RawImage> m_rawImages;
  ByName<InputField> m_inputFields;
  ByName<Slider> m_Sliders;
  ByName<LongPressAcceptor> m_longPressList;
  ByName<Canvas> m_Canvas;
  ByName<Toggle> m_Toggle;

  std::vector<EventHandRegisterInfo> m_EventListeners;
  std::vector<std::shared_ptr<InputButtonClickRegisterInfo>> m_OnClickEvents;

  std::vector<Ref<UIBase>> m_ChildList;
  int m_childUIIndex = 0;

  std::vector<Ref<GameObject>> m_GuideList;
  std::unordered_map<Ref<GameObject>, GuideChangeData> m_CreateCanvasDict;
};

}  // namespace fp
