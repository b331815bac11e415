// Opens, closes and keeps the windows. A window's name is that of its class, and its template is
// "UI/<name>/<name>". A closed window is only hidden, and the next opening uses it again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/type_name.h"
#include "framework/ui/reward_type.h"
#include "framework/ui/ui_window_base.h"

namespace fp {

class Camera;
class EventSystem;
class UIAnimManager;
class UILayerManager;
class UIStackManager;

class UIManager {
 public:
  // Finds the manager's object or makes it from the template "UI/UIManager". Whatever needs it
  // does so by itself.
  static void Init();
  // Nothing sets it, so every Init looks for the object again and finds it by name.
  static inline bool isInit = false;
  static void InitAsync();
  static void SetUIManager(GameObject& manager);

  static GameObject& UIManagerGo();
  static fp::UILayerManager& UILayerManager();
  static fp::UIAnimManager& UIAnimManager();
  static fp::UIStackManager& UIStackManager();
  static Ref<fp::EventSystem> EventSystem();
  static void SetEventSystemEnable(bool enable);

  static std::string TemplatePath(const std::string& UIName);

  // Opening. `callback` runs when the enter animation is over. Nothing is opened or returned when
  // the top Normal window already has that name.

  static Ref<UIWindowBase> OpenUIWindow(const std::string& UIName, UICallBack callback = {},
                                        Arguments objs = {});
  template <class T>
  static Ref<T> OpenUIWindow() {
    return OpenUIWindow(TypeName(typeid(T))).template As<T>();
  }
  static void OpenUIAsync(const std::string& UIName, UICallBack callback = {}, Arguments objs = {});
  template <class T>
  static void OpenUIAsync(UICallBack callback = {}, Arguments objs = {}) {
    OpenUIAsync(TypeName(typeid(T)), std::move(callback), std::move(objs));
  }
  // Makes a hidden window ahead of its first opening.
  static UIWindowBase& CreateUIWindow(const std::string& UIName);
  template <class T>
  static T& CreateUIWindow() {
    return dynamic_cast<T&>(CreateUIWindow(TypeName(typeid(T))));
  }

  // Closing. Only a close with animation runs `callback` and brings back the window below.

  static void CloseUIWindow(Ref<UIWindowBase> UI, bool isPlayAnim = true, UICallBack callback = {},
                            Arguments objs = {});
  // The last shown window of that name.
  static void CloseUIWindow(const std::string& UIname, bool isPlayAnim = true,
                            UICallBack callback = {}, Arguments objs = {});
  template <class T>
  static void CloseUIWindow(bool isPlayAnim = true, UICallBack callback = {}, Arguments objs = {}) {
    CloseUIWindow(TypeName(typeid(T)), isPlayAnim, std::move(callback), std::move(objs));
  }
  // Also credits every reward that is still to be shown.
  static void CloseAllUI(bool isPlayerAnim = false);
  static void CloseLastUI(UIType uiType = UIType::Normal);

  // Presents the entries in the reward window, after any earlier lists. Whatever happens to the
  // window, each entry is credited exactly once.
  static void Reward(std::vector<RewardType> reawrd);

  // Switching open windows off and on; they stay open.

  static void ShowUI(UIWindowBase& ui);
  static void HideUI(UIWindowBase& ui);
  static void ShowUI(const std::string& UIname) { ShowUI(*GetUI(UIname)); }
  static void HideUI(const std::string& UIname) { HideUI(*GetUI(UIname)); }
  static void ShowOtherUI(const std::string& UIName);
  static void HideOtherUI(const std::string& UIName);

  // Destroying

  static void DestroyUI(UIWindowBase& ui);
  static void DestroyAllUI();
  static void DestroyAllActiveUI();
  static void DestroyAllHideUI();

  // Questions

  // The last shown, or hidden, window of that name.
  static Ref<UIWindowBase> GetUI(const std::string& UIname);
  static Ref<UIWindowBase> GetHideUI(const std::string& UIname);
  static bool GetIsExits(UIWindowBase& ui);
  static bool GetIsExitsHide(UIWindowBase& ui);
  // A window counts until its exit animation is over.
  static int GetNormalUICount();
  static int GetFixedUICount();
  static int GetUIID(const std::string& UIname);
  // Both throw when no shown window, or child view of one, has the key.
  static UIWindowBase& GetUIWindowByEventKey(const std::string& eventKey);
  static UIBase& GetUIBaseByEventKey(const std::string& eventKey);
  // The windows on the layers' stacks that are switched on, lowest first.
  static std::vector<Ref<UIWindowBase>> ShownWindows();

  // Interface cameras

  static std::vector<std::string> GetCameraNames();
  static Ref<Camera> GetCamera(const std::string& key = {});
  static void ChangeUICamera(UIWindowBase& ui, const std::string& key);
  static void ResetUICamera(UIWindowBase& ui);

 private:
  using Windows = std::vector<Ref<UIWindowBase>>;
  using Table = std::map<std::string, Windows>;

  static void AddUI(UIWindowBase& ui);
  static void RemoveUI(Ref<UIWindowBase> ui);
  static void AddHideUI(UIWindowBase& ui);
  static void RemoveHideUI(Ref<UIWindowBase> ui);
  // A copy, so that the table may change while it is walked.
  static Windows WindowsOf(const Table& table);
  static void FinishClosing(UIWindowBase& ui);
  static void BringBackTop(UIType uiType);

  static inline Ref<GameObject> s_UIManagerGo;
  static inline Ref<fp::UILayerManager> s_UILayerManager;
  static inline Ref<fp::UIAnimManager> s_UIAnimManager;
  static inline Ref<fp::UIStackManager> s_UIStackManager;
  static inline Ref<fp::EventSystem> s_EventSystem;
  static inline Table s_UIs, s_hideUIs;
};

}  // namespace fp
