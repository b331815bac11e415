// The fixture that all others build on: a fresh data folder, a fixed seed and a virtual clock.
// A test fails on any error in the log that it did not expect.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace fp {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  static constexpr double kStartTime = 1'750'075'200;  // noon UTC on Monday 16 June 2025

  EngineTest();
  ~EngineTest() override;

  static void Step(int frames = 1);
  static void RunFor(float seconds, float frame = kFrame);
  // False when `seconds` pass first.
  static bool RunUntil(const std::function<bool()>& done, float seconds = 30);
  // Through the real pointer path.
  static void TapAt(Vec2 screenPoint);
  static void Tap(const GameObject& object);

  // Errors that contain `part` are allowed, and there must be one by the end of the test.
  void ExpectError(std::string part);
  // How many lines of any level contain `part`.
  int LogCount(const std::string& part) const;

  // Removed after the test. The persistent data folder is "data" inside it.
  const std::string& TempFolder() const { return tempFolder_; }
  // Puts a text resource in front of the baked ones; `file` has its extension.
  void WriteResource(const std::string& file, const std::string& text);

 private:
  std::string tempFolder_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_, errors_, expectedErrors_;
};

}  // namespace fp
