/*
 * Registers the builders of the platform's pages under the paths by which they are later
 * instantiated, so this has to run before the first page is opened.
 */
#include "platform/pages/views/page_views.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {
namespace {

void BuildWindowStack(UIWindowManager& stack) {
  stack.root = stack.gameObject().AddChild("root");
  // The canvas sits on the child, at order 400, beneath the pages' 450.
  stack.root->Add<ScreenCanvas>(page::kStackOrder);
}

}  // namespace

void RegisterPageViews() {
  Template::Register(UIWindowManager::UIWindowManagerPath, BuildWindowStack);
  RegisterRewardPopupView();
  RegisterBoxViews();
  RegisterRedEnvelopeView();
  RegisterWalletView();
  RegisterDailyView();
  RegisterDrawView();
  RegisterWithdrawViews();
}

}  // namespace fp
