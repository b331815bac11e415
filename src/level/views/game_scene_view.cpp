// The world of a level: camera, backdrop and walls.
#include "level/views/game_scene_view.h"

#include <algorithm>

#include "board/layers.h"
#include "board/level_manager.h"
#include "board/views/board_views.h"
#include "engine/animation/camera_shake.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/system/device.h"
#include "framework/player/map_data.h"
#include "framework/startup/game_entry.h"
#include "level/game_scene.h"
#include "level/views/backdrop_view.h"
#include "level/views/level_extras.h"

namespace fp {
namespace {

constexpr float kDesignHalfHeight = 6.4f;
// Thick, so that nothing passes through, and high enough for a fall from the deepest board's top.
constexpr Vec2 kSideWall{4, 240}, kTopWall{16, 4};
// An aim turns where a bubble's centre would; a falling bubble bounces with its rim.
constexpr float kAimWallFace = 3.2f, kFallWallFace = 3.68f;
// A top wall stands at the upper edge of row 0. A shot's centre stops half a bubble lower.
constexpr float kTopWallFace = -0.32f;
constexpr float kBoardEdge = 3.61f;
constexpr int kWallOrder = -10, kShadeOrder = 2;

void BuildSideWalls(GameObject& camera) {
  for (const float side : {-1.f, 1.f}) {
    const auto centre = [side](float face) { return Vec2{side * (face + kSideWall.x / 2), 0}; };
    camera.AddChild("Border", centre(kAimWallFace)).Add<BoxCollider>(kSideWall, layer::kBorder);
    camera.AddChild("FallBorder", centre(kFallWallFace))
        .Add<BoxCollider>(kSideWall, layer::kFallBorder)
        .bounciness = 0.6f;
  }
}

// A screen that is wider than the board shows where its walls are.
void BuildWallVines(GameScene& scene, GameObject& view, float halfHeight) {
  const float spare = Screen::CanvasSize().x / 2 / kPixelsPerUnit - kBoardEdge;
  if (spare <= 0) return;
  scene.walls = view.AddChild("Walls");
  for (const float side : {-1.f, 1.f}) {
    GameObject& wall = scene.walls->AddChild("Wall").SetScale({side, 1});
    SpriteRenderer& shade = wall.AddChild("Shade", {kBoardEdge + spare / 2 + 0.25f, 0})
                                .Add<SpriteRenderer>(Sprite::White(), kWallOrder);
    shade.color = Rgb(0x12082e, 0.28f);
    shade.gameObject().SetScale(Vec2{spare + 0.3f, 2 * halfHeight + 1} * kPixelsPerUnit /
                                shade.sprite->size);

    LineRenderer& vine = wall.Add<LineRenderer>();
    vine.sortingOrder = kWallOrder + 1;
    vine.worldSpace = false;
    vine.material = {.sprite = Sprite("Level/wall"), .width = 0.72f, .spacing = 1.2f};
    vine.points = {{kBoardEdge + 0.1f, -halfHeight}, {kBoardEdge + 0.1f, halfHeight + 1.2f}};
  }
}

GameObject& MakeTopWall(GameObject& object, Layers layer) {
  object.Add<BoxCollider>(kTopWall, layer).SetOffset({0, kTopWallFace + kTopWall.y / 2});
  return object;
}

void BuildScenery(GameScene& scene, Camera& camera) {
  GameObject& view = camera.gameObject();
  scene.srCurrentMapEndLevel =
      view.AddChild("MapEndLevel").Add<SpriteRenderer>(Sprite(), kSkyOrder);
  scene.srCurrentMapEndLevel->SetEnabled(false);  // one sky serves the play and its end
  scene.srCurrentMapPlay = view.AddChild("MapPlay").Add<SpriteRenderer>(Sprite(), kSkyOrder);

  // The ground keeps its distance from the bottom of the view.
  const int level = std::max(LevelManager::Instance().GetNowSelectLevel(), 1);
  BuildBackdrop(view.AddChild("Scenery", {0, kDesignHalfHeight - camera.orthographicSize}),
                MapData::Instance().GetMapForLevelID(level));

  BuildWallVines(scene, view, camera.orthographicSize);

  SpriteRenderer& shade = view.AddChild("HSBJ").Add<SpriteRenderer>(Sprite::White(), kShadeOrder);
  shade.color = kBlack;
  scene.HSBJ = shade.gameObject().SetScale(Vec2(3000) / shade.sprite->size);
  scene.HSBJ->SetActive(false);

  scene.gameCombo5 = Instantiate("FX/GameScene/fx_combo5", view);
  scene.gameCombo5->SetLocalPosition({0, 1.8f - camera.orthographicSize}).SetActive(false);
}

void BuildGameScene() {
  GameObject& view = GameObject::Create("Main Camera");
  Camera& camera = view.Add<Camera>();
  view.Add<CameraShake>();
  view.AddChild("RedEnvelope", {2.7f, -1.6f});
  BuildBoard(view);

  GameScene& scene = GameObject::Create("GameScene").Add<GameScene>();
  BuildScenery(scene, camera);
  BuildSideWalls(view);
  scene.TopBorder = MakeTopWall(GameObject::Create("TopBorder"), layer::kTopBorder);
  scene.TopBorder2 = MakeTopWall(view.AddChild("TopBorder2"), layer::kTopBorder2);
  BuildGround(scene, view);
  BuildHud(scene, view);
  BuildProps(scene);
  BuildResultPanels(scene);
  BuildTutorial(scene);
}

}  // namespace

void RegisterGameScene() { Scenes::Register(GameEntry::GameScene, BuildGameScene); }

}  // namespace fp
