// The templates of the cash pages.
#pragma once

namespace fp {

void RegisterPageViews();

// Its parts, one for each file.
void RegisterRewardPopupView();
void RegisterBoxViews();
void RegisterRedEnvelopeView();
void RegisterWalletView();
void RegisterDailyView();
void RegisterDrawView();
void RegisterWithdrawViews();

}  // namespace fp
