// Samples that exercise the window manager and the reward window. No screen of the game uses them.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

// On starting, grants ten each of the first six rewards.
class TestUI : public Component {
  void Start() override;
};

// Each animation runs the base window's beside itself and ends after the frame.
class SampleWindow : public UIWindowBase {
 public:
  Routine EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;
  Routine PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;
  Routine ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;
};

// Its button opens test2Window over it.
class test1Window : public SampleWindow {
 public:
  void OnOpen() override;
};

// Its button closes it.
class test2Window : public SampleWindow {
 public:
  void OnOpen() override;
};

}  // namespace fp
