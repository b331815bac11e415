#include "monkey/way_out.h"

#include <algorithm>
#include <map>

#include "engine/system/time.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "meta/map/level_scene.h"

namespace fp::monkey {
namespace {

constexpr float kPatience = 600, kPause = 0.6f;  // seconds
constexpr char kField[] = "the field";

// A player who wants to leave tries these sooner and oftener.
bool LooksLikeExit(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return std::ranges::any_of(
      std::array{"Close", "close", "Back", "Quit", "Exit", "Refuse", "Pause"},
      [&](const char* word) { return name.find(word) != name.npos; });
}

bool MapAnswers(Player& player, const std::vector<Target>& targets) {
  if (!LevelScene::Instance || UIManager::GetNormalUICount() > 0) return false;
  const auto settings = std::ranges::find_if(
      targets, [](const Target& target) { return target.path.ends_with("/SettingButton"); });
  if (settings == targets.end()) return false;
  player.Tap(*settings);
  return player.session.RunUntil([] { return UIManager::GetNormalUICount() > 0; }, kPause);
}

}  // namespace

bool FindWayOut(Player& player, Goal goal) {
  player.Note("look for a way {}", goal == Goal::Map ? "to the map" : "out");
  player.session.Release({});
  std::map<std::string, float> tiredOf;
  for (const double end = Time::UnscaledNow() + kPatience; Time::UnscaledNow() < end;) {
    if (!TransitionManager::Instance()->m_isTransition) {
      std::vector<Target> targets = FindTargets();
      if (MapAnswers(player, targets) || (goal == Goal::Play && player.Shoot())) return true;

      targets.push_back({kField, player.AnyPoint()});
      player.dice.Shuffle(targets);
      const auto cost = [&](const Target& target) {
        return (tiredOf[target.path] + 1) / (LooksLikeExit(target.path) ? 4 : 1);
      };
      const Target& next = *std::ranges::min_element(targets, {}, cost);
      ++tiredOf[next.path];
      if (next.path != kField || player.dice.Chance(0.3f) || !player.Shoot()) player.Tap(next);
    }
    player.session.RunFor(kPause);
  }
  return false;
}

}  // namespace fp::monkey
