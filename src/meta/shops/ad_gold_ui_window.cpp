/*
 * Pays 600 gold for a watched video and closes the window. WatchVideo registers its request with
 * AndroidManager before the video starts, and its callback checks that request before paying. A
 * report through OnVideoWatched goes to AdVideoCallback directly.
 */
#include "meta/shops/ad_gold_ui_window.h"

#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/window_tools.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

// The host may report the same video to the older adapter.
constexpr char kVideoZone[] = "GetGoldVideo";

}  // namespace

void AdGoldUIWindow::OnOpen() {
  if (!Instance) Instance = this;
  AddOnClickListener("WatchVideo", &AdGoldUIWindow::WatchVideo);
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
  TitleText->text = WindowText("Shoptitle");
  WatchText->text = WindowText("Turntablebutton");
}

void AdGoldUIWindow::WatchVideo() {
  AudioPlayManager::PlaySFX2D("button");
  AndroidManager::Instance().AskedForVideo(kVideoZone);
  WatchVideoFor(*this, "get_gold_window", [this] {
    // The request is taken before the window is looked up, so it is used up even when the window
    // has gone; nothing is paid then.
    if (AndroidManager::Instance().TakeAskedVideo(kVideoZone) && UIManager::GetIsExits(*this)) {
      AdVideoCallback();
    }
  });
}

void AdGoldUIWindow::AdVideoCallback() {
  UserData::Instance().AddUserGold(kGold);
  UIManager::CloseUIWindow(*this);
}

}  // namespace fp
