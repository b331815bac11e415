/*
 * Lets the player pick a day in the withdraw window. Init marks today's tab, and a tap moves the
 * mark and asks the window for that day's tasks. The tabs share the stored index of the last
 * marked one, by which a tap finds the tab to shrink.
 */
#include "platform/pages/withdraw/day_element.h"

#include "engine/ui/button.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/toast.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/pages/withdraw/with_draw_ui_window.h"

namespace fp {
namespace {

using Key = TAMBRELPLAYERPRFEFTYPE;

constexpr float kSelectedScale = 1.5f;

}  // namespace

void DayElement::Init(int today) {
  currentday = today;
  gameObject().SetScale(1);
  if (SelfTag == currentday) Select();
  Signal<>& onClick = Get<Button>()->onClick;
  // Without this a second Init would make each tap run twice.
  onClick.Clear();
  onClick.Add([this] { FreshTasks(); });
}

void DayElement::Select() {
  gameObject().SetScale(kSelectedScale);
  PlayerPrefsManager::SetData(Key::LASTONCLICKDAYELEMNTINDEX, SelfTag);
}

void DayElement::FreshTasks() {
  WithDrawUIWindow& window = WithDrawUIWindow::Instance;
  if (IsLocked()) {
    window.Toast->Get<Toast>()->ShowMessage(GameEntry::IsEnglish() ? "It's locked." : "还未解锁哦");
    return;
  }
  const int last = PlayerPrefsManager::GetData(Key::LASTONCLICKDAYELEMNTINDEX);
  // Must come before Select, which overwrites the stored index.
  window.m_DayElementList.at(last)->gameObject().SetScale(1);
  Select();
  // Timing::GetCurrentDayIndex prefers this choice to the day that the clock gives.
  PlayerPrefsManager::SetData(Key::SELECTDAYINDEX, SelfTag);
  window.GetTaskProgress(SelfTag);
}

}  // namespace fp
