// A daily cash claim and its doubling, killed at moments after the tap: the platform's books and
// the game's record of the claim agree when the game starts again.
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "journeys/journey.h"
#include "platform/host/archive_controller.h"
#include "server/ledger.h"

namespace fp {
namespace {

struct Claim {
  const char* name;
  Strings commands;
  std::vector<int> old, paid;  // hundredths in the books, and days claimed
};

// Only the last tap is under test. In the second case the single claim of 50 is already booked
// when the doubling is tapped, so the old state is 50 and not 0.
const Claim kClaims[] = {
    {"FirstDay", {"tap btnNormal"}, {0, 0}, {50, 1}},
    {"Doubled", {"tap btnNormal", "wait 1", "tap ObtainButton"}, {50, 1}, {100, 1}},
};

class CashAfterAKill : public Journey, public ::testing::WithParamInterface<Claim> {
 protected:
  static std::vector<int> Books() {
    const std::string data = Device::persistentDataPath;
    const std::string account = "us/" + Files::Read(data + "/Host/device_id");
    const int64_t points = server::Ledger(data + "/Platform/ledger.sqlite").Balance(account);
    // Drops the preferences held in this process, so that the count is read as the game's own
    // process stored it.
    Preferences::Forget();
    return {static_cast<int>(points / kPointsPerHundredth),
            ArchiveController::GetDailyRewardGetTimes()};
  }

  static constexpr int kPointsPerHundredth = 200;
};

TEST_P(CashAfterAKill, FindsTheClaimPaidAndRecordedOrNeither) {
  const Claim& claim = GetParam();
  for (const std::string moment : {"0", "0.3", "1", "2", "4"}) {
    SCOPED_TRACE("killed " + moment + " s after the tap");
    // Each moment starts from nothing. The record cache must go with the files, or records of the
    // previous round would survive in memory.
    std::filesystem::remove_all(Device::persistentDataPath);
    RecordManager::CleanCache();
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    Strings commands = {"wait 3"};
    commands.insert(commands.end(), claim.commands.begin(), claim.commands.end());
    commands.push_back("wait " + moment);
    KillAfter(commands);
    // The second start gives the game three seconds to settle a claim that the kill left open.
    DriveApart({"wait 3"});
    EXPECT_THAT(Books(), ::testing::AnyOf(claim.old, claim.paid));
    // Killed right at the tap, the claim may or may not have got through. From 0.3 s on it has to
    // be paid.
    if (moment != "0") {
      EXPECT_EQ(Books(), claim.paid);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Claims, CashAfterAKill, ::testing::ValuesIn(kClaims),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fp
