/*
 * Fills the rows of the gold shop from the DataPayGold table and starts a payment when a row's
 * button is pressed. InitData shows the offer and keeps its product id in Paykey, which the click
 * handler later passes to the host, so a row must be filled before it can sell. Both kinds of row
 * share ShowOffer and Buy; a pack goes on to fill its icon slots.
 */
#include "meta/shops/gold_offers.h"

#include <fmt/core.h>

#include "engine/system/device.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/parse_tool.h"
#include "framework/data/shop_tables.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/reward_type.h"
#include "meta/window_tools.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

// Shows what both kinds of row have, and returns the product id.
std::string ShowOffer(PayGoldKey key, Image& picture, Text& gold, Text& price) {
  const DataPayGold& table = DataPayGold::Instance();
  const auto row = table.GetContentByKey(key);
  ShowAtNativeSize(picture,
                   fmt::format("ShopImage/ShopBG_{}", table.GetInt(key, PayGoldType::Icon)));
  gold.text = std::to_string(table.GetInt(key, PayGoldType::iGold));
  price.text = row[GameEntry::IsEnglish() ? PayGoldType::iMoney : PayGoldType::RMB];
  // Any platform other than the iPhone takes the GooglePay id.
  return row[Device::platform == RuntimePlatform::IPhone ? PayGoldType::IOS
                                                         : PayGoldType::GooglePay];
}

void Buy(const std::string& product) {
  AudioPlayManager::PlaySFX2D("button");
  AndroidManager::Instance().Pay(product);
}

void FillSlot(GameObject& slot, const std::string& suffix, int code, const std::string& amount) {
  slot.FindChild("NumText" + suffix)->Get<Text>()->text = amount;
  ShowShopIcon(slot.FindChild("Icon" + suffix)->Get<Image>(), code);
}

}  // namespace

void GoldPackItem::InitData(int row) {
  const auto key = static_cast<PayGoldKey>(row);
  const DataPayGold& table = DataPayGold::Instance();
  Paykey = ShowOffer(key, CenterImage, GoldNum, PayBtnText);
  PackName->text = table.GetContentByKeyAndType(key, PayGoldType::EnglishRemark);
  InitIconImage(table.GetFloat(key, PayGoldType::ilove),
                table.GetContentByKeyAndType(key, PayGoldType::Package));
}

void GoldPackItem::InitIconImage(float ilove, const std::string& Package) {
  if (ilove <= 0) return;
  // Slot 0 is for the hours and its children carry no suffix; 0.5 hours reads "0.5h".
  FillSlot(IconObj[0], "", RewardType::kLives, fmt::format("{}h", ilove));
  const std::vector<std::string> pieces = ParseTool::String2StringArray(Package);
  for (size_t slot = 1; slot < IconObj.size(); ++slot) {
    // Slot 0 is taken, so piece n - 1 goes to slot n. With two pieces, slots 1 and 2 are shown and
    // slots 3 to 5 are hidden, which also clears what an earlier pack left there.
    IconObj[slot]->SetActive(slot <= pieces.size());
    if (slot > pieces.size()) continue;
    // A piece "7_3" gives the code 7 and the amount "3", which stays text.
    const std::vector<std::string> parts = Split(pieces[slot - 1], '_');
    FillSlot(IconObj[slot], std::to_string(slot), ParseTool::String2Int(parts[0]), parts.at(1));
  }
}

void GoldPackItem::OnPayButton() { Buy(Paykey); }

void GoldsItem::InitData(int row) {
  Paykey = ShowOffer(static_cast<PayGoldKey>(row), CenterImage, GoldText, PayText);
}

void GoldsItem::OnPayClick() { Buy(Paykey); }

}  // namespace fp
