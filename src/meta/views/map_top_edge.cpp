#include "meta/views/map_top_edge.h"

#include <cmath>
#include <vector>

#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/ui/scroll_view.h"
#include "meta/map/level_map_manage.h"
#include "meta/map/level_scene.h"
#include "meta/views/top_bar_view.h"

namespace fp {
namespace {

constexpr float kStep = 4, kFarthest = 400;  // map units
constexpr float kMargin = 6;                 // pixels between the edge and what stands below it
constexpr float kFooter = 140;               // canvas units of the buttons in the bottom corners

// What shows of a level's button is its disc. The buttons near the screen have one.
const GameObject& Disc(const GameObject& button) {
  const Ref<GameObject> node = button.FindChild("node");
  return node ? *node : button;
}

}  // namespace

float ClearOfTopEdge(LevelScene& scene, float height, const GameObject& next) {
  GameObject& content = *scene.ScrollView;
  fp::ScrollView& scroller = *scene.ScrollRect;
  // The map scrolls from its opening on, and only so does the scroller know how far it may go.
  scroller.vertical = true;
  const float screen = Screen::Size().y;
  const float edge = screen - TopBarReach() * Screen::CanvasScale();  // y grows upwards
  const float footer = kFooter * Screen::CanvasScale();
  const Vec2 start = content.AnchoredPosition();

  // How badly the edge cuts the road: a board counts more than any number of buttons. Nothing is
  // worse than a height that the map cannot show, or one that hides the next level.
  constexpr int kButton = 1, kBoard = 1000, kNever = 1000000;
  struct Mark {
    Ref<GameObject> object;
    int weight;
  };
  // Only what is near the screen can come into sight.
  std::vector<Mark> marks;
  for (const auto& [sheet, weight] : {std::pair{"levelButtons", kButton}, {"Signboards", kBoard}}) {
    const Ref<GameObject> holder = content.FindChild(sheet);
    if (!holder) continue;
    for (const Ref<GameObject>& mark : holder->Children()) {
      const Rect rect = Stage::ScreenRect(Disc(*mark));
      if (rect.max.y > -screen && rect.min.y < 2 * screen) marks.push_back({mark, weight});
    }
  }
  const auto cuts = [&] {
    const float along = scroller.NormalizedPosition().y;
    const Rect shown = Stage::ScreenRect(Disc(next));
    if (along < 0 || along > 1 || shown.min.y < footer || shown.max.y > edge - kMargin) {
      return kNever;
    }
    int count = 0;
    for (const auto& [mark, weight] : marks) {
      const Rect rect = Stage::ScreenRect(Disc(*mark));
      const bool cut =
          (rect.min.y < edge && rect.max.y > edge - kMargin) || (rect.min.y < 0 && rect.max.y > 0);
      if (cut) count += weight;
    }
    return count;
  };
  float best = height;
  int fewest = kNever;
  for (float away = 0; away <= kFarthest && fewest > 0; away += kStep) {
    for (const float tried : {height - away, height + away}) {
      content.SetAnchoredPosition({start.x, tried});
      LevelMapManage::Instance->BuildButtonsInView();
      if (const int count = cuts(); count < fewest) {
        fewest = count;
        best = tried;
      }
    }
  }
  content.SetAnchoredPosition(start);
  return best;
}

}  // namespace fp
