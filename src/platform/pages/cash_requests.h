// The dealings with the platform and the host that several cash pages share. A grant outlives the
// page that asked for it, since the platform pays whether or not anyone is still looking.
#pragma once

#include <functional>
#include <string>

#include "platform/client/tambrel_app_api.h"

namespace fp {

class Object;
class Text;

// Asks for `cash` hundredths. Exactly one of the two callbacks runs; after a grant the top bar
// already shows the new balance. An answer without a balance pays nothing, so it is a refusal.
void GrantCash(int cash, const std::string& label, std::function<void()> granted,
               std::function<void(ApiFailure)> failed = {});

// Both end in the reward popup, unless the request fails.
void ObtainNewbieReward();
void ObtainBoxReward(int progressIndex, std::function<void(int cash)> answered = {});

// `watched` runs at most once, and not after the owner's life.
void WatchVideo(const Object& owner, const std::string& channel, std::function<void()> watched);

// In currency units.
int WithdrawThreshold();
// How much a balance of that many hundredths is short of the threshold, as a sentence. Empty when
// it is not, and always in China.
std::string WithdrawGapText(int balance);
// Fetches the balance and puts that sentence into `tip`.
void ShowWithdrawGap(Text& tip);

}  // namespace fp
