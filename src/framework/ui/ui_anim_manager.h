// Runs the windows' animations on the manager's object, so that they outlast a window being
// switched off, and does the bookkeeping when each is over.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class UIAnimManager : public Component {
 public:
  void StartEnterAnim(UIWindowBase& ui, UICallBack callback = {}, Arguments objs = {});
  void StartPauseAnim(UIWindowBase& ui, UICallBack callback = {}, Arguments objs = {});
  void StartExitAnim(UIWindowBase& ui, UICallBack callback = {}, Arguments objs = {});

  static void EndEnterAnim(UIWindowBase& ui, const UICallBack& callback, const Arguments& objs);
  static void EndPauserAnim(UIWindowBase& ui, const UICallBack& callback, const Arguments& objs);
  static void EndExitAnim(UIWindowBase& ui, const UICallBack& callback, const Arguments& objs);
};

}  // namespace fp
