/*
 * Registers the builders of the three scenes that start the game or return to the map. The
 * bootstrap scene only holds an InitScene, while the first scene's builder also makes the splash
 * and the platform objects, once per run. In the map's scene the new MainScene finds an earlier
 * Instance, removes its own object and opens the map.
 */
#include "app/views/startup_views.h"

#include "app/startup/main_scene.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/kit/motion.h"
#include "framework/ui/kit/pieces.h"
#include "platform/host/tambrel_game_init.h"
#include "platform/host/tambrel_system.h"
#include "platform/host/tambrel_system_old.h"

namespace fp {
namespace {

// Over the transition, whose picture is the same but has no title.
constexpr int kSplashOrder = 1000;

// The caller passes y already scaled to the picture, but the text keeps its size on every screen.
void AddTitle(GameObject& splash, float y) {
  TextStyle style = kit::Outlined(108, kit::kInk);
  style.outline = 9;
  style.shadow = 9;
  constexpr char kTitle[] =
      "<color=#ffe066>Flinder</color><color=#ff8fb8>p</color><color=#8fdcff>o</color>"
      "<color=#a6f06a>p</color>";
  GameObject& title = kit::Label(splash, "Title", {0, y}, {680, 170}, style, kTitle).gameObject();
  kit::Bob(title.SetRotation(3), {0, 6}, 2.4f);
}

GameObject& BuildSplash(GameObject& parent) {
  GameObject& canvas = parent.AddChild("SplashCanvas");
  canvas.Add<ScreenCanvas>(kSplashOrder);
  GameObject& splash = canvas.AddChild("splash_bg");
  const Image& picture = AddImage(splash, "Picture", "LoadingScene/splash_en");
  const Vec2 cover = Screen::CanvasSize() / picture.sprite->size;
  // The larger ratio makes the picture cover the canvas, cropping what sticks out. For a canvas of
  // 750 x 1500 and a picture of 750 x 1000 the ratios are 1 and 1.5, so it is scaled by 1.5 and
  // overlaps at the sides.
  const float scale = std::max(cover.x, cover.y);
  picture.gameObject().SetPivot({0.5f, 0.5f}).SetScale(scale);
  // Scaling the offset as well keeps the title over the same spot of the picture.
  AddTitle(splash, 370 * scale);
  return splash;
}

MainScene& AddStartupObject() { return GameObject::Create("MainScene").Add<MainScene>(); }

void BuildFirstScene() {
  // MainScene sets Instance in its Start, which has to run after this builder. On the first load
  // the check below therefore still finds it empty.
  MainScene& startup = AddStartupObject();
  // What follows is kept for the whole run, so only the scene's first load makes it.
  if (MainScene::Instance) return;
  // As a child of the start-up object, the splash is kept across scenes along with it.
  startup.splash_bg = BuildSplash(startup.gameObject());
  // MainScene::Start dereferences TambrelSystem::instance, so this object has to be made in the
  // same build.
  GameObject::Create(TambrelSystem::kObjectName).Add<TambrelSystem>();
  GameObject::Create("TambrelSystemOld").Add<TambrelSystemOld>();
  GameObject::Create("TambrelGameInit").Add<TambrelGameInit>().defaultAvatar =
      Sprite("Common/default_avatar");
}

}  // namespace

void RegisterStartupViews() {
  Scenes::Register(kBootstrapScene, [] { GameObject::Create("InitScene").Add<InitScene>(); });
  Scenes::Register(GameEntry::MainScene, BuildFirstScene);
  Scenes::Register(GameEntry::LevelScene, [] { AddStartupObject(); });
}

}  // namespace fp
