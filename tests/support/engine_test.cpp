/*
 * Gives each engine test a folder of its own, a virtual clock and a fixed random seed, so that
 * runs repeat exactly, and fails it for errors it did not announce. The constructor sets this up
 * and starts to collect log lines, the helpers move the engine by whole frames, and the destructor
 * shuts the engine down and then judges the collected errors.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"
#include "engine/system/time.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

}  // namespace

EngineTest::EngineTest() : tempFolder_(fs::temp_directory_path() / "flinderpop-test-XXXXXX") {
  // mkdtemp writes the real name over the X's in place, so the paths below can only be built after
  // it.
  if (!mkdtemp(tempFolder_.data())) throw std::runtime_error("Cannot create " + tempFolder_);
  Device::persistentDataPath = tempFolder_ + "/data";
  Device::temporaryCachePath = tempFolder_ + "/cache";
  fs::create_directory(Device::persistentDataPath);
  Resources::SearchFirst(tempFolder_ + "/resources");

  setenv("TZ", "UTC", 1);
  tzset();
  Clock::SetVirtual(kStartTime);
  Random::Seed(1);

  Log::SetPrintLevel(Log::Level::Warning);
  // The listener holds `this`, so the destructor has to remove it before the members go.
  Log::SetListener([this](Log::Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

EngineTest::~EngineTest() {
  // Shut down while the listener still collects, so that errors logged on the way out count too.
  Engine::Shutdown();
  Log::SetListener({});
  // Checked both ways: each announced part must have occurred, and each error must contain an
  // announced part. One part may cover several errors.
  for (const std::string& part : expectedErrors_) {
    EXPECT_THAT(errors_, ::testing::Contains(::testing::HasSubstr(part)));
  }
  for (const std::string& error : errors_) {
    const auto matches = [&](const std::string& part) { return Contains(error, part); };
    EXPECT_TRUE(std::ranges::any_of(expectedErrors_, matches)) << "Unexpected error: " << error;
  }
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(tempFolder_, ignored);
}

void EngineTest::Step(int frames) {
  while (frames-- > 0) Engine::Step(kFrame);
}

void EngineTest::RunFor(float seconds, float frame) {
  // Rounds to whole frames: 1 s in frames of 0.3 s is 3 steps, or 0.9 s.
  for (long frames = std::lround(seconds / frame); frames > 0; --frames) Engine::Step(frame);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // `done` is asked before the first step and again after the last, so with 0 seconds it is asked
  // once and nothing moves.
  for (long frames = std::lround(seconds / kFrame); !done(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

// Press and release are both fed before the first step, so no frame runs between them.
void EngineTest::TapAt(Vec2 screenPoint) {
  Input::FeedPress(screenPoint);
  Input::FeedRelease(screenPoint);
  Step(2);
}

void EngineTest::Tap(const GameObject& object) { TapAt(Stage::ScreenRect(object).Center()); }

void EngineTest::ExpectError(std::string part) { expectedErrors_.push_back(std::move(part)); }

// Counts lines and not occurrences: a line that holds `part` twice counts once.
int EngineTest::LogCount(const std::string& part) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::ranges::count_if(lines_, [&](const std::string& line) { return Contains(line, part); }));
}

void EngineTest::WriteResource(const std::string& file, const std::string& text) {
  const fs::path path = fs::path(tempFolder_) / "resources" / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace fp
