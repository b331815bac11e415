// One run of the game on virtual time, steered by commands. A process can hold only one.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "desktop/host/recording_front.h"
#include "desktop/phone.h"
#include "engine/math/vector.h"

namespace fp::drive {

using Json = nlohmann::ordered_json;

class Session {
 public:
  static constexpr float kFrame = 1.f / 60;

  // Starts the game and runs its first frame.
  explicit Session(const LaunchOptions& options);
  // Quits the game in the ordinary way.
  ~Session();

  // The answer has "ok" and either the command's fields or "error".
  Json Run(std::string_view line);

  // For the commands. Points are the engine's: pixels from the bottom left.
  void Step() { Step(frame); }
  void Step(float seconds);
  // False when `seconds` pass first, or the game quits.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  // One frame each. While the pointer is down, Press drags it.
  void Press(Vec2 point);
  void Release(Vec2 point);
  // Two frames.
  void Tap(Vec2 point);
  // The sounds played since this was last asked.
  std::vector<std::string> TakeSounds();
  RecordingFront& hostFront() { return hostFront_; }
  Phone& phone() { return *phone_; }

  float frame = kFrame;  // seconds

 private:
  std::vector<std::string> sounds_;
  bool held_ = false;
  RecordingFront hostFront_;
  std::optional<Phone> phone_;
};

}  // namespace fp::drive
