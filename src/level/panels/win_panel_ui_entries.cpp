// The win panel's chest and piggy bank.
#include "engine/animation/skeleton.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/timer.h"
#include "framework/player/chest_progress.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/panels/win_panel_ui.h"

namespace fp {
namespace {

constexpr int kGoldPerNewStar = 200;
// The gems' clips are numbered left, right, middle.
constexpr const char* kClipOfStar[] = {"1", "3", "2"};

}  // namespace

// A chest that is ready shows open and needs no slider. Otherwise 7 of 10 reads "7/10" and fills
// 0.7 of the bar; the 1.f keeps the division from being whole-numbered.
void WinPanelUI::InitBaoXiang() {
  const ChestProgress chest = ChestProgress::Load();
  OpenText->text = WindowText("ChestOpen");
  BoxOpenObj->SetActive(chest.IsReady());
  BoxCloseObj->SetActive(!chest.IsReady());
  if (chest.IsReady()) return;
  SliderText->text = std::to_string(chest.count) + "/" + std::to_string(chest.Goal());
  SliderImage->fillAmount = 1.f * chest.count / chest.Goal();
}

void WinPanelUI::OpenBaoxiang() {
  AudioPlayManager::PlaySFX2D("button");
  UIManager::OpenUIWindow("ChestUIWindow");
}

void WinPanelUI::ShowAdChest(float time) {
  Timer::DelayCallBack(*this, time, [] { UIManager::OpenUIWindow("AdChestWindow"); });
}

void WinPanelUI::PlayJinzuSkeleton() {
  JinzuSkeleton->SetActive(true);
  Skeleton& piggy = JinzuSkeleton->Get<Skeleton>();
  piggy.SetTimeScale(1.4f);
  piggy.OnEvent([this](const std::string& event) {
    if (event == "end") StateEnd();
  });
  // Once only, for the opening animation: from there each gem's clip leads to the next through its
  // "end" event.
  piggy.OnComplete(
      [this](const std::string&) {
        GameScene::Instance->gameStar > 0 ? PlayNextJinzu() : JinZuEnd(/*playFX=*/true);
      },
      /*once=*/true);
}

// With BeforeStar 1 and gameStar 3 the first gem is star 2. If this win has no more stars than
// before, index is left alone and star 1 goes first. Past star 3 nothing is played.
void WinPanelUI::PlayNextJinzu() {
  if (index < 1 || index > 3) return;
  // Skips the stars that an earlier win has paid in, if this one has more.
  const GameScene& level = GameScene::Instance;
  if (level.gameStar > level.BeforeStar) index = std::max(index, level.BeforeStar + 1);

  const bool hasRoom = UserData::Instance().GetJinZhuGold() < UserData::kMaxJinZhuGold;
  const std::string clip = hasRoom ? "fx_jiesuan_zuanshi_ruguan0" : "fx_feizhu_zuanshi_hit0";
  JinzuSkeleton->Get<Skeleton>()->Play(clip + kClipOfStar[index - 1]);
}

// Only stars above BeforeStar add gold: with 1 before and 3 now, stars 2 and 3 add 200 each.
// JinZuEnd comes after PlayNextJinzu, so its closing clip is the one asked for last.
void WinPanelUI::StateEnd() {
  const GameScene& level = GameScene::Instance;
  const int deposited = index++;
  PlayNextJinzu();
  if (deposited > level.BeforeStar) UserData::Instance().AddJinZhuGold(kGoldPerNewStar);
  if (deposited == level.gameStar) JinZuEnd(/*playFX=*/true);
}

}  // namespace fp
