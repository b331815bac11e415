/*
 * Carries out actions on the session and first writes each into a short diary. A note also
 * restarts the alarm that ends a hanging process.
 */
#include "monkey/player.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "drive/reach.h"
#include "engine/system/device.h"
#include "engine/system/time.h"

namespace fp::monkey {
namespace {

constexpr size_t kKeptNotes = 25, kLongestNote = 250;
constexpr unsigned kHangSeconds = 240;  // of real time
constexpr float kAimStep = 4;           // degrees

}  // namespace

void Player::Keep(std::string_view note) {
  // A new alarm replaces the pending one, so only a gap of this length between two notes raises
  // the signal.
  alarm(kHangSeconds);
  notes_.push_back(fmt::format("{:8.2f} {}", Time::UnscaledNow(), note.substr(0, kLongestNote)));
  if (traces_) std::puts(notes_.back().c_str());
  if (notes_.size() > kKeptNotes) notes_.pop_front();
}

void Player::Run(const std::string& command) {
  // The command is passed as an argument, since typed text may hold braces.
  Note("{}", command);
  session.Run(command);
}

void Player::Tap(const Target& target) {
  Note("tap {} at {:.0f} {:.0f}", target.path, target.point.x, target.point.y);
  session.Tap(target.point);
}

Vec2 Player::AnyPoint() {
  // Braces fix the order of the rolls, x before y, which a repeatable run needs.
  return {dice.Between(0, Screen::width), dice.Between(0, Screen::height)};
}

bool Player::Shoot() {
  if (!drive::IsReadyToShoot()) return false;
  const std::vector<drive::Landing> landings = drive::FindLandings(kAimStep);
  // With nowhere to land it still shoots, at a random angle.
  const float degrees = landings.empty() ? dice.Between(20, 160) : dice.Pick(landings).degrees;
  Note("shoot at {:.0f} degrees", degrees);
  return drive::ShootAt(session, degrees);
}

}  // namespace fp::monkey
