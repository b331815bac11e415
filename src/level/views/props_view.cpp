// The three prop buttons of the bottom bar, and the icons of the boosters' intro.
#include "framework/ui/kit/kit.h"
#include "framework/ui/reward_type.h"
#include "level/game_scene.h"
#include "level/views/level_extras.h"

namespace fp {
namespace {

// Builds the three prop buttons of the scene's bottom bar and five booster icons under its top
// layer. BuildProps passes the scene's own fields to AddPropButton, which fills them with the
// badge and the count and ties the button to a method of GameScene. Both GameOverMoveUIDown and
// topUI must exist by then.
constexpr Vec2 kBadge{29, -17};

void AddPropButton(GameScene& scene, int place, const std::string& name, void (GameScene::*use)(),
                   Ref<Image>& badge, Ref<Text>& count) {
  // `place` is -1, 0 or 1 and sets both position and picture: -1 gives x = -100 and PropIcon(3), 1
  // gives x = 100 and PropIcon(5).
  GameObject& button =
      kit::RoundButton(scene.GameOverMoveUIDown, name + "Button", kit::Blue, {100 * place, 2}, 68)
          .OnClick(scene, use);
  GameObject& icon = kit::Icon(button, "Icon", PropIcon(4 + place), {}, 56).gameObject();
  // Badge and count are children of the icon and share one spot; the count comes second, to lie on
  // top.
  badge = kit::Icon(icon, name + "Image", "", kBadge, 42);
  count =
      kit::Label(icon, name + "Text", kBadge, {32, 32}, kit::Outlined(21, kit::RimOf(kit::Pink)));
}

GameObject& AddBoosterIcon(GameObject& stage, std::string name, std::string_view sprite) {
  GameObject& icon = kit::Icon(stage, std::move(name), sprite, {}, 180).gameObject();
  icon.SetActive(false);
  return icon;
}

}  // namespace

void BuildProps(GameScene& scene) {
  AddPropButton(scene, -1, "Bomb", &GameScene::UseProps1, scene.BombImage, scene.BombText);
  AddPropButton(scene, 0, "Arrow", &GameScene::UseProps2, scene.ArrowImage, scene.ArrowText);
  AddPropButton(scene, 1, "CaiQiu", &GameScene::UseProps3, scene.CaiQiuImage, scene.CaiQiuText);
  scene.SkillAdd = Sprite("Play/badge_add");
  scene.SkillNOAdd = Sprite("Kit/round_pink");
  scene.SkillLockImage = Sprite("Icon/lock");

  GameObject& stage = scene.topUI->AddChild("Boosters", {0, -30});
  scene.playProp1 = AddBoosterIcon(stage, "playProp1", PropIcon(0));
  scene.playProp2 = AddBoosterIcon(stage, "playProp2", PropIcon(1));
  scene.playProp3 = AddBoosterIcon(stage, "playProp3", PropIcon(2));
  // Shows the same picture as playProp3.
  scene.playProp4 = AddBoosterIcon(stage, "playProp4", PropIcon(2));
  scene.playPropMagicPower = AddBoosterIcon(stage, "playPropMagicPower", "Charge/2");
}

}  // namespace fp
