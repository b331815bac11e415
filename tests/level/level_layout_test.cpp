// What a level shows at its edges: floating scores, and the walls of a wide screen.
#include "board/board_listener.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "level/around_level.h"
#include "level/panels/win_panel_ui.h"

namespace fp {
namespace {

class LevelLayout : public AroundLevel {};

// The driver cuts what it sees at the screen's edges, so a text that runs off touches them.
TEST_F(LevelLayout, FloatingScoresStayWhollyOnTheScreen) {
  StartAs(29);
  Play({.rows = kOneElf, .number = 30});
  const Rect screen{{0, 0}, Screen::Size()};
  const struct {
    int score, type;
    Vec2 place;  // a fraction of the screen, from the top left
  } cases[] = {{12000, score_type::kBonus, {0, 0.3f}},
               {12000, score_type::kBonus, {1, 0.02f}},
               {0, score_type::kHugeFall, {0.98f, 0.5f}},
               {9000, score_type::kBonus, {0.02f, 0.98f}}};
  for (const auto& [score, type, place] : cases) {
    GameObject& spot = GameObject::Create("Spot");
    spot.SetPosition(Camera::Main()->ScreenToWorld(screen.At(place)));
    Level().AddScore(score, nullptr, type, spot);
    for (float seconds = 0; seconds < 1.4f; seconds += 0.1f) {
      for (const drive::Seen& seen : drive::SeeScreen()) {
        if (!seen.path.ends_with("scoreParent/ScoreText")) continue;
        EXPECT_TRUE(screen.Grown(-1).Contains(seen.rect.min) &&
                    screen.Grown(-1).Contains(seen.rect.max))
            << seen.text.value_or("") << " at " << place.x << ", " << place.y << " after "
            << seconds << " s";
      }
      Do("wait 0.1");
    }
    Destroy(spot);
  }
}

TEST_F(LevelLayout, AWideScreenLosesItsWallsWithTheBoard) {
  StartAs(29, 0, {"--fake", "--size", "768x1024"});
  Play({.rows = kOneElf, .moves = 2, .target = 1, .number = 30});
  // The vine, and the shade beyond it.
  const char* parts[] = {"Wall", "Wall/Shade"};
  for (const char* part : parts) EXPECT_TRUE(Sees(part)) << part;
  Fire("A", {1, 0});
  ASSERT_TRUE(RunUntil([] { return Level().WinPanel->Get<WinPanelUI>()->IsWin; }));
  for (const char* part : parts) EXPECT_FALSE(Sees(part)) << part;
}

}  // namespace
}  // namespace fp
