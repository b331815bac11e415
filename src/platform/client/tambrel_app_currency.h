// Cash is counted in hundredths of the currency unit; the platform's API counts points (QZD).
// A result that would not fit an int stops at the nearest one that does.
#pragma once

#include <cstdint>
#include <string>

namespace fp {

class TambrelAppCurrency {
 public:
  // An amount that the platform can hold: an int, and never below 0. What is converted to points
  // must fit too.
  static bool IsPointsAmount(int64_t qzdAmount);
  static bool IsCashAmount(int64_t cashAmount);

  static int convertQZDAmountToCashAmount(int64_t qzdAmount);
  static int convertCashAmountToQZDAmount(int cashAmount);
  static std::string GetSymbol();
  // Points to a hundredth.
  static int CreateExchangeRate();

  // As the player reads it: 1234 is "12.34", 50 is "0.5", 1000 is "10".
  static std::string DisplayAmount(int64_t cashAmount);
};

}  // namespace fp
