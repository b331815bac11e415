// Plays the real game on virtual time, through the pointer, for a measurement to watch.
#pragma once

#include <functional>
#include <optional>

#include "drive/session.h"

namespace fp::bench {

class Player final : public drive::Controls {
 public:
  // Begins on the map, with that many levels behind. Resources in `folder` come before the baked.
  Player(const std::string& folder, int passedLevels);

  void Step() override;
  void Press(Vec2 point) override;
  void Release(Vec2 point) override;

  // Both return once the cover has lifted.
  void EnterLevel(int level);
  void EnterMap();
  void WaitForShot();
  // Waits for the next shot, and fires it with all four skills.
  void ShootFourSkills();
  // With moves to spare, which become bonus shots.
  void Win();
  // Up the map or down it, until it comes to rest.
  void Fling(bool upwards);
  // Opens the map's windows in turn, for a second each.
  void VisitWindows();
  void SetFrameLength(float seconds) { session_->frame = seconds; }

  // Each frame goes through this, which must call `update` once. What the player thinks between
  // frames is no part of them.
  using Update = std::function<void()>;
  std::function<void(const Update& update)> runFrame = [](const Update& update) { update(); };

 private:
  void Await(const std::function<bool()>& done, const char* what);
  void ChangeScene(const std::string& scene);

  std::optional<drive::Session> session_;
};

}  // namespace fp::bench
