// The base of every window of UIManager: its layer, its status, the hooks that the manager calls,
// and the slides with which it comes and goes.
#pragma once

#include "engine/animation/tween.h"
#include "framework/ui/ui_base.h"

namespace fp {

class UIWindowBase;

enum class UIType { GameUI, Fixed, Normal, TopBar, PopUp };

// Of the canvas that holds the layers.
inline constexpr int kWindowSortingOrder = 200;

using UICallBack = Delegate<UIWindowBase&, const Arguments&>;
using UIAnimCallBack = Delegate<UIWindowBase&, const UICallBack&, const Arguments&>;

class UIWindowBase : public UIBase {
 public:
  enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide };

  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnHide() {}
  virtual void OnShow() {}
  virtual void OnRefresh() {}

  // Each must call `l_animComplete(*this, l_callBack, objs)` exactly once, when it is over. Unless
  // overridden, the content drops in from above and leaves below.
  virtual Routine EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs);
  virtual Routine PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs);
  virtual Routine ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs);
  virtual void OnCompleteEnterAnim() {}
  virtual void OnCompletePauserAnim() {}
  virtual void OnCompleteExitAnim() {}

  virtual void Show() { gameObject().SetActive(true); }
  virtual void Hide() { gameObject().SetActive(false); }

  void Refresh(const Arguments& args = {});
  // Refreshes the window on that event until it closes.
  void AddEventListener(EnumKey l_Event);
  using UIBase::AddEventListener;
  void RemoveAllListener() override;
  // While the window slides away its registrations are already gone, so its buttons must not look
  // as if they could still be tapped. Release gives back only what Hold took.
  void HoldButtons();
  void ReleaseButtons();

  // Slide a listed child between its recorded place and far beyond one side of it.
  void MoveInByUp(const std::string& name, float _time) { MoveIn(name, {0, 1}, _time); }
  void MoveInByDown(const std::string& name, float _time) { MoveIn(name, {0, -1}, _time); }
  void MoveInByLeft(const std::string& name, float _time) { MoveIn(name, {-1, 0}, _time); }
  void MoveInByRigth(const std::string& name, float _time) { MoveIn(name, {1, 0}, _time); }
  void MoveOutByUp(const std::string& name, float _time) { MoveOut(name, {0, 1}, _time); }
  void MoveOutByDown(const std::string& name, float _time) { MoveOut(name, {0, -1}, _time); }
  void MoveOutByLeft(const std::string& name, float _time) { MoveOut(name, {-1, 0}, _time); }
  void MoveOutByRigth(const std::string& name, float _time) { MoveOut(name, {1, 0}, _time); }

  std::string cameraKey;  // empty for the first interface camera
  UIType m_UIType = UIType::Normal;
  WindowStatus windowStatus = WindowStatus::Create;
  // Where the animation begun last leads. One that it has overtaken no longer sets the status.
  WindowStatus comingStatus = WindowStatus::Create;
  Ref<GameObject> m_bgMask;
  Ref<GameObject> m_uiRoot;

 protected:
  // Moves the content root.
  void Slide(Vec2 to, float seconds, std::function<void()> done);

 private:
  void MoveIn(const std::string& name, Vec2 side, float seconds);
  void MoveOut(const std::string& name, Vec2 side, float seconds);

  std::vector<EnumKey> m_EventNames;
  std::vector<Ref<Button>> heldButtons_;
  Tween slide_;
};

// A window that comes and goes without movement.
class InstantWindow : public UIWindowBase {
 public:
  Routine EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;
  Routine PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;
  Routine ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;

 private:
  Routine CompleteAtOnce(UIAnimCallBack animComplete, UICallBack callBack, Arguments objs);
};

}  // namespace fp
