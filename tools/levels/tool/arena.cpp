#include "levels/tool/arena.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "drive/bot.h"
#include "drive/session.h"
#include "engine/system/log.h"
#include "level/game_scene.h"
#include "levels/drawing/baking.h"
#include "levels/tool/calibration.h"

namespace fp::levels {
namespace {

constexpr int kTrialShots = 100;
constexpr float kFrame = 0.05f;
constexpr int64_t kNow = 1'700'000'000;
constexpr int kLongestGame = 300;  // seconds of real time; only an endless loop takes so long

// Follows the moves counter up to the moment when the last elf is freed.
class Tally : public Component {
 public:
  int fewest = 0, left = 0, bonusShots = 0;
  bool skipsBonus = false;

 private:
  void Update() override {
    GameScene& scene = GameScene::Instance;
    if (scene.isPlayGameWin || !scene.initEnd) return;
    if (!isFreed_) {
      left = scene.MoveNum;
      fewest = std::min(fewest, left);
      isFreed_ = scene.iHarvestNum >= scene.iTargetNum;
    }
    // One move stays, because none at all would read as a lost level.
    if (isFreed_ && skipsBonus) scene.MoveNum = 1;
    bonusShots = scene.MoveNum;
  }

  bool isFreed_ = false;
};

void KeepFirstError(Game& game, std::string_view line) {
  if (game.error[0] == 0) line.copy(game.error.data(), game.error.size() - 1);
}

[[noreturn]] void PlayAndExit(const Level& level, Arena::Mode mode, const LaunchOptions& options,
                              Game& game) try {
  alarm(kLongestGame);
  Log::SetPrintLevel(Log::Level::Error);
  Log::AddListener([&](Log::Level kind, std::string_view line) {
    if (kind == Log::Level::Error) KeepFirstError(game, line);
  });
  drive::Session session(options);
  session.frame = kFrame;
  const drive::Json answer = session.Run(fmt::format("level {}", level.number));
  if (answer["ok"] != true) throw std::runtime_error(answer["error"]);

  GameScene& scene = GameScene::Instance;
  Tally& tally = scene.gameObject().Add<Tally>();
  tally.fewest = level.shots;
  tally.skipsBonus = mode == Arena::Mode::Trial;
  const drive::Bot::Result result = drive::Bot(session).Play();

  game.shotsNeeded = level.shots - tally.fewest;
  game.shotsSpent = level.shots - tally.left;
  game.score = scene.gameScore - BonusFor(tally.bonusShots);
  game.stars = scene.gameStar;
  game.end = result == drive::Bot::Result::Won     ? Game::End::Won
             : result == drive::Bot::Result::Stuck ? Game::End::Stuck
                                                   : Game::End::OutOfMoves;
  _exit(0);
} catch (const std::exception& error) {
  KeepFirstError(game, error.what());
  _exit(1);
}

// Games that the children fill in for their parent to read.
class SharedGames {
 public:
  explicit SharedGames(size_t count) : bytes_((count + 1) * sizeof(Game)) {
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    games_ = static_cast<Game*>(memory);
    std::uninitialized_default_construct_n(games_, count);
  }
  SharedGames(const SharedGames&) = delete;
  ~SharedGames() { munmap(games_, bytes_); }

  Game& operator[](size_t index) const { return games_[index]; }

 private:
  size_t bytes_;
  Game* games_;
};

}  // namespace

Arena::Arena(int processes, int firstSeed)
    : processes_(processes),
      nextSeed_(firstSeed),
      folder_(std::filesystem::temp_directory_path() / "flinderpop-levels-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::system_error(errno, std::generic_category(), folder_);
}

Arena::~Arena() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<Games> Arena::Play(const std::vector<Level>& levels, int games, Mode mode) {
  std::vector<Level> played = levels;
  for (Level& level : played) {
    if (mode == Mode::Trial) level.shots = kTrialShots;
    BakeLevel(level, folder_);
  }

  const size_t count = levels.size() * games;
  const SharedGames shared(count);
  const auto dataFolder = [&](size_t job) { return fmt::format("{}/game{}", folder_, job); };
  std::map<pid_t, size_t> running;
  for (size_t next = 0; next < count || !running.empty();) {
    if (next < count && std::ssize(running) < processes_) {
      shared[next].seed = nextSeed_++;
      const pid_t child = fork();
      if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
      if (child == 0) {
        PlayAndExit(played[next / games], mode,
                    {.program = LaunchOptions::Program::Driver,
                     .dataFolder = dataFolder(next),
                     .seed = shared[next].seed,
                     .now = kNow,
                     .resourceFolder = folder_},
                    shared[next]);
      }
      running[child] = next++;
    } else if (const auto ended = running.extract(wait(nullptr))) {
      const size_t job = ended.mapped();
      std::filesystem::remove_all(dataFolder(job));
      if (shared[job].IsFaulty()) Report(played[job / games], shared[job], mode);
    }
  }

  std::vector<Games> results(levels.size());
  for (size_t job = 0; job < count; ++job) results[job / games].push_back(shared[job]);
  return results;
}

void Arena::Report(const Level& level, const Game& game, Mode mode) {
  ++faults_;
  const char* what = game.error[0] != 0             ? game.error.data()
                     : game.end == Game::End::Stuck ? "stuck"
                                                    : "crashed";
  fmt::print(stderr, "level {}{}: {}\n", level.number,
             mode == Mode::Trial ? fmt::format(", roll {}, {} shots", level.roll, level.shots) : "",
             what);
  fmt::print(stderr,
             "  printf 'frame {}\\nlevel {}\\nbot\\n' | flinderpop-drive --data $(mktemp -d) "
             "--now {} --seed {}\n",
             kFrame, level.number, kNow, game.seed);
}

}  // namespace fp::levels
