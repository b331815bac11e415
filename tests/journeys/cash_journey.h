// The fixture for journeys through the cash pages, with the local platform's ledger as the judge.
#pragma once

#include "journeys/small_level.h"
#include "platform/client/platform_settings.h"

namespace fp {

class CashJourney : public SmallLevel {
 protected:
  static constexpr int kDay = 86400;

  // As a returning player. The day's daily cash page is still open.
  void StartOnMap(const Strings& options = {});
  // The same, with that page closed.
  void StartPastDailyPage(const Strings& options = {});
  void ReopenMapAfter(int seconds);
  // Both on a board of one shot.
  void EnterLevel(int number);
  void WinLevel(int number);

  // Taps the button, and lets videos, requests and animations that follow run their course.
  void Press(const std::string& name);
  // Closes the reward popup without doubling, and returns the hundredths that it showed.
  int TakeReward();
  // The texts of the host's calls of that method since the driver was last asked.
  Strings HostCalls(const std::string& method);
  void SetPlatformUp(bool up);

  // The account's hundredths, from the platform's own books.
  int Ledger() const;
  // The hundredths in the text of that object, such as "$1.5" or "+3".
  static int CashIn(const std::string& name);

 private:
  PlatformSettings reachable_;
};

// A journey made once in each country.
class CashByCountry : public CashJourney, public testing::WithParamInterface<std::string> {
 protected:
  static Strings Country() { return {"--country", GetParam()}; }
  static bool InChina() { return GetParam() == "cn"; }
  static int Factor() { return GetParam() == "in" ? 5 : 1; }
  static std::string Symbol() { return InChina() ? "￥" : GetParam() == "in" ? "₹" : "$"; }
};

}  // namespace fp
