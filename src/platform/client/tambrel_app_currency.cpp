/*
 * Converts between points and hundredths of cash, checks the range of both, and writes cash as
 * text. Rate and symbol follow the country that TambrelAppEnvironment gives at the time of the
 * call, so the same amount can convert differently after new user info.
 */
#include "platform/client/tambrel_app_currency.h"

#include <fmt/core.h>

#include <climits>
#include <cstdlib>

#include "engine/math/saturate.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {

bool TambrelAppCurrency::IsPointsAmount(int64_t qzdAmount) {
  return qzdAmount >= 0 && qzdAmount <= INT_MAX;
}

bool TambrelAppCurrency::IsCashAmount(int64_t cashAmount) {
  // Dividing the limit avoids a product that could overflow: at a rate of 200 the most is
  // 2147483647 / 200 = 10737418.
  return cashAmount >= 0 && cashAmount <= INT_MAX / CreateExchangeRate();
}

int TambrelAppCurrency::convertQZDAmountToCashAmount(int64_t qzdAmount) {
  // The division drops the rest: 399 points at 200 give 1.
  return Saturate(qzdAmount / CreateExchangeRate());
}

int TambrelAppCurrency::convertCashAmountToQZDAmount(int cashAmount) {
  // Widening comes before the multiplication, so that Saturate gets the true product and not an
  // overflowed int.
  return Saturate(int64_t{cashAmount} * CreateExchangeRate());
}

std::string TambrelAppCurrency::GetSymbol() {
  const std::string country = TambrelAppEnvironment::GetRealCountry();
  if (country == "in") return "₹";
  return country == "us" ? "$" : "￥";
}

int TambrelAppCurrency::CreateExchangeRate() {
  return TambrelAppEnvironment::GetRealCountry() == "in" ? 10 : 200;
}

std::string TambrelAppCurrency::DisplayAmount(int64_t cashAmount) {
  // The sign is written apart because -50 / 100 is 0 and would lose it; -50 becomes "-0.50", then
  // "-0.5".
  std::string text = fmt::format("{}{}.{:02}", cashAmount < 0 ? "-" : "",
                                 std::abs(cashAmount / 100), std::abs(cashAmount % 100));
  // The point stops the trimming, so zeros before it survive: "10.00" becomes "10." and then "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace fp
