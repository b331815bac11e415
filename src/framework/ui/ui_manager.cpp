// The steps in the life of a window.
#include "framework/ui/ui_manager.h"

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/ui/reward_queue.h"
#include "framework/ui/ui_anim_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_stack_manager.h"
#include "framework/ui/ui_system_event.h"

namespace fp {
namespace {

using Status = UIWindowBase::WindowStatus;

// A failure inside a window never stops the manager.
template <class Hooks>
void RunHooks(UIWindowBase& ui, UIEvent event, const std::string& failurePrefix, Hooks hooks) {
  // The event goes out before the hooks in one guarded block, so an exception leaving Dispatch
  // also skips the hooks. Whatever must happen regardless belongs after the RunHooks call.
  Guarded(
      [&] {
        UISystemEvent::Dispatch(ui, event);
        hooks();
      },
      failurePrefix);
}

RewardQueue& Rewards() { return UIManager::UIManagerGo().GetOrAdd<RewardQueue>(); }

}  // namespace

std::string UIManager::TemplatePath(const std::string& UIName) {
  return "UI/" + UIName + "/" + UIName;
}

// The new window is entered among the hidden ones even if OnInit failed, and OpenUIWindow takes it
// from there, so new and reused windows follow the same path.
UIWindowBase& UIManager::CreateUIWindow(const std::string& UIName) {
  GameObject& object = GameObjectManager::CreateGameObject(TemplatePath(UIName), UIManagerGo());
  UIWindowBase& ui = object.Get<UIWindowBase>();
  RunHooks(ui, UIEvent::OnInit, "OnInit Exception: ", [&] {
    ui.windowStatus = Status::Create;
    ui.Init(GetUIID(UIName));
  });
  AddHideUI(ui);
  UILayerManager().SetLayer(ui);
  // SetLayer can reset the position, so this has to come after it. The window waits one screen
  // height away until it is opened.
  object.SetLocalPosition({0, Screen::height});
  return ui;
}

Ref<UIWindowBase> UIManager::OpenUIWindow(const std::string& UIName, UICallBack callback,
                                          Arguments objs) {
  // Asking for the window that is already on top of the Normal stack gives an empty reference, and
  // the callback is not run.
  const Ref<UIWindowBase> topNormal = UIStackManager().GetLastUI(UIType::Normal);
  if (topNormal && topNormal->gameObject().name == UIName) return {};

  const Ref<UIWindowBase> hidden = GetHideUI(UIName);
  UIWindowBase& ui = hidden ? *hidden : CreateUIWindow(UIName);
  RemoveHideUI(ui);
  AddUI(ui);
  // Asked before OnUIOpen, since afterwards the top would be the new window itself.
  if (const Ref<UIWindowBase> covered = UIStackManager().GetLastUI(ui.m_UIType)) {
    UIAnimManager().StartPauseAnim(covered);
  }
  UIStackManager().OnUIOpen(ui);
  UILayerManager().SetLayer(ui);

  // OpenAnim lasts until the end of the enter animation, which sets Open if comingStatus still
  // says so.
  ui.windowStatus = Status::OpenAnim;
  RunHooks(ui, UIEvent::OnOpen, UIName + " OnOpen Exception: ", [&] { ui.OnOpen(); });
  UIAnimManager().StartEnterAnim(ui, std::move(callback), std::move(objs));
  return ui;
}

void UIManager::OpenUIAsync(const std::string& UIName, UICallBack callback, Arguments objs) {
  // The loader reports through a callback, so the name, callback and arguments are captured by
  // value and can outlive this call. Reports without isDone are passed over.
  ResourceManager::LoadAsync(UIName, [=](const LoadState& state, const auto&) {
    if (state.isDone) OpenUIWindow(UIName, callback, objs);
  });
}

void UIManager::CloseUIWindow(Ref<UIWindowBase> UI, bool isPlayAnim, UICallBack callback,
                              Arguments objs) {
  // The window leaves the open list and loses its listeners at once, but with an animation it
  // stays on its stack until FinishClosing, so a window opened meanwhile can still find it there
  // and pause it.
  RemoveUI(UI);
  UI->RemoveAllListener();
  if (!isPlayAnim) {
    FinishClosing(UI);
    return;
  }
  UI->windowStatus = Status::CloseAnim;
  UI->HoldButtons();
  const auto finish = [callback](UIWindowBase& ui, const Arguments& objs) {
    // Were a failing callback to skip the rest, the window would block its layer for good.
    Guarded([&] { callback(ui, objs); });
    // FinishClosing takes the window off its stack, so BringBackTop must come second to find the
    // one beneath.
    FinishClosing(ui);
    BringBackTop(ui.m_UIType);
  };
  UIAnimManager().StartExitAnim(UI, finish, std::move(objs));
}

void UIManager::CloseUIWindow(const std::string& UIname, bool isPlayAnim, UICallBack callback,
                              Arguments objs) {
  if (const Ref<UIWindowBase> ui = GetUI(UIname)) {
    CloseUIWindow(ui, isPlayAnim, std::move(callback), std::move(objs));
  } else {
    Log::Error("CloseUIWindow Error UI ->{}<-  not Exist!", UIname);
  }
}

void UIManager::FinishClosing(UIWindowBase& ui) {
  ui.windowStatus = ui.comingStatus = Status::Close;
  ui.ReleaseButtons();
  RunHooks(ui, UIEvent::OnClose, ui.UIName() + " OnClose Exception: ", [&] { ui.OnClose(); });
  UIStackManager().OnUIClose(ui);
  AddHideUI(ui);
}

void UIManager::BringBackTop(UIType uiType) {
  const Ref<UIWindowBase> top = UIStackManager().GetLastUI(uiType);
  // Also one that is still on its way to the pause, which nothing would end otherwise.
  if (top && top->comingStatus == Status::Pause) UIAnimManager().StartEnterAnim(top);
}

void UIManager::CloseAllUI(bool isPlayerAnim) {
  if (s_UIManagerGo) Rewards().CreditAll();
  for (const Ref<UIWindowBase>& ui : WindowsOf(s_UIs)) {
    // One window's closing may already have closed another.
    if (ui && GetIsExits(ui)) CloseUIWindow(ui, isPlayerAnim);
  }
}

void UIManager::CloseLastUI(UIType uiType) { UIStackManager().CloseLastUIWindow(uiType); }

void UIManager::Reward(std::vector<RewardType> reawrd) { Rewards().Add(std::move(reawrd)); }

void UIManager::ShowUI(UIWindowBase& ui) {
  ui.windowStatus = ui.comingStatus = Status::Open;
  RunHooks(ui, UIEvent::OnShow, ui.UIName() + " OnShow Exception: ", [&] {
    ui.Show();
    ui.OnShow();
  });
}

void UIManager::HideUI(UIWindowBase& ui) {
  // Setting comingStatus as well keeps a running animation from undoing this: an enter animation
  // that ends later looks for Open, finds Hide and leaves windowStatus alone. ShowUI relies on the
  // same rule.
  ui.windowStatus = ui.comingStatus = Status::Hide;
  RunHooks(ui, UIEvent::OnHide, ui.UIName() + " OnHide Exception: ", [&] {
    ui.Hide();
    ui.OnHide();
  });
}

void UIManager::ShowOtherUI(const std::string& UIName) {
  for (UIWindowBase& ui : WindowsOf(s_UIs)) {
    if (ui.gameObject().name != UIName) ShowUI(ui);
  }
}

// Several open windows may share the name; all of them are left as they are.
void UIManager::HideOtherUI(const std::string& UIName) {
  for (UIWindowBase& ui : WindowsOf(s_UIs)) {
    if (ui.gameObject().name != UIName) HideUI(ui);
  }
}

// The window may be in the hidden or the open list, so each removal has its own check. The object
// is destroyed after the guarded hooks, so a failing OnUIDestroy does not keep it alive.
void UIManager::DestroyUI(UIWindowBase& ui) {
  Log::Info("UIManager DestroyUI {}", ui.gameObject().name);
  if (GetIsExitsHide(ui)) RemoveHideUI(ui);
  if (GetIsExits(ui)) RemoveUI(ui);
  UIStackManager().OnUIClose(ui);
  RunHooks(ui, UIEvent::OnDestroy, "OnDestroy :", [&] { ui.DestroyUI(); });
  Destroy(ui.gameObject());
}

void UIManager::DestroyAllUI() {
  DestroyAllActiveUI();
  DestroyAllHideUI();
}

void UIManager::DestroyAllActiveUI() {
  for (UIWindowBase& ui : WindowsOf(s_UIs)) DestroyUI(ui);
}

void UIManager::DestroyAllHideUI() {
  for (UIWindowBase& ui : WindowsOf(s_hideUIs)) DestroyUI(ui);
}

}  // namespace fp
