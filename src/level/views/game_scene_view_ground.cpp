// What stands on the ground of a level: the witch, the launcher and the four cauldrons. Places are
// in world units from a point 1.1 above the bottom of the view.
#include "board/layers.h"
#include "board/ready_bubble_controller.h"
#include "board/views/effect_kit.h"
#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"
#include "level/game_scene.h"
#include "level/views/game_scene_view.h"
#include "level/views/witch_view.h"

namespace fp {
namespace {

constexpr Vec2 kWitchFeet{-1.68f, 1.2f};
constexpr Vec2 kLauncher{0, 1.73f};
constexpr float kSwapRadius = 0.8f;
constexpr Vec2 kSlots[] = {{0, 0.27f}, {0.6f, -0.26f}, {-0.6f, -0.3f}};  // from kLauncher

constexpr float kBucketWidth = 1.8f, kBrewHeight = 0.72f;
// The trigger begins where a falling bubble has sunk behind the pot, and has no bottom to speak of.
constexpr float kCatchDepth = 0.8f, kCatchHeight = 40;
constexpr Vec2 kSocket{0, -0.52f};

// Around the bubbles' 5.
constexpr int kBehindBubbles = 3, kBeforeBubbles = 12;

GameObject& AddSprite(GameObject& parent, std::string name, const std::string& sprite, Vec2 place,
                      int order) {
  return parent.AddChild(std::move(name), place)
      .Add<SpriteRenderer>(Sprite(sprite), order)
      .gameObject();
}

// Its children are measured in canvas units.
GameObject& AddCanvas(GameObject& parent, std::string name, int order) {
  return parent.AddChild(std::move(name))
      .SetScale(1 / kPixelsPerUnit)
      .Add<Canvas>(order)
      .gameObject();
}

GameObject& AddHiddenEffect(GameObject& parent, const char* path, Color color) {
  GameObject& effect = Instantiate(path, parent);
  effect.Get<Renderer>()->color = color;
  effect.SetActive(false);
  return effect;
}

// When the level ends the stand sinks by 15 while she jumps by as much, and she is turned about her
// pivot and walked 4 to the left of it. These places bring her back to where she stood.
void BuildWitchStand(GameScene& scene) {
  constexpr Vec2 kStand{0, -1}, kFromPivot{-2, 0};
  scene.GameOverMove2 = scene.DownObject->AddChild("GameOverMove2", kStand);
  scene.GameOverMove3 =
      scene.GameOverMove2->AddChild("GameOverMove3", kWitchFeet - kStand - kFromPivot);
  scene.jlxzObj = scene.GameOverMove3->AddChild("jlxzObj", kFromPivot);
  BuildWitch(scene.jlxzObj);
}

void BuildLauncher(GameScene& scene) {
  GameObject& launcher = scene.GameOverMove1->AddChild("Launcher", kLauncher);
  launcher.Add<ReadyBubbleController>();
  launcher.Add<CircleCollider>(kSwapRadius, layer::kChangeBubble);
  AddSprite(launcher, "Stump", "Launcher/stump", {0, -0.58f}, kBehindBubbles);
  AddSprite(launcher, "Ring", "Launcher/ring", {}, kBehindBubbles);
  kit::Spin(AddSprite(launcher, "Arrows", "Launcher/arrows", {}, kBehindBubbles), -9);
  for (int slot = 1; slot <= std::ssize(kSlots); ++slot) {
    launcher.AddChild("-Ready" + std::to_string(slot) + "Parent", kSlots[slot - 1]);
  }
  scene.moveText = kit::Label(AddCanvas(launcher, "Moves", kBeforeBubbles), "moveText", {0, -28},
                              {72, 48}, kit::Outlined(34));
  BuildAim(launcher.AddChild("Aim", kSlots[0]));
}

FZDownBorder& BuildBucket(GameObject& parent, int index) {
  const std::string number = std::to_string(index);
  GameObject& pot = parent.AddChild("FZ" + number, {(index - 2.5f) * kBucketWidth, kBrewHeight});
  pot.tag = pot.name;
  FZDownBorder& bucket = pot.Add<FZDownBorder>();
  BoxCollider& mouth = pot.Add<BoxCollider>(Vec2{kBucketWidth, kCatchHeight}, layer::kFallBorder);
  mouth.SetOffset({0, -kCatchDepth - kCatchHeight / 2});
  mouth.SetTrigger(true);

  AddSprite(pot, "IdleBrew", "Cauldron/brew_idle", {}, kBehindBubbles);
  AddSprite(pot, "Pot", "Cauldron/pot", {}, kBeforeBubbles);
  bucket.FXParent = pot.AddChild("FXParent");

  GameObject& skill = pot.AddChild("skill", kSocket);
  bucket.skill = skill;
  skill.Add<BoxCollider>(Vec2{1.6f, 1}, layer::kUseSkill);
  AddSprite(skill, "Brew", "Cauldron/brew_" + number, -kSocket, kBehindBubbles);
  const fx::Hue& hue = fx::kSkillHues[index - 1];
  Instantiate("FX/FZ/fx_simmer", skill).SetLocalPosition(-kSocket).Get<Renderer>()->color =
      hue.light;
  GameObject& dial = AddCanvas(skill, "Dial", kBeforeBubbles + 1);
  AddImage(dial, "Socket", "Cauldron/socket");
  AddImage(dial, "Dregs", "Cauldron/level").color = Lerp(hue.dark, kit::kInk, 0.4f);
  bucket.skillImg2 = AddImage(dial, "skillImg2", "Cauldron/level");
  bucket.skillImg2->color = hue.body;
  bucket.skillImg2->fill = Image::Fill::FromBottom;
  bucket.skillImg = AddImage(dial, "skillImg", "Cauldron/meter");
  bucket.skillImg->color = hue.light;
  bucket.skillImg->fill = Image::Fill::Clockwise;
  AddImage(dial, "Icon", "Skill/" + number, {}, {46, 46});

  bucket.jinengLight = AddHiddenEffect(pot, "FX/FZ/jinengLight", hue.body);
  bucket.parLizi = AddHiddenEffect(pot, "FX/FZ/parLizi", hue.light);
  return bucket;
}

}  // namespace

void BuildGround(GameScene& scene, GameObject& camera) {
  scene.DownObject = camera.AddChild("DownObject");
  BuildWitchStand(scene);
  scene.GameOverMove1 = scene.DownObject->AddChild("GameOverMove1");
  BuildLauncher(scene);
  scene.FZ1 = BuildBucket(scene.GameOverMove1, 1);
  scene.FZ2 = BuildBucket(scene.GameOverMove1, 2);
  scene.FZ3 = BuildBucket(scene.GameOverMove1, 3);
  scene.FZ4 = BuildBucket(scene.GameOverMove1, 4);
}

}  // namespace fp
