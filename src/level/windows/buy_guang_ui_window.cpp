/*
 * Shows the bucket chosen by BuyMagicType with its price, and fills it once the gold is spent.
 */
#include "level/windows/buy_guang_ui_window.h"

#include <algorithm>

#include "framework/data/shop_tables.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/windows/spend_gold.h"

namespace fp {
namespace {

// The price rows of the buckets follow those of the six props.
constexpr int kRowsBeforeBuckets = 5;

// The first, when no bucket has been touched yet.
int Bucket() { return std::max(UserData::Instance().BuyMagicType, 1); }

}  // namespace

void BuyGuangUIWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", &BuyGuangUIWindow::CloseButton);
  AddOnClickListener("PayButton", &BuyGuangUIWindow::OnPayBtn);
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ReceviceGoldChange(); });
}

void BuyGuangUIWindow::InitUI() {
  // Buckets count from 1 and the sprites from 0; `at` throws if the list is too short.
  LeftImage->sprite = LeftSprite.at(Bucket() - 1);
  RightImage->sprite = RightSprite.at(Bucket() - 1);
  Miaoshu->text = WindowText("BuyGangRemark" + std::to_string(Bucket()));
  TitleText->text = WindowText("BuyGangTypeRemark" + std::to_string(Bucket()));
  ShowGold(GoldNum);
  // Bucket 1 reads row A6, since 1 + 5 = 6; the props have A0 to A5.
  PayBtnNum->text = DataSkillPrice::Instance().GetContentByKeyAndType(
      "A" + std::to_string(Bucket() + kRowsBeforeBuckets), SkillPriceType::numb1);
}

void BuyGuangUIWindow::ReceviceGoldChange() { ShowGold(GoldNum); }

void BuyGuangUIWindow::CloseButton() { UIManager::CloseUIWindow(*this); }

void BuyGuangUIWindow::OnPayBtn() {
  // Charges the price on the label, so the player pays what is shown. The scene is checked before
  // any gold goes.
  if (!GameScene::Instance || !SpendGold(std::stoi(PayBtnNum->text))) return;
  GameScene::Instance->Buckets()[Bucket() - 1]->FullFZ();
  UIManager::CloseUIWindow(*this);
}

}  // namespace fp
