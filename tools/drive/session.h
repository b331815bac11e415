// One run of the game on virtual time, steered by commands. A process can hold only one.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "desktop/data_lock.h"
#include "desktop/host/recording_front.h"
#include "desktop/phone.h"
#include "drive/controls.h"

namespace fp::drive {

using Json = nlohmann::ordered_json;

class Session final : public Controls {
 public:
  static constexpr float kFrame = 1.f / 60;

  // Starts the game and runs its first frame.
  explicit Session(const LaunchOptions& options);
  // Quits the game in the ordinary way.
  ~Session();

  // The answer has "ok" and either the command's fields or "error".
  Json Run(std::string_view line);

  void Step() override { Step(frame); }
  void Step(float seconds);
  void Press(Vec2 point) override;
  void Release(Vec2 point) override;

  // The sounds played since this was last asked.
  std::vector<std::string> TakeSounds();
  RecordingFront& hostFront() { return hostFront_; }
  Phone& phone() { return *phone_; }

  float frame = kFrame;  // seconds

 private:
  DataFolderLock lock_;
  std::vector<std::string> sounds_;
  bool held_ = false;
  RecordingFront hostFront_;
  std::optional<Phone> phone_;
};

}  // namespace fp::drive
