// What is for sale, and at what price.
#pragma once

#include "framework/data/game_table.h"

namespace fp {

// The gold shop: six bundles, then six amounts of gold.
FP_NAMED_ENUM(PayGoldKey, PACKAGE4999, PACKAGE1999, PACKAGE999, PACKAGE699, PACKAGE299, PACKAGE199,
              Bubble_9999_01, Bubble_4999_01, Bubble_1999_01, Bubble_999_01, Bubble_499_01,
              Bubble_099_01);
FP_NAMED_ENUM(PayGoldType, PayKey, Icon, iMoney, RMB, GooglePay, IOS, ZHRemark, EnglishRemark,
              iGold, ilove, Package);
class DataPayGold : public GameTable<DataPayGold, PayGoldKey, PayGoldType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/PayGold";
};

// The other products that cost money.
FP_NAMED_ENUM(PurchaseKey, Piggybank, Lives5, Twohourslivs);
FP_NAMED_ENUM(PurchaseType, PayKey, GooglePay, IOS, iMoney, RMB);
class DataPurchase : public GameTable<DataPurchase, PurchaseKey, PurchaseType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/Purchase";
};

// Gold for one, three and nine of an item.
FP_NAMED_ENUM(SkillPriceKey, A0, A1, A2, A3, A4, A5, A6, A7, A8, A9);
FP_NAMED_ENUM(SkillPriceType, id, numb1, numb3, numb9);
class DataSkillPrice : public GameTable<DataSkillPrice, SkillPriceKey, SkillPriceType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/SkillPrice";
};

// Packs of lives for gold. No window offers them.
FP_NAMED_ENUM(BuyLiveKey, A1, A2, A3);
FP_NAMED_ENUM(BuyLiveType, ID, Icon, iGold, iOldMoney, saleIcon, ilove);
class DataBuyLive : public GameTable<DataBuyLive, BuyLiveKey, BuyLiveType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/BuyLive";
};

}  // namespace fp
