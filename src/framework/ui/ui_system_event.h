// Tells whoever listens of each step in the life of a window.
#pragma once

#include <map>
#include <string>

#include "framework/core/named_enum.h"
#include "framework/ui/ui_window_base.h"

namespace fp {

FP_NAMED_ENUM(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh,
              OnStartEnterAnim, OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim,
              OnStartPauseAnim, OnCompletePauseAnim, OnStartRestoreAnim, OnCompleteRestoreAnim);

class UISystemEvent {
 public:
  // For every window.
  static void RegisterAllUIEvent(UIEvent l_UIEvent, UICallBack l_CallBack);
  static void RemoveAllUIEvent(UIEvent l_UIEvent, const UICallBack& l_CallBack);
  // For the windows of one name.
  static void RegisterEvent(const std::string& l_UIName, UIEvent l_UIEvent, UICallBack l_CallBack);

  static void Dispatch(Ref<UIWindowBase> l_UI, UIEvent l_UIEvent, const Arguments& l_objs = {});

 private:
  using Listeners = std::map<UIEvent, CallChain<UICallBack>>;

  static inline Listeners s_allUIEvents;
  static inline std::map<std::string, Listeners> s_singleUIEvents;
};

}  // namespace fp
