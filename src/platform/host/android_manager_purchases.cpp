// AndroidManager: what each product gives.

#include "engine/system/log.h"
#include "framework/core/parse_tool.h"
#include "framework/core/record_manager.h"
#include "framework/data/shop_tables.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/ui_manager.h"
#include "platform/host/android_manager.h"
#include "platform/host/platform_hooks.h"

namespace fp {
namespace {

constexpr char kPiggyBankWindow[] = "jinzuUIWindow";
// A dearer purchase from the gold shop marks the player as paying.
constexpr float kPayingAbove = 2;
// Longer than a window takes to open.
constexpr float kReopenSeconds = 1;

bool IsProduct(const std::string& sku, PurchaseKey row) {
  return sku == DataPurchase::Instance().GetContentByKeyAndType(row, PurchaseType::GooglePay);
}

void MarkAsPaying() { RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::UserIsPay, 1); }

// An opening can be refused or cut short, which loses its callback. The player has paid, so this
// keeps asking until the window has heard of it, once.
Routine BreakPiggyBank() {
  const auto paid = std::make_shared<bool>(false);
  const auto payOut = [paid](UIWindowBase& window, const Arguments&) {
    if (!std::exchange(*paid, true)) dynamic_cast<PiggyBankTarget&>(window).PayBack();
  };
  while (!*paid) {
    const Ref<UIWindowBase> window = UIManager::GetUI(kPiggyBankWindow);
    if (window && window->windowStatus == UIWindowBase::WindowStatus::Open) {
      payOut(*window, {});
    } else {
      UIManager::OpenUIAsync(kPiggyBankWindow, payOut);
    }
    co_await Seconds(kReopenSeconds);
  }
}

std::vector<RewardType> GoodsOf(PayGoldKey row) {
  const DataPayGold& table = DataPayGold::Instance();
  std::vector<RewardType> goods;
  if (const float hours = table.GetFloat(row, PayGoldType::ilove); hours > 0) {
    goods.emplace_back(RewardType::kUnlimitedHour, hours);
  }
  if (const int gold = table.GetInt(row, PayGoldType::iGold); gold >= 1) {
    goods.emplace_back(RewardType::kGold, gold);
  }
  for (const std::string& piece : table.GetContentArr(row, PayGoldType::Package, '|')) {
    const std::vector<std::string> parts = Split(piece, '_');
    if (parts.size() < 2) continue;
    goods.emplace_back(ParseTool::String2Int(parts[0]), ParseTool::String2Int(parts[1]));
  }
  return goods;
}

}  // namespace

void AndroidManager::Pay(const std::string& sku) { Log::Info("{}{}", kPayLogLine, sku); }

void AndroidManager::PaySuccessCallBack(const std::string& sku) {
  Log::Info("Success  skuID: {}", sku);
  // The host has taken the money: what it buys is owed from now on, whatever becomes of the game.
  if (IsProduct(sku, PurchaseKey::Lives5)) {
    UIManager::Reward(OwedRewards::Owe({{RewardType::kLives, 5}}));
  } else if (IsProduct(sku, PurchaseKey::Twohourslivs)) {
    UIManager::Reward(OwedRewards::Owe({{RewardType::kUnlimitedTwoHours, 1}}));
  } else if (IsProduct(sku, PurchaseKey::Piggybank)) {
    {
      const RecordManager::OneWrite write;
      MarkAsPaying();
      UserData::Instance().OwePiggyBank();
    }
    StartRoutine(BreakPiggyBank());
  } else {
    PayReward(sku);
  }
}

void AndroidManager::PayFailureCallBack(const std::string& sku) {
  Log::Info("Failure  skuID: {}", sku);
}

void AndroidManager::PayReward(const std::string& sku) {
  for (const PayGoldKey key : DataPayGold::Keys()) {
    const auto row = DataPayGold::Instance().GetContentByKey(key);
    if (row[PayGoldType::GooglePay] != sku) continue;
    const float price = ParseTool::String2Float(ReplaceAll(row[PayGoldType::iMoney], "$", ""));
    UIManager::Reward(OwedRewards::Owe(GoodsOf(key), [price] {
      if (price > kPayingAbove) MarkAsPaying();
    }));
  }
}

}  // namespace fp
