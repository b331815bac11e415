// The popup of a lesson: a picture of its subject and a few words about it.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class GuidUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  Routine ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;

  Ref<Text> guidText;
  Ref<Image> guidImg;
  Ref<Text> NextText, Titletext;
};

}  // namespace fp
