// What the platform makes of a won level, with cash: a level reward, or on every third level the
// mystery box. However the game ends after the winning shot, the platform hears of the win and the
// player is offered its cash once, in the run that saved the win or at the next start.
#include <fmt/core.h>

#include <filesystem>
#include <sstream>

#include "engine/system/device.h"
#include "engine/system/files.h"
#include "level/around_level.h"
#include "server/ledger.h"

namespace fp {
namespace {

constexpr char kReward[] = "CommonRewardCanvas", kBox[] = "mysteriousBoxUIWindow";

struct Won {
  int level;
  const char* offer;
  int64_t points;  // what the platform pays for the level reward
};

// The second is a third level: its box pays only once it is opened.
constexpr Won kWins[] = {{202, kReward, 1200}, {201, kBox, 0}};

class WonLevelOffer : public AroundLevel, public ::testing::WithParamInterface<Won> {
 protected:
  // Each run starts a little later than the one before, as it would on a phone.
  Strings Later() { return {"--now", std::to_string(std::lround(kStartTime) + 20 * ++runs_)}; }

  // A player with lives, about to play `level` for the first time.
  void FreshPlayer(int level) {
    std::filesystem::remove_all(Device::persistentDataPath);
    RecordManager::CleanCache();
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 5);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, level - 1);
    RecordManager::CleanCache();
    WriteLevel({.rows = {"AJ A"}, .moves = 6, .target = 1, .number = level});
  }

  static Strings PlayAndShoot(int level) {
    return {"wait 3", fmt::format("level {}", level), "wait 6", "launch 1 0"};
  }

  // What a run showed, by the look and the host calls that end its answers.
  struct Seen {
    int offers = 0, reports = 0;
  };
  static void Add(Seen& seen, const std::vector<Json>& answers, const Won& won) {
    const Json& look = answers.at(answers.size() - 2);
    const Json& calls = answers.back();
    for (const Json& window : look["windows"]) seen.offers += window == won.offer;
    for (const Json& call : calls["host"]) {
      seen.reports += call["method"] == "gameCompleteLevel" && call["args"] == Json{won.level};
    }
  }

  void Restart(Seen& seen, const Won& won) {
    Add(seen, DriveApart({"wait 6", "look", "calls"}, Later()), won);
  }

  static int64_t Books() {
    const std::string data = Device::persistentDataPath;
    const std::string device = Files::Read(data + "/Host/device_id");
    return server::Ledger(data + "/Platform/ledger.sqlite")
        .Balance(server::Ledger::Account("us", device));
  }

  std::vector<Json> KilledAnswers() {
    std::vector<Json> answers;
    std::istringstream lines(Files::Read(TempFolder() + "/kill-out"));
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }

 private:
  int runs_ = 0;
};

// Killed during the elf's flight, the bonus shots, the panel's slide, or once all is over; then
// started twice on the same records.
TEST_P(WonLevelOffer, AKillAfterTheWinningShotOffersTheCashOnce) {
  const Won& won = GetParam();
  for (const double seconds : {0.6, 1.0, 1.5, 2.0, 3.0, 4.5, 10.0}) {
    SCOPED_TRACE(fmt::format("level {} killed {} s after the winning shot", won.level, seconds));
    FreshPlayer(won.level);
    Strings commands = PlayAndShoot(won.level);
    commands.insert(commands.end(), {fmt::format("wait {}", seconds), "look", "calls"});
    KillAfter(commands, Later());
    Seen seen;
    Add(seen, KilledAnswers(), won);
    Restart(seen, won);
    EXPECT_EQ(Books(), won.points) << "after a restart";
    Restart(seen, won);
    EXPECT_EQ(Books(), won.points) << "after a second restart";
    EXPECT_EQ(seen.offers, 1);
    // Once as the board pops, and once with the results.
    EXPECT_EQ(seen.reports, 2);
  }
}

// The back key quits the game during the bonus shots.
TEST_P(WonLevelOffer, TheBackKeyDuringTheBonusShotsLeavesTheCashForTheNextStart) {
  const Won& won = GetParam();
  FreshPlayer(won.level);
  Start(Later());
  for (const std::string& command : PlayAndShoot(won.level)) Do(command);
  ASSERT_TRUE(RunUntil([] { return Level().MoveNum < 5; }));
  Seen seen;
  Add(seen, {Look(), Do("calls")}, won);
  EXPECT_EQ(Do("back")["quit"], true);
  Quit();
  Restart(seen, won);
  EXPECT_EQ(Books(), won.points);
  Restart(seen, won);
  EXPECT_EQ(Books(), won.points);
  EXPECT_EQ(seen.offers, 1);
  EXPECT_EQ(seen.reports, 2);
}

// The box pays for the level won, as it does when opened after an ordinary win.
TEST_F(WonLevelOffer, TheBoxOfAWinKilledBeforeItsSavePaysForThatLevel) {
  const Strings open = {"tap AgreementButton", "wait 3"};
  FreshPlayer(201);
  Strings ordinary = PlayAndShoot(201);
  ordinary.insert(ordinary.end(), {"wait 10"});
  ordinary.insert(ordinary.end(), open.begin(), open.end());
  DriveApart(ordinary, Later());
  const int64_t paid = Books();
  ASSERT_GT(paid, 0);

  FreshPlayer(201);
  Strings killed = PlayAndShoot(201);
  killed.push_back("wait 1.5");
  KillAfter(killed, Later());
  Strings restart = {"wait 6"};
  restart.insert(restart.end(), open.begin(), open.end());
  DriveApart(restart, Later());
  EXPECT_EQ(Books(), paid);
}

// Another level is chosen during the bonus shots: the cash comes over it.
TEST_P(WonLevelOffer, AChangeOfSceneDuringTheBonusShotsOffersTheCashInTheNextScene) {
  const Won& won = GetParam();
  FreshPlayer(won.level);
  Strings commands = PlayAndShoot(won.level);
  commands.insert(commands.end(), {"wait 1.5", "level 100", "wait 6", "look", "calls"});
  Seen seen;
  const std::vector<Json> answers = DriveApart(commands, Later());
  EXPECT_EQ(answers.at(answers.size() - 2)["scene"], "GameScene");
  Add(seen, answers, won);
  EXPECT_EQ(seen.offers, 1);
  EXPECT_EQ(Books(), won.points);
  Restart(seen, won);
  EXPECT_EQ(Books(), won.points);
  EXPECT_EQ(seen.offers, 1);
  EXPECT_EQ(seen.reports, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, WonLevelOffer, ::testing::ValuesIn(kWins),
                         [](const auto& info) { return std::to_string(info.param.level); });

}  // namespace
}  // namespace fp
