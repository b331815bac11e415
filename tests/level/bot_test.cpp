// The levels that hold a lesson or bring in an element, played to their end.
#include <fmt/core.h>

#include "journeys/journey.h"

namespace fp {
namespace {

constexpr int kLevels[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 15, 16, 17, 18, 19, 20,  21,
                           24, 25, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 91, 101, 111};

struct Game {
  int seed;
  int framesASecond;
};

// GoogleTest runs the body once for each Game, so a seed is tried at the frame rate it is paired
// with and not at the others.
class Bot : public Journey, public ::testing::WithParamInterface<Game> {};

TEST_P(Bot, IsNeverStuckAndMostlyWins) {
  Start({"--fake", "--seed", std::to_string(GetParam().seed)});
  // The length of a frame in seconds: 5 frames a second gives steps of 0.2.
  Do(fmt::format("frame {}", 1.0 / GetParam().framesASecond));
  int wins = 0;
  // The levels follow one another in a single started game, so what one leaves behind is carried
  // into the next.
  for (const int level : kLevels) {
    Do(fmt::format("level {}", level));
    const std::string result = Do("bot")["result"];
    EXPECT_NE(result, "stuck") << "level " << level;
    // A result other than "won" or "stuck" fails nothing and adds no win.
    wins += result == "won";
  }
  // There are 34 levels, and 34 / 2 is 17, so 18 wins are needed.
  EXPECT_GT(wins, std::ssize(kLevels) / 2);
}

INSTANTIATE_TEST_SUITE_P(Level, Bot,
                         ::testing::Values(Game{1, 60}, Game{2, 60}, Game{3, 20}, Game{4, 20},
                                           Game{5, 5}, Game{6, 5}),
                         [](const auto& info) {
                           return fmt::format("Seed{}At{}Frames", info.param.seed,
                                              info.param.framesASecond);
                         });

}  // namespace
}  // namespace fp
