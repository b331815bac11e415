/*
 * Plays levels in forked children and collects the results through shared memory. Play bakes the
 * levels into a temporary folder, cuts the games into jobs with a seed each, and keeps a limited
 * number of children running. A child starts one session, plays its job's games in turn and writes
 * straight into the shared Game slots, while a Tally component watches the move counter. The
 * parent reads a slot only after its child has ended, and Finish reports what went wrong.
 */
#include "levels/tool/arena.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "drive/bot.h"
#include "drive/session.h"
#include "engine/system/log.h"
#include "level/game_scene.h"
#include "levels/drawing/baking.h"
#include "levels/tool/stars.h"

namespace fp::levels {
namespace {

// Trial results count from this number, not from the level's own shots: a win that got down to 70
// moves needed 30.
constexpr int kTrialShots = 100;
// Starting the game costs as much as playing a level, so trials share a process.
constexpr int kTrialsPerJob = 5;
constexpr float kFrame = 0.05f;
// Frame, clock and seed are fixed for a job, and Finish prints all three in the command that
// repeats a game.
constexpr int64_t kNow = 1'700'000'000;
constexpr int kLongestJob = 300;  // seconds of real time; only an endless loop takes so long

// Follows the moves counter up to the moment when the last elf is freed.
class Tally : public Component {
 public:
  // `fewest` is the lowest the counter got and `left` its value when the last elf was freed. With
  // 30 shots, a fall to 4 and a win at 7 after gaining moves, 26 shots were needed but 23 spent.
  int fewest = 0, left = 0, bonusShots = 0;
  bool skipsBonus = false;

 private:
  void Update() override {
    GameScene& scene = GameScene::Instance;
    // Once the win is flagged the values stay as they were in the last frame before it, so
    // `bonusShots` is the count that the bonus started from.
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

void PlayGame(drive::Session& session, const Level& level, Arena::Mode mode, Game& game) {
  const drive::Json answer = session.Run(fmt::format("level {}", level.number));
  // A throw leaves this game, and those after it in the job, at their initial Crashed.
  if (answer["ok"] != true) throw std::runtime_error(answer["error"]);

  GameScene& scene = GameScene::Instance;
  Tally& tally = scene.gameObject().Add<Tally>();
  // Has to start at the full count: from its default of 0 the minimum could never rise, and every
  // game would seem to need all the shots.
  tally.fewest = level.shots;
  tally.skipsBonus = mode == Arena::Mode::Trial;
  const drive::Bot::Result result = drive::Bot(session).Play();

  game.shotsNeeded = level.shots - tally.fewest;
  game.shotsSpent = level.shots - tally.left;
  // A trial too may have one bonus shot to take off, since Tally leaves one move.
  game.score = scene.gameScore - BonusFor(tally.bonusShots);
  game.stars = scene.gameStar;
  game.end = result == drive::Bot::Result::Won     ? Game::End::Won
             : result == drive::Bot::Result::Stuck ? Game::End::Stuck
                                                   : Game::End::OutOfMoves;
}

[[noreturn]] void PlayAndExit(const Level& level, Arena::Mode mode, const LaunchOptions& options,
                              std::span<Game> games) {
  // The alarm's signal kills the child, and the unfinished games keep End::Crashed. The limit is
  // for the whole job, not for each game.
  alarm(kLongestJob);
  Game* current = &games.front();
  Log::SetPrintLevel(Log::Level::Error);
  // Listens before the session starts, so that an error during the launch is charged to the first
  // game. `current` is captured by reference and follows the loop below.
  Log::AddListener([&](Log::Level kind, std::string_view line) {
    if (kind != Log::Level::Error || current->error[0] != 0) return;
    // Copies at most 199 characters and no terminator; the array starts zeroed, so the last byte
    // still ends the text.
    line.copy(current->error.data(), current->error.size() - 1);
  });
  std::optional<drive::Session> session;
  Guarded([&] {
    session.emplace(options).frame = kFrame;
    for (Game& game : games) {
      current = &game;
      PlayGame(*session, level, mode, game);
    }
  });
  // Skips static destructors and exit handlers, and does not flush output buffers that were copied
  // from the parent at the fork.
  _exit(0);
}

// Games that the children fill in for their parent to read.
class SharedGames {
 public:
  // One slot more than asked for, because mmap refuses a length of zero and there may be no games
  // at all.
  explicit SharedGames(size_t count) : bytes_((count + 1) * sizeof(Game)) {
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    games_ = static_cast<Game*>(memory);
    // Marks each game as Crashed before any fork, so a child that dies needs to report nothing.
    std::uninitialized_default_construct_n(games_, count);
  }
  SharedGames(const SharedGames&) = delete;
  ~SharedGames() { munmap(games_, bytes_); }

  std::span<Game> Span(size_t first, size_t count) const { return {games_ + first, count}; }

 private:
  size_t bytes_;
  Game* games_;
};

}  // namespace

// The games of one process.
struct Arena::Job {
  // Points into the copy of the levels that Play holds, as `games` points into its shared memory.
  // Both outlive the children.
  const Level* level;
  std::span<Game> games;
  int seed;
};

Arena::Arena(int processes, int firstSeed)
    : processes_(processes),
      nextSeed_(firstSeed),
      folder_(std::filesystem::temp_directory_path() / "flinderpop-levels-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::system_error(errno, std::generic_category(), folder_);
}

Arena::~Arena() {
  // The overload with an error code keeps the destructor from throwing when the folder cannot be
  // removed.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<Games> Arena::Play(const std::vector<Level>& levels, int games, Mode mode) {
  // A copy, so that the caller's levels keep their own shots when a trial sets its number.
  std::vector<Level> played = levels;
  for (Level& level : played) {
    if (mode == Mode::Trial) level.shots = kTrialShots;
    BakeLevel(level, folder_);
  }

  const SharedGames shared(levels.size() * games);
  const int perJob = mode == Mode::Trial ? kTrialsPerJob : 1;
  std::vector<Job> jobs;
  for (size_t i = 0; i < played.size(); ++i) {
    for (int first = 0; first < games; first += perJob) {
      // The last job takes the remainder: 12 trials become jobs of 5, 5 and 2. The seed belongs to
      // the job, so trials that share a process share its seed.
      jobs.push_back({&played[i], shared.Span(i * games + first, std::min(perJob, games - first)),
                      nextSeed_++});
    }
  }

  std::map<pid_t, Job> running;
  for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
    // Fills the free places first and waits only when there are none or no jobs remain. Jobs end
    // in any order, hence the lookup by process id.
    if (next != jobs.end() && std::ssize(running) < processes_) {
      running.emplace(Start(*next, mode), *next);
      ++next;
    } else if (const auto ended = running.extract(wait(nullptr))) {
      Finish(ended.mapped(), mode);
    }
  }

  std::vector<Games> results;
  for (size_t i = 0; i < played.size(); ++i) {
    const std::span<Game> span = shared.Span(i * games, games);
    // Copied out, because the shared memory is unmapped on return.
    results.emplace_back(span.begin(), span.end());
  }
  return results;
}

// The seed is unique within the arena, so games that run side by side do not share saved data.
std::string Arena::DataFolder(const Job& job) const {
  return fmt::format("{}/game{}", folder_, job.seed);
}

int Arena::Start(const Job& job, Mode mode) const {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  // Only the parent returns from here; the child goes on into PlayAndExit and never comes back.
  if (child > 0) return child;
  // Fake mode keeps the cash pages of one win from covering the next trial.
  PlayAndExit(*job.level, mode,
              {.program = LaunchOptions::Program::Driver,
               .dataFolder = DataFolder(job),
               .fake = mode == Mode::Trial,
               .seed = job.seed,
               .now = kNow,
               .resourceFolder = folder_},
              job.games);
}

void Arena::Finish(const Job& job, Mode mode) {
  std::filesystem::remove_all(DataFolder(job));
  // Reports the first faulty game only and counts one fault for the job, as a crash also leaves
  // the later games of the job marked Crashed.
  const auto game = std::ranges::find_if(job.games, &Game::IsFaulty);
  if (game == job.games.end()) return;
  ++faults_;
  const char* ending = game->end == Game::End::Stuck ? "stuck" : "crashed";
  fmt::print(stderr, "level {}, roll {}: {}\n", job.level->number, job.level->roll,
             game->error[0] != 0 ? game->error.data() : ending);
  // The command would not repeat a trial, which has other shots, runs in fake mode and may follow
  // other games in its process.
  if (mode == Mode::Trial) return;
  fmt::print(stderr,
             "  printf 'frame {}\\nlevel {}\\nbot\\n' | flinderpop-drive --data $(mktemp -d) "
             "--now {} --seed {}\n",
             kFrame, job.level->number, kNow, job.seed);
}

}  // namespace fp::levels
