/*
 * Shows the banner in the player's language for a second, then slides it off the screen and tells
 * the level to go on. OnOpen starts CloseUI, whose close with animation leads to ExitAnim.
 */
#include "level/windows/ready_go_ui_window.h"

#include "board/game_manager.h"
#include "engine/system/device.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"

namespace fp {

void ReadyGoUIWindow::OnOpen() {
  ReadyGo1->SetActive(GameEntry::IsEnglish());
  ReadyGo2->SetActive(!GameEntry::IsEnglish());
  Show();  // a routine starts only on an object that is switched on
  StartRoutine(CloseUI());
}

Routine ReadyGoUIWindow::CloseUI() {
  co_await Seconds(1);
  UIManager::CloseUIWindow(*this, /*isPlayAnim=*/true);
}

Routine ReadyGoUIWindow::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                  Arguments objs) {
  // Held from the start of the slide, so the level told at the end is the one the banner was shown
  // for.
  const Ref<GameScene> level = GameScene::Instance;
  tween::AnchorMove(gameObject(), {0, -Screen::height}, 0.3f).OnComplete([=, this] {
    l_animComplete(*this, l_callBack, objs);
    if (level && !GameManager::Instance->isExitGame) level->ReadyGoEnd();
  });
  co_await EndOfFrame();
}

}  // namespace fp
