/*
 * Logs the user's details and measures spans of time, keeping no state for either.
 */
#include "platform/host/custom.h"

#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "platform/client/user_info.h"

namespace fp {

void Custom::SetUserInfo(const UserInfo& info) {
  Log::Info("设置用户信息 uid={} avatarUrl={} cashBalance={} zuvBalance={} fake={} isGuest={}",
            info.uid, info.avatarUrl, info.cashBalance, info.zuvBalance, info.fake, info.isGuest);
}

int Custom::GetTimeSpanSub(double last, double next) {
  // The cast cuts toward zero: from 10.2 to 12.9 gives 2, and a clock that was set back gives zero
  // or less.
  return Saturate(static_cast<int64_t>(next - last));
}

}  // namespace fp
