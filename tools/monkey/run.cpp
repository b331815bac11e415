/*
 * Plays one seed as three launches of the same imaginary phone, each in a child process. The
 * parent draws the phone, and a seed and a clock for each launch, while the child prepares the
 * files, starts the session and lets the monkey play. The launches share only the folder on disk,
 * so saved records pass from one to the next, and a child reports back through its exit status.
 * The first launch that fails ends the run.
 */
#include "monkey/run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "desktop/device_setup.h"
#include "engine/render/snapshot.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/record_manager.h"
#include "framework/core/strings.h"
#include "framework/player/record_keys.h"
#include "framework/startup/game_entry.h"
#include "monkey/damage.h"
#include "monkey/faulty_platform.h"
#include "platform/host/remote_config_controller.h"

namespace fp::monkey {
namespace {

namespace fs = std::filesystem;

constexpr int kLaunches = 3;
constexpr int64_t kFirstLaunch = 1'750'000'000;
constexpr int kDay = 86'400;
constexpr std::pair<int, int> kScreens[] = {{720, 1280}, {1080, 2340}, {768, 1024}, {480, 800}};

LaunchOptions AnyPhone(const std::string& folder, Dice& dice) {
  LaunchOptions options{.program = LaunchOptions::Program::Driver,
                        .dataFolder = folder + "/data",
                        .country = dice.Pick(std::array{"us", "in", "cn"}),
                        .fake = dice.Chance(0.25f),
                        .editor = dice.Chance(0.15f),
                        .now = kFirstLaunch,
                        .resourceFolder = folder + "/resources"};
  std::tie(options.width, options.height) = dice.Pick(kScreens);
  // Each switch has a 30% chance of being set; the others are left out of the options.
  for (const auto& remote : RemoteConfigController::Switches()) {
    if (dice.Chance(0.3f)) options.switches.emplace(remote.name, std::to_string(dice.Range(0, 3)));
  }
  return options;
}

// The levels are those before a lesson, a new chapter or the end.
void SaveAnyProgress(Dice& dice) {
  const int passed = dice.Chance(0.5f) ? dice.Range(1, 26)
                                       : dice.OneOf({30, 50, 59, 100, 110, 444, 1098, 1099, 1100});
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::GoldNumBer,
                            dice.OneOf({0, 60, 500, 90'000}));
  // No more chests than levels passed.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, dice.Range(0, passed + 1));
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::JinZhuGold, dice.OneOf({0, 300, 600}));
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, passed);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SequenceWinCount, dice.Range(0, 4));
}

// The host delivers the account in real time.
void AwaitAccount(drive::Session& session) {
  // Steps of zero seconds let the game take in the account without moving its clock. If the
  // account never comes, the alarm set by the launch note ends the process.
  while (!GameEntry::Instance) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    session.Step(0);
  }
}

// One launch, inside the child process. The options must already hold a seed, and `options_` must
// stay declared before `dice_`, which is built from it.
class Launch {
 public:
  Launch(const RunSettings& settings, LaunchOptions options, int number)
      : settings_(settings), options_(std::move(options)), number_(number), dice_(*options_.seed) {}

  bool Play() {
    Log::SetPrintLevel(settings_.traces ? Log::Level::Warning : Log::Level::Error);
    // The files must be spoilt and the options complete before the session is made from them.
    Prepare();
    drive::Session session(options_);
    Player player(session, dice_, settings_.traces);
    Monkey monkey(player, settings_.damage, options_.resourceFolder);
    try {
      player.Note("launch {}", number_);
      if (settings_.freeThreads) AwaitAccount(session);
      // The minutes are shared among the launches: 5 minutes give 100 seconds to each of the
      // three.
      monkey.Play(settings_.minutes * 60 / kLaunches);
    } catch (const std::exception& fault) {
      for (const std::string& note : player.LastNotes()) std::puts(note.c_str());
      Report(fault.what());
      // The session was made outside the try block, so the game is still there to be drawn. The
      // picture lands beside the data folder, in the folder that a failed run keeps.
      Files::Replace(options_.dataFolder + "/../fault.png", TakeSnapshot().EncodePng());
      return false;
    }
    Report(fmt::format("{:.0f} s in {}", Time::UnscaledNow(),
                       Join({monkey.Seen().begin(), monkey.Seen().end()}, " ")));
    return true;
  }

 private:
  void Prepare() {
    if (settings_.freeThreads) options_.program = LaunchOptions::Program::Launcher;
    // The other 30% of runs begin as a new player. Later launches go on with what the earlier ones
    // saved.
    if (number_ == 1 && dice_.Chance(0.7f)) {
      SetUpDevice(options_);
      SaveAnyProgress(dice_);
    }
    // The first launch has no earlier one whose records could be spoilt. The damage is done in
    // place, so it can build up from launch to launch.
    if (settings_.damage == Damage::Saves && number_ > 1) DamageSaves(options_.dataFolder, dice_);
    if (settings_.damage == Damage::Tables) DamageTables(options_.resourceFolder, dice_);
    if (settings_.damage == Damage::Answers) {
      options_.platformFile = options_.dataFolder + "/../platform.json";
      // The server is a member, so it outlives the session that Play creates. It is started in the
      // child, because threads are not carried over a fork.
      Files::Replace(options_.platformFile, platform_.emplace(dice_.Bits()).Settings());
    }
  }

  void Report(const std::string& outcome) const {
    fmt::print("seed {}, launch {} ({}{}{} {}x{}): {}\n", settings_.seed, number_, options_.country,
               options_.fake ? " fake" : "", options_.editor ? " editor" : "", options_.width,
               options_.height, outcome);
  }

  const RunSettings& settings_;
  LaunchOptions options_;
  const int number_;
  Dice dice_;
  std::optional<FaultyPlatform> platform_;
};

// A process can start the game only once. The child exits in full, for the sake of a leak check.
bool PlayApart(const RunSettings& settings, const LaunchOptions& options, int number) {
  const pid_t child = fork();
  if (child == 0) {
    const bool isSound = Launch(settings, options, number).Play();
    std::exit(isSound ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error(std::strerror(errno));
  // A crash leaves no exit code, so the signal is named here. SIGALRM comes from the alarm that
  // the player's notes keep putting off.
  if (WIFSIGNALED(status)) {
    fmt::print("seed {}, launch {}: {}\n", settings.seed, number,
               WTERMSIG(status) == SIGALRM ? "the game hangs" : strsignal(WTERMSIG(status)));
  }
  // Zero means a normal exit with code 0, so a signal or any other code fails the launch.
  return status == 0;
}

}  // namespace

bool PlayRun(const RunSettings& settings) {
  std::string folder = fs::temp_directory_path() / "flinderpop-monkey-XXXXXX";
  // mkdtemp writes the unique name over the X's, so `folder` holds the real path from here on.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);

  Dice dice(settings.seed);
  LaunchOptions options = AnyPhone(folder, dice);
  for (int number = 1; number <= kLaunches; ++number) {
    // The child rolls dice of its own, so the parent's sequence does not depend on how a launch
    // went. The clock moves on from the previous launch, or back by up to a day.
    options.seed = dice.Bits();
    *options.now += dice.Range(-kDay, 4 * kDay);
    // Spoilt tables and levels last for one launch, whereas the data folder is kept for the next.
    fs::remove_all(options.resourceFolder);
    if (!PlayApart(settings, options, number)) {
      fmt::print("seed {} FAILED; its files are in {}\n", settings.seed, folder);
      return false;
    }
  }
  // Reached only when all launches were sound; a failed run leaves its files for study.
  fs::remove_all(folder);
  return true;
}

}  // namespace fp::monkey
