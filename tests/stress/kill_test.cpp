// The real game, killed while it saves, again and again on one data folder.

#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>

#include <filesystem>
#include <thread>

#include "engine/math/random.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "framework/core/record_manager.h"
#include "framework/data/shop_tables.h"
#include "framework/player/user_data.h"
#include "framework/ui/owed_rewards.h"
#include "journeys/small_level.h"
#include "platform/host/player_prefs_manager.h"
#include "stress/process.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

// A purchase, which is owed in a record at once, and a shot, which a preference counts.
constexpr std::string_view kRound =
    "send AndroidManager PaySuccessCallBack flinderpop.coins_099\n"
    "wait 0.1\nlevel 200\nwait 8 0.25\ndown 360 400\nup 360 400\nwait 1 0.25\n";
constexpr int kKillsEach = 50, kMostSaves = 30, kLongestDelay = 400;  // microseconds

class Kills : public SmallLevel, public ::testing::WithParamInterface<int> {
 protected:
  struct Saved {
    int gold = 0, shots = 0;
    std::set<std::string> keys;  // each after its file's name
  };

  // Kills the game as it begins its nth save. Returns how many rounds it had finished.
  int PlayUntilSave(int saves) {
    const int watch = inotify_init1(IN_CLOEXEC);
    for (const std::string& folder : {data_, data_ + "/Record"}) {
      fs::create_directories(folder);
      inotify_add_watch(watch, folder.c_str(), IN_MODIFY);
    }
    {
      const Process game(
          fmt::format("'{0}/flinderpop-drive' --fake --data '{1}/data' --resources '{1}/resources' "
                      "<'{1}/in' >'{1}/out' 2>'{1}/log'",
                      ProgramFolder(), TempFolder()),
          SIGKILL);
      while (saves > 0 && game.IsRunning()) {
        char events[4096];
        if (pollfd ready{watch, POLLIN}; poll(&ready, 1, 100) > 0) {
          saves -= read(watch, events, sizeof events) > 0;
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(dice_.Range(0, kLongestDelay)));
    }
    close(watch);
    EXPECT_EQ(saves, 0) << "the game ended by itself";
    EXPECT_THAT(Files::Read(TempFolder() + "/log"), Not(::testing::HasSubstr(" error ")));
    return std::ranges::count(Files::Read(TempFolder() + "/out"), '\n') /
           std::ranges::count(kRound, '\n');
  }

  // Throws when a file is not whole.
  Saved ReadSaved() {
    RecordManager::CleanCache();
    Preferences::Forget();
    // What a kill left owed is the player's already: the next start pays it.
    OwedRewards::PayAll();
    Saved saved{UserData::Instance().GetUserGold(),
                PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT, 0)};
    for (const fs::path& file : fs::recursive_directory_iterator(data_)) {
      if (file.extension() != ".json") continue;
      const Json values = Json::parse(Files::Read(file));
      for (const auto& entry : values.items()) saved.keys.insert(file.stem() / entry.key());
    }
    return saved;
  }

  const std::string data_ = Device::persistentDataPath;
  RandomStream dice_{static_cast<uint64_t>(GetParam())};
};

TEST_P(Kills, LeaveWholeFilesAndLoseNoFinishedWrite) {
  WriteLevel({.rows = {"A B C A B C A B C A B"}});
  std::string script;
  for (int round = 0; round < 200; ++round) script += kRound;
  Files::Replace(TempFolder() + "/in", script);
  const int pack = DataPayGold::Instance().GetInt(PayGoldKey::Bubble_099_01, PayGoldType::iGold);

  Saved before;
  for (int kill = 0; kill < kKillsEach; ++kill) {
    SCOPED_TRACE(kill);
    // The first few fall into the very first start.
    const int rounds = PlayUntilSave(dice_.Range(0, std::min(2 + kill * 2, kMostSaves)) + 1);
    const Saved after = ReadSaved();
    ASSERT_THAT(after.keys, ::testing::IsSupersetOf(before.keys));
    ASSERT_THAT(after.gold - before.gold, ::testing::AnyOf(rounds * pack, (rounds + 1) * pack));
    ASSERT_THAT(after.shots - before.shots, ::testing::AnyOf(rounds, rounds + 1));
    before = after;
  }
  EXPECT_GT(before.shots, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kills, ::testing::Range(1, 5));

}  // namespace
}  // namespace fp
