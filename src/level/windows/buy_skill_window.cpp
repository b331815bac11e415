/*
 * Sells a prop in packs of three sizes. Offer stores the chosen prop and opens the window, which
 * makes one BuySkillItem for each entry of kPacks. A pack's button takes the gold, owes the props
 * and closes the window.
 */
#include "level/windows/buy_skill_window.h"

#include "framework/core/audio/audio_play_manager.h"
#include "framework/data/shop_tables.h"
#include "framework/ui/owed_rewards.h"
#include "level/level_texts.h"
#include "level/windows/copies.h"
#include "level/windows/spend_gold.h"

namespace fp {
namespace {

constexpr struct {
  int size;
  SkillPriceType price;
} kPacks[] = {{1, SkillPriceType::numb1}, {3, SkillPriceType::numb3}, {9, SkillPriceType::numb9}};

int Item() { return UserData::Instance().buySkillType; }

}  // namespace

void BuySkillItem::InitBuySkill(int index) {
  // `index` is a place in kPacks and is not checked; index 1 is the pack of 3, priced from the
  // numb3 column of the prop's row.
  const auto [size, price] = kPacks[index];
  SkillIcon->sprite = Icon.at(Item());
  SetSkillNum(size, DataSkillPrice::Instance().GetInt("A" + std::to_string(Item()), price));
}

void BuySkillItem::SetSkillNum(int size, int price) {
  GoldNum->text = std::to_string(price);
  SkillCount->text = "x" + std::to_string(size);
  // Holds the size of the pack, not its place in the list; ClickPay uses it as the number of props
  // to give.
  _index = size;
}

void BuySkillItem::ClickPay() {
  // The template's buttons still work while the window slides away.
  BuySkillWindow& window = gameObject().GetInParents<BuySkillWindow>();
  if (!UIManager::GetIsExits(window)) return;
  AudioPlayManager::PlaySFX2D("button");
  const int price = std::stoi(GoldNum->text);
  // Only checks the purse; the gold itself is taken further down.
  if (!HasGold(price)) return;
  // The gold goes in the write that owes the props, which the window then lands.
  UIManager::Reward(OwedRewards::Owe({RewardType(RewardType::kFirstProp + Item(), _index)},
                                     [price] { UserData::Instance().DelUserGold(price); }));
  UIManager::CloseUIWindow(window);
}

void BuySkillWindow::Offer(int item) {
  // Must come before the window opens, because OnOpen reads the prop through Item().
  UserData::Instance().buySkillType = item;
  UIManager::OpenUIWindow<BuySkillWindow>();
}

void BuySkillWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", &BuySkillWindow::CloseButton);
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ReceviceGoldChange(); });
  InitLanguage();
}

void BuySkillWindow::InitUI() {
  CenterBG->sprite = CenterImage.at(Item());
  ShowGold(GoldNum);
  // The copies have to exist before the loop fills them in.
  FillWithCopies(BuySkillList, BuySkillItem, std::size(kPacks));
  for (int index = 0; index < std::ssize(kPacks); ++index) {
    // Qualified because the window's member BuySkillItem hides the class of that name.
    BuySkillList[index]->Get<fp::BuySkillItem>()->InitBuySkill(index);
  }
}

void BuySkillWindow::InitLanguage() {
  Title->text = WindowText("BuySkillTitle");
  // Props count from 0 but these texts from 1, so prop 0 reads BuySkillRemark1.
  CenterText->text = WindowText("BuySkillRemark" + std::to_string(Item() + 1));
}

void BuySkillWindow::ReceviceGoldChange() { ShowGold(GoldNum); }

void BuySkillWindow::CloseButton() { UIManager::CloseUIWindow(*this); }

}  // namespace fp
