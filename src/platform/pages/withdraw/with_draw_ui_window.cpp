#include "platform/pages/withdraw/with_draw_ui_window.h"

#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/parse_tool.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/pages/withdraw/day_element.h"
#include "platform/pages/withdraw/task_element.h"
#include "platform/pages/withdraw/timing.h"
#include "platform/pages/withdraw/ui_window_manager.h"
#include "platform/pages/withdraw/withdraw_captions.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp {
namespace {

using Key = TAMBRELPLAYERPRFEFTYPE;
using TAMBREL::WithDrawType;

// The strip of tabs has room for all but the last day.
constexpr Vec2 kStripAtStart{0, -42.29f}, kStripAtEnd{-223.8909f, -42.29f};

// Shows the first `count` rows, made beside `pattern` if need be, and hides the others.
template <class Row>
void ShowRows(std::vector<Ref<Row>>& rows, const GameObject& pattern, int count) {
  while (std::ssize(rows) < count) {
    GameObject& row = Clone(pattern, pattern.Parent());
    UIWindowManager::RePlaceName(row);
    rows.push_back(row.Get<Row>());
  }
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i]->gameObject().SetActive(i < count);
    rows[i]->SelfTag = i;
  }
}

}  // namespace

void WithDrawUIWindow::Awake() {
  Instance = this;
  if (GameEntry::IsEnglish()) SetOverseasCaptions();
}

void WithDrawUIWindow::SetOverseasCaptions() {
  const bool india = TambrelAppEnvironment::country == "in";
  const std::string symbol = TambrelAppCurrency::GetSymbol();
  TitleTxt1->text = WithDrawEN::NewcomerBenefits;
  TitleTxt2->text = india ? WithDrawIN::fiveCash : ReplaceAll(WithDrawEN::fiveCash, "{0}", symbol);
  TitleTxt3->text =
      india ? WithDrawIN::withdrawTip : ReplaceAll(WithDrawEN::withdrawTip, "{0}", symbol);
  TitleTxt4->text = WithDrawEN::withdrawProgress;
  WithDrawText->text = WithDrawEN::getCash;
  tip1->text = WithDrawEN::Attention;
  tip2->text = WithDrawEN::tip1;
  tip3->text = WithDrawEN::tip2;
  zf_Icon->sprite = Util::GetResourcesSprite(india ? "Icon/paytm" : "Icon/paypal");
  hongbao_image->sprite =
      Util::GetResourcesSprite(india ? "Common/hongbaoimg_in" : "Common/hongbaoimg_us");
}

void WithDrawUIWindow::OnEnable() {
  WithDrawButton->onClick.Clear();
  WithDrawButton->onClick.Add([this] { WithDrawCash(); });
  CloseButton->onClick.Clear();
  CloseButton->onClick.Add([this] { Close(); });
  InitUI();
}

void WithDrawUIWindow::OnDisable() { PlayerPrefsManager::DeleteKey(Key::SELECTDAYINDEX); }

void WithDrawUIWindow::Close() {
  UIWindowManager::Instacnce->CloseUIWindow(UIWindowManager::WithDrawUIWindowPath);
}

void WithDrawUIWindow::InitUI() {
  currentday = TAMBREL::Timing::Instance->GetCurrentDayIndex();
  Log::Info("当前是第{}天", currentday);
  ShowRows(m_DayElementList, DayElement, withdraw::kDays);
  for (fp::DayElement& tab : m_DayElementList) {
    tab.Text->text = withdraw::Cell(tab.SelfTag, WithDrawType::Day);
    tab.Init(currentday);
  }
  HScrollRectView->content->SetAnchoredPosition(currentday == withdraw::kDays - 1 ? kStripAtEnd
                                                                                  : kStripAtStart);
  AddSchedule("");
  GetTaskProgress(currentday);
}

void WithDrawUIWindow::AddSchedule(const std::string& text) {
  if (!text.empty()) {
    PlayerPrefsManager::SetData(Key::WITHDRAWPROGRESS,
                                withdraw::TotalProgress() + withdraw::NumberIn(text));
  }
  const float progress = withdraw::TotalProgress();
  ProgressRateTxt->text = fmt::format("{}/ {}", progress, withdraw::kGoal);
  SliderBar->fillAmount = progress / withdraw::kGoal;
  readyFace->SetActive(progress >= withdraw::kGoal);
}

void WithDrawUIWindow::GetTaskProgress(int day) {
  fleshWithDrawStatus();
  const int count = ParseTool::String2Int(withdraw::Cell(day, WithDrawType::TaskCount));
  ShowRows(m_TaskElementList, TaskElement, count);
  for (int task = 0; task < count; ++task) m_TaskElementList[task]->Init(day, count);
}

void WithDrawUIWindow::fleshWithDrawStatus() {
  for (fp::DayElement& tab : m_DayElementList) {
    tab.Point->SetActive(!tab.IsLocked() && withdraw::HasClaimableTask(tab.SelfTag));
  }
}

int WithDrawUIWindow::checkCLickDayTaskResult(int day, int j, int count) {
  return withdraw::CumulativeProgress(day, j, count);
}

void WithDrawUIWindow::WithDrawCash() {
  if (withdraw::TotalProgress() < withdraw::kGoal) return;
  TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::BONUS_CASH);
  PlayerPrefsManager::SetData(Key::ISBOOLWITHDRAWCASH);
}

}  // namespace fp
