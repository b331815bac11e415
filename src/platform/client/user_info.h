// The user as the platform's pages show them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/client/tambrel_app_currency.h"

namespace fp {

struct UserInfo {
  void updateCashBalance(int balance) { cashBalance = TambrelAppCurrency::DisplayAmount(balance); }

  int64_t uid = 0;
  std::string avatarUrl;
  std::string cashBalance = "0";  // the display amount last fetched
  std::string zuvBalance = "0";
  bool fake = false;
  bool isGuest = true;
};

}  // namespace fp
