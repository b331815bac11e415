#include "meta/views/map_views.h"

#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "framework/player/map_data.h"
#include "framework/ui/kit/kit.h"
#include "framework/views/window_views.h"
#include "level/scenery/drifting_clouds.h"
#include "meta/map/chapter_caption.h"
#include "meta/map/level_avatar.h"
#include "meta/map/level_map_manage.h"
#include "meta/map/level_scene.h"
#include "meta/top_bar/top_ui_window.h"
#include "meta/views/map_buttons_view.h"
#include "meta/views/map_landscape.h"
#include "meta/views/map_pin.h"
#include "meta/views/map_top_edge.h"
#include "meta/views/top_bar_view.h"

namespace fp {
namespace {

constexpr int kMapOrder = 50;

// A child of the scrolled content whose own children are placed in map coordinates.
GameObject& AddSheet(GameObject& content, std::string name) {
  return content.AddChild(std::move(name)).SetAnchor({0.5f, 0});
}

constexpr float kPinScale = 0.9f;

Text& AddLevelNumber(GameObject& face, int level) {
  const float size = level < 100 ? 36 : level < 1000 ? 30 : 24;
  return kit::Label(face, "Text", {0, 1}, {76, 56}, kit::Outlined(size), std::to_string(level));
}

// The room that the numbers of so many digits take around the middle of their button.
std::array<Rect, 5> NumberRooms() {
  GameObject& probe = GameObject::Create("NumberProbe");
  probe.SetActive(false);
  std::array<Rect, 5> rooms;
  for (int digits = 1; digits < static_cast<int>(rooms.size()); ++digits) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      // The last levels all begin with "1".
      std::string number(digits, digit);
      if (digits == 4) number[0] = '1';
      Text& text = AddLevelNumber(probe, std::stoi(number));
      const Rect room =
          (probe.ToWorld().Inverse() * text.gameObject().ToWorld()).Bounds(*text.Bounds());
      rooms[digits] = digit == '0' ? room : rooms[digits].Union(room);
    }
  }
  Destroy(probe);
  return rooms;
}

// The road and the pin's leans follow from the chapters alone, and take a while to work out.
struct MapPlan {
  explicit MapPlan(const std::array<int, MapData::iMapCount>& chapters)
      : chapters(chapters), route(chapters), pin(route, NumberRooms(), kPinScale) {}

  std::array<int, MapData::iMapCount> chapters;
  MapRoute route;
  PinPlacement pin;
};

std::shared_ptr<const MapPlan> Plan() {
  static std::shared_ptr<const MapPlan> plan;
  const auto& chapters = MapData::Instance().LMapBtnCount;
  if (!plan || plan->chapters != chapters) plan = std::make_shared<const MapPlan>(chapters);
  return plan;
}

void BuildLevelButton(GameObject& button, int level) {
  Image& face = AddImage(button, "node", "Map/level_locked");
  face.gameObject().Add<Button>().padding = -6;
  AddLevelNumber(face.gameObject(), level);
  AddImage(button, "star1", "Map/star_missed", {-30, -38}).gameObject().SetRotation(-14);
  AddImage(button, "star2", "Map/star_missed", {0, -47});
  AddImage(button, "star3", "Map/star_missed", {30, -38}).gameObject().SetRotation(14);
}

// The picture floats, not its parent: that would have the buttons sorted anew in every frame.
void BuildDecoration(GameObject& decoration) {
  GameObject& picture =
      AddImage(decoration, "Image", "Map/red_envelope", {44, -24}, {128, 128}).gameObject();
  picture.SetScale(0.44f).Add<Common::LevelAvatar>();
}

void BuildLevels(GameObject& content, const MapRoute& route) {
  LevelMapManage& map = content.Add<LevelMapManage>();
  map.srBtnlocked = Sprite("Map/level_locked");
  map.srBtnUnlocked = Sprite("Map/level_open");
  map.srBtnNext = Sprite("Map/level_next");
  map.srStarGray = Sprite("Map/star_missed");
  map.srStarYellow = Sprite("Map/star_won");
  map.redEnvelope = Template("redEnvelope", BuildDecoration);
  map.levelButtons = AddSheet(content, "levelButtons");
  map.levelButtons->CullChildren(80);
  map.buildButton = BuildLevelButton;
  int level = 0;
  for (const Vec2& place : route.Levels()) {
    map.levelButtons->AddChild(fmt::format("Level{}", ++level), place);
  }
}

// Keeps its object at the bottom of the window onto the map, so that what it holds stays in sight
// while the land scrolls beneath. It moves as the scene is looked at, after the scrolling.
class HeldInView : public Visual {
 public:
  explicit HeldInView(Ref<GameObject> content) : content_(content) {}

  void Adjust(Placement& /*placement*/) override {
    gameObject().SetAnchoredPosition({0, -content_->AnchoredPosition().y});
  }

 private:
  Ref<GameObject> content_;
};

// High clouds, over the land and under everything that stands on it.
void BuildClouds(GameObject& content) {
  GameObject& sky = AddSheet(content, "Clouds");
  sky.Add<HeldInView>(content);
  const float height = Screen::CanvasSize().y;
  const float rows[] = {height - 260, height * 0.48f, 190};
  AddDriftingClouds(sky, rows, kWhite.WithAlpha(0.85f));
}

struct Caption {
  Ref<Text> name, levels;
};

Caption BuildSignboard(GameObject& parent, Vec2 place) {
  Image& board = AddImage(parent, "Signboard", "Landmark/signboard", place);
  GameObject& face = kit::Group(board.gameObject().SetPivot(board.sprite->pivot), "Face", {0, 20});
  return {kit::Label(face, "MapName", {0, 13}, {204, 36}, kit::Plain(25)),
          kit::Label(face, "MapLevel", {0, -16}, {204, 28}, kit::Quiet(19))};
}

void BuildSignboards(GameObject& content, const MapRoute& route) {
  GameObject& boards = AddSheet(content, "Signboards");
  boards.CullChildren(140);
  for (const Bend& bend : route.Bends()) {
    if (bend.ordinal != 0) continue;
    const Caption caption = BuildSignboard(boards, SignboardPlace(bend));
    caption.name->text = ChapterName(bend.chapter - 1);
    caption.levels->text = ChapterLevels(bend.chapter - 1);
  }
}

void BuildScroller(LevelScene& scene, GameObject& screen) {
  const std::shared_ptr<const MapPlan> plan = Plan();
  const MapRoute& route = plan->route;
  GameObject& view = screen.AddChild("ScrollRect").Stretch();
  GameObject& content = view.AddChild("ScrollView", {}, {0, route.Height()});
  content.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0});
  scene.ScrollView = content;
  scene.ScrollRect = view.Add<ScrollView>();
  scene.ScrollRect->content = content;
  scene.ScrollRect->elastic = false;
  scene.ScrollRect->vertical = false;

  AddSheet(content, "Landscape").Add<MapLandscape>(route);
  BuildClouds(content);
  BuildSignboards(content, route);
  BuildLevels(content, route);

  Image& pin = AddImage(content, "LevelAvatar", "Map/witch_pin");
  scene.LevelAvatar = pin.gameObject().SetPivot(pin.sprite->pivot).SetScale(kPinScale);
  scene.LevelAvatar->Add<Common::LevelAvatar>();
  scene.avatarLean = [plan](int level, float lift) { return plan->pin.Lean(level, lift); };
  scene.clearHeight = [owner = Ref<LevelScene>(scene)](float height, const GameObject& next) {
    return ClearOfTopEdge(*owner, height, next);
  };
}

void BuildLoadingCover(LevelScene& scene, GameObject& screen) {
  scene.LodingUI = kit::Mask(screen, "LodingUI");
  kit::Bob(kit::Icon(scene.LodingUI, "Elf", "Icon/elf", {0, 100}, 128).gameObject());
  const Caption caption = BuildSignboard(scene.LodingUI, {0, -140});
  scene.MapName = caption.name;
  scene.MapLevel = caption.levels;
  scene.LodingUI->SetActive(false);
}

void BuildMapScreen(LevelScene& scene) {
  GameObject& screen = scene.gameObject();
  screen.Add<ScreenCanvas>(kMapOrder);
  BuildScroller(scene, screen);
  BuildMapButtons(scene, screen);
  BuildLoadingCover(scene, screen);

  // It is found by its name, so it waits out of sight instead of being switched off.
  Image& finger = AddImage(screen, "finger", "Icon/finger", {9999, 0});
  kit::Bob(finger.gameObject().SetPivot(finger.sprite->pivot), {8, -10}, 0.9f);
}

}  // namespace

void RegisterMapViews() {
  Template::Register(kMapScreenTemplate, BuildMapScreen);
  RegisterWindow(BuildTopBar);
}

}  // namespace fp
