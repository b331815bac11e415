/*
 * Fills a lesson's popup for the current level as it opens, with a picture, a text and two fixed
 * captions, and lets either button close it. On closing, GameGuid is told first and the base
 * class's exit animation runs after that.
 */
#include "level/tutorial/guid_ui_window.h"

#include "board/level_manager.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "level/tutorial/game_guid.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {
namespace {

constexpr int kFirstLevel = 1;  // the only popup that may have a cashless picture

// Empty when the level has none.
Sprite PictureOf(int level) {
  const std::string path = "gamescene/guid/guidimg/guide_bubble_level" + std::to_string(level);
  const bool asksForCashless = TambrelAppEnvironment::isFake && level == kFirstLevel;
  // An empty sprite counts as false, so a missing "_fake" picture falls back to the plain one
  // below.
  const Sprite cashless = asksForCashless ? Sprite::Find(path + "_fake") : Sprite();
  return cashless ? cashless : Sprite::Find(path);
}

}  // namespace

void GuidUIWindow::OnOpen() {
  for (const char* button : {"CloseButton", "NextButton"}) {
    AddOnClickListener(button, [this] { UIManager::CloseUIWindow(*this); });
  }
  const int level = LevelManager::Instance().iNowLevel;
  guidImg->sprite = PictureOf(level);
  guidText->text = LessonTexts::Of(level).text1;
  Titletext->text = WindowText("GuideMaxTitle");
  NextText->text = WindowText("GuideMaxNext");
}

Routine GuidUIWindow::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  // Told before the animation starts, and skipped if no GameGuid exists.
  if (GameGuid::Instance) GameGuid::Instance->CloseWindow();
  co_await UIWindowBase::ExitAnim(l_animComplete, l_callBack, objs);
  co_await EndOfFrame();
}

}  // namespace fp
