// The numbers of the platform's texts, as they stand in assets/text/TambrelLocalization/.
#pragma once

namespace fp::page_text {

enum Number {
  kWallet = 1,
  kWithdrawGap,  // takes the missing amount
  kBalance,
  kWithdraw,
  kSpeedUp,
  kPlayMoney,
  kSpeedUpsLeft,  // takes their number
  kMusic,
  kSound,
  kMysteryBox = 10,
  kOpen,
  kRefuse,
  kWatchToOpen,
  kCongratulations,
  kDailyCash,
  kDay,  // takes the day
  kComeEveryDay,
  kTomorrow,  // takes the amount
  kLuckyDraw,
  kDraw = 20,
  kRecords,
  kRules,
  kCollect,
  kDouble,
  kNewcomerGift,
  kAmountPrefix,
  kWatchAndCollect,
  kBigPrize,
  kDayLocked,  // takes the day
  kDayClaimable = 30,
  kDayClaimed,
};

}  // namespace fp::page_text
