// The templates of the windows that the map opens.
#pragma once

namespace fp {

void RegisterGoldShopViews();
void RegisterLivesShopView();
void RegisterWheelView();
void RegisterChestViews();
void RegisterPiggyBankView();
void RegisterSignInView();
void RegisterSettingsViews();

}  // namespace fp
