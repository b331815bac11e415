// The map's side buttons: what they show and what they open.
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/chest_progress.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "meta/dialogs/sign_in_record.h"
#include "meta/map/level_scene.h"
#include "meta/wheel/wheel_rules.h"
#include "platform/host/tambrel_bridge.h"

namespace fp {
namespace {

// Savings below this amount put the piggy bank's red dot out when the gold changes.
constexpr int kPiggyDotGold = 4500;

void Click(const std::string& window) {
  AudioPlayManager::PlaySFX2D("button");
  UIManager::OpenUIWindow(window);
}

}  // namespace

void LevelScene::InitLanguage() {
  SignText->text = GameEntry::GetString("Sign");
  LotterText->text = GameEntry::GetString("Lotter");
  SettingText->text = GameEntry::GetString("Setting");
}

// Swaps the resting wheel and the ready wheel by the time left. The second branch runs only while
// the resting picture is still active, so the spin animation is started once at the change and not
// again on each later call.
void LevelScene::SetLotterTime() {
  if (const int64_t left = wheel::CooldownLeft(wheel::LastSpinTime()); left > 0) {
    LotterImage->SetActive(true);
    LotterBtnObj->SetActive(false);
    if (LotterTime->gameObject().IsActive()) LotterTime->text = wheel::CooldownText(left);
  } else if (LotterImage->IsActiveSelf()) {
    LotterImage->SetActive(false);
    LotterBtnObj->SetActive(true);
    LotterBtnObj->Get<Skeleton>()->Play("zhuandong", /*loop=*/true);
  }
}

// The dot's own active flag serves as the remembered state. When it already agrees with today's
// claim the method returns early, so the button's looping animation is set only on a change.
void LevelScene::UpdateSignReminder() {
  const bool due = !sign_in::IsTodayClaimed();
  if (due == SignHongdian->IsActiveSelf()) return;
  SignHongdian->SetActive(due);
  SignBtnObj->Get<Skeleton>()->Play(due ? "baidong" : "stand", /*loop=*/true);
}

// Shows exactly one of the two chests: the open one from the goal upwards, the closed one below
// it. A count of 5 with a goal of 20 fills the bar to 0.25 and writes "5/20".
void LevelScene::InitBoxSlider() {
  const ChestProgress chest = ChestProgress::Load();
  const int count = chest.count, goal = chest.Goal();
  BoxOpen->SetActive(count >= goal);
  BoxClose->SetActive(count < goal);
  if (count < goal) {
    // The float factor comes first because count / goal in whole numbers would be 0 for any count
    // below the goal.
    BoxClose->Child(2).Child(0).Get<Image>()->fillAmount = 1.f * count / goal;
    BoxClose->Child(3).Get<Text>()->text = fmt::format("{}/{}", count, goal);
  }
  BoxOpen->Child(2).Get<Text>()->text = Util::ReplaceText(GameEntry::GetString("ChestOpen"));
  // This method runs again on each gold change, so the old handler has to go first; otherwise one
  // tap would open the window several times.
  for (const Ref<GameObject>& box : {BoxOpen, BoxClose}) {
    Signal<>& onClick = box->Get<Button>()->onClick;
    onClick.Clear();
    onClick.Add(Owned(*this, [this] { ClickBox(); }));
  }
}

void LevelScene::ReceviceJinzhuGoldChange(const Arguments&) {
  jinzuGold->text = std::to_string(UserData::Instance().GetJinZhuGold());
}

// Refreshes the chest as well as the dot. The dot is only ever put out here; at 4500 or more it
// stays as it was.
void LevelScene::ReceviceGoldChange(const Arguments&) {
  InitBoxSlider();
  if (UserData::Instance().GetJinZhuGold() < kPiggyDotGold) jinzuHongdian->SetActive(false);
}

// The savings are read after the wait, so gold that moves during those 1.5 seconds counts. The
// JinZhuMan record limits this to one showing per full bank, across restarts too;
// jinzuUIWindow::PayBack sets it back to 0 when the bank is broken.
Routine LevelScene::OpenJinzu() {
  co_await Seconds(1.5f);
  if (UserData::Instance().GetJinZhuGold() < UserData::kMaxJinZhuGold) co_return;
  if (RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::JinZhuMan, 0) != 0) co_return;
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::JinZhuMan, 1);
  UIManager::OpenUIWindow("jinzuUIWindow");
}

void LevelScene::ClickSignDay() { Click("SignDayWindow"); }
void LevelScene::ClickSettIng() { Click("SettingUIWindow"); }
void LevelScene::ClickLotter() { Click("LotterUIWindow"); }
void LevelScene::ClickBuyGold() { Click("BuyGoldUIWindow"); }
void LevelScene::ClickJinzu() { Click("jinzuUIWindow"); }
void LevelScene::ClickBox() { Click("ChestUIWindow"); }
// Opens the same window as ClickBox, without the click sound.
void LevelScene::OnClickBox() { UIManager::OpenUIWindow("ChestUIWindow"); }
void LevelScene::CDkey() { UIManager::OpenUIWindow("CDkeyUIWindow"); }
void LevelScene::ClickContinuousWin() { AudioPlayManager::PlaySFX2D("button"); }
void LevelScene::ChangeScene() { GameEntry::ChangeScene(GameEntry::GameScene); }

void LevelScene::ClickRateUs() {
  AudioPlayManager::PlaySFX2D("button");
  TambrelBridge::THIS().OpenAppPage("flinderpop://rate_app");
}

}  // namespace fp
