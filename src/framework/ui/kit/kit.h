// The shared look, for views. Places are in canvas units from the parent's middle, y up.
//
//   void BuildPause(PauseUIWindow& window) {
//     kit::Dialog dialog(window, UIType::Normal, {560, 640});
//     window.PauseText = dialog.Title("PauseText");
//     dialog.Close();
//     window.QuitText = kit::Button(dialog, "QuitButton", kit::Pink, {0, -180}).Label("QuitText");
//   }
//
// Whatever the kit makes while a window's template is built can be looked up by name on that
// window; of several things with one name, the first.
#pragma once

#include "framework/ui/kit/controls.h"
#include "framework/ui/kit/dialog.h"
#include "framework/ui/kit/motion.h"
#include "framework/ui/kit/pieces.h"
#include "framework/ui/kit/style.h"
