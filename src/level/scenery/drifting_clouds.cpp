#include "level/scenery/drifting_clouds.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/flying_cloud_scr.h"
#include "engine/system/device.h"
#include "engine/ui/image.h"

namespace fp {
namespace {

constexpr std::string_view kPictures[] = {"cloud_big", "cloud_long", "cloud_mic_swift",
                                          "cloud_mic_puff"};
constexpr float kHalfWidest = 200;  // half the width of the widest at its full size
// Where on the screen the clouds are when the sky is first seen, from its middle to its edges.
constexpr float kFirstPlaces[] = {0.5f, -0.45f, 0.05f};

// A cloud starts at one end of its drift. This one moves it into sight once it has, so that a sky
// is not empty for the half minute its clouds would take to come in from the sides.
class FirstPlace : public Component {
 public:
  explicit FirstPlace(float x) : x_(x) {}

 private:
  void Start() override {
    GameObject& cloud = gameObject();
    cloud.SetLocalPosition({x_, cloud.LocalPosition().y});
  }

  float x_;
};

}  // namespace

void AddDriftingClouds(GameObject& parent, std::span<const float> rows, Color color,
                       std::optional<int> order) {
  std::vector<Sprite> pictures;
  for (const std::string_view name : kPictures) {
    pictures.emplace_back("Scenery/Cloud/" + std::string(name));
  }
  // On a screen wider than the usual one, the ends of a drift move out with its edges.
  const float halfWidth = Screen::CanvasSize().x / 2;
  const float reach = std::max(560.f, halfWidth + kHalfWidest);
  int count = 0;
  for (const float row : rows) {
    GameObject& cloud = parent.AddChild(fmt::format("Cloud{}", count + 1), {0, row});
    Image& picture = cloud.Add<Image>(Sprite(), color);
    picture.sortingOrder = order;
    FlyingCloudScr& drift = cloud.Add<FlyingCloudScr>();
    drift.img = picture;
    drift.lstSprite = pictures;
    drift.leftPos = -reach;
    drift.rightPos = reach;
    cloud.Add<FirstPlace>(halfWidth * kFirstPlaces[count++ % std::size(kFirstPlaces)]);
  }
}

}  // namespace fp
