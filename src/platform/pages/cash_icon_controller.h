// Gives its object's picture the icon of the player's currency.
#pragma once

#include "engine/scene/component.h"

namespace fp {

enum class CashType { cash, pack };

class CashIconController : public Component {
 public:
  static constexpr char dollarIcon[] = "Common/icon_cash";
  static constexpr char cnyIcon[] = "Common/icon_cash_cn";
  static constexpr char rupeeIcon[] = "Common/ruppe_icon";
  static constexpr char packIcon[] = "Common/icon_cash_cn";

  // Of the effective country.
  static const char* IconPath();

  CashType cashType = CashType::cash;

 private:
  void Start() override;
};

}  // namespace fp
