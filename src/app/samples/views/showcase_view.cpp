/*
 * Builds one scene out of code that elsewhere serves the level and the interface, so that the
 * engine's parts can be seen together. The sky and backdrop come first, then the witch, the
 * particle fountain and the falling bubbles, and last a screen canvas with the greetings. Sorting
 * orders decide what covers what, and kGroundY is shared by the witch's feet and the floor on
 * which the bubbles land.
 */
#include "app/samples/views/showcase_view.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"
#include "level/views/backdrop_view.h"
#include "level/views/witch_view.h"

namespace fp {
namespace {

constexpr float kGroundY = -4.6f;
constexpr int kFigureOrder = 10;
// Far above kFigureOrder, so the dialog is drawn over the fountain and the bubbles.
constexpr int kCanvasOrder = 100;

void AddFallingBubbles(GameObject& world) {
  constexpr float kRadius = 0.32f;
  // The box is 2 high and centred 1 below kGroundY, which puts its upper edge exactly at kGroundY.
  BoxCollider& ground = world.AddChild("Ground", {0, kGroundY - 1}).Add<BoxCollider>(Vec2{20, 2});
  ground.bounciness = 0.8f;
  for (int colour = 1; colour <= 5; ++colour) {
    // The bubbles climb from (0, -0.9) for colour 1 to (2.8, 1.5) for colour 5. Steps of 0.7
    // exceed the diameter of 0.64, so they start apart, and the differing heights make them land
    // one after another.
    GameObject& bubble = world.AddChild("Bubble", {0.7f * colour - 0.7f, 0.6f * colour - 1.5f});
    // The picture sits on a child so that its scale of 0.25 does not shrink the collider, which
    // belongs to the bubble itself.
    bubble.AddChild("Picture").SetScale(0.25f).Add<SpriteRenderer>(
        Sprite("Bubble/" + std::to_string(colour)), kFigureOrder);
    bubble.Add<CircleCollider>(kRadius);
    bubble.Add<Rigidbody>();
  }
}

void AddGreetings(GameObject& canvas) {
  kit::Dialog dialog(canvas, {560, 440});
  dialog.Body().SetLocalPosition({0, 300});
  dialog.Title().text = "Flinderpop";
  kit::Label(dialog, "English", {0, 110}, {460, 64}, kit::Outlined(44), "Free all the elves!");
  kit::Label(dialog, "Chinese", {0, 44}, {460, 64}, kit::Outlined(44), "解救所有小精灵！");
  kit::Label(dialog, "Hindi", {0, -26}, {460, 76}, kit::Outlined(44), "सभी परियों को छुड़ाएँ!");
  kit::Control play = kit::Button(dialog, "Play", kit::Green, {0, -122});
  play.Label().text = "Play";
  kit::Pulse(play);
}

void BuildShowcase(GameObject& world) {
  world.AddChild("Camera").Add<Camera>();
  world.AddChild("Sky").Add<SpriteRenderer>(Sprite("Atlas/AtlasMapimage/map_01"), kSkyOrder);
  BuildBackdrop(world, 1);

  GameObject& witch = world.AddChild("Witch", {-2, kGroundY});
  BuildWitch(witch);
  // BuildWitch must have added the skeleton already, as the result is used without a check.
  witch.Get<Skeleton>()->Play("combo", /*loop=*/true);

  ParticleSystem& fountain =
      world.AddChild("Fountain", {-0.6f, -3}).Add<ParticleSystem>(Units::World);
  fountain.sortingOrder = kFigureOrder;
  fountain.Emit({.sprite = "Particle/star",
                 .rate = 24,
                 .life = 1.2f,
                 .angle = {60, 110},
                 .speed = {350, 520},
                 .gravity = 600,
                 .size = {18, 34},
                 .spin = {-180, 180},
                 .colors = {kit::kGold, kWhite}});
  AddFallingBubbles(world);

  GameObject& canvas = world.AddChild("Canvas");
  canvas.Add<ScreenCanvas>(kCanvasOrder);
  AddGreetings(canvas);
}

}  // namespace

void RegisterShowcaseScene() {
  // The template is built inside the callback, so each load of the scene makes a fresh world.
  Scenes::Register(kShowcaseScene, [] { Template("Showcase", BuildShowcase).Instantiate(); });
}

}  // namespace fp
