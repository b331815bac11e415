/*
 * Builds object trees in code and registers them as templates, so that UIManager and the reward
 * window can be instantiated by path. The manager's tree carries the camera, the canvas with its
 * five layers and the components that UIManager::SetUIManager looks up. The other builders make
 * the reward window, its icons and the burst effect.
 */
#include "framework/views/window_views.h"

#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/reward_window.h"
#include "framework/ui/ui_anim_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_stack_manager.h"

namespace fp {
namespace {

// The raised top bar, at 300, lies between the reward window's mask and its icons.
constexpr int kRewardWindowOrder = 250;
constexpr int kRewardIconOrder = 350;

void BuildManager(GameObject& manager) {
  GameObject& root = manager.AddChild("DefaultUI");
  Camera& camera = root.AddChild("UICamera").Add<Camera>(Camera::Role::Interface);
  GameObject& canvas = root.AddChild("Canvas");
  canvas.Add<ScreenCanvas>(kWindowSortingOrder, camera);
  // A braced list is evaluated from left to right, so the layers become children of the canvas in
  // the order written below, GameUI first and PopUp last.
  const auto layer = [&](const char* name) -> GameObject& {
    return canvas.AddChild(name).Stretch();
  };
  manager.Add<UILayerManager>().UICameraList = {{
      .m_key = root.name,
      .m_root = root,
      .m_camera = camera,
      .m_GameUILayerParent = layer("GameUI"),
      .m_FixedLayerParent = layer("Fixed"),
      .m_NormalLayerParent = layer("Normal"),
      .m_TopbarLayerParent = layer("TopBar"),
      .m_PopUpLayerParent = layer("PopUp"),
  }};
  manager.Add<UIAnimManager>();
  manager.Add<UIStackManager>();
  // Must be below the manager, where SetUIManager searches for it. The three components above must
  // be on the manager itself.
  manager.AddChild("EventSystem").Add<EventSystem>();
}

void BuildRewardWindow(RewardWindow& window) {
  GameObject& root = kit::Window(window, UIType::PopUp);
  window.Get<Canvas>()->sortingOrder = kRewardWindowOrder;
  GameObject& light = kit::PopIn(kit::Group(root, "Light", {0, 140}));
  kit::Glow(light, {}, 1000, Rgb(0x8a3cf0, 0.9f));
  kit::Rays(light, {}, 900, Rgb(0xffc8f0, 0.5f)).blend = Blend::Additive;
  kit::Sparkles(light, {}, 300);
  // Adds one picture for each code, both ends included, so the picture at index i belongs to code
  // kLives + i.
  for (int code = RewardType::kLives; code <= RewardType::kUnlimitedTwoHours; ++code) {
    window.rewardImg.emplace_back(RewardIcon(code));
  }
}

// It rests at 0.6 of this size.
void BuildRewardIcon(GameObject& icon) {
  // At the resting scale of 0.6 this shows as about 142 units a side.
  icon.SetSize({236, 236});
  icon.Add<Canvas>().sortingOrder = kRewardIconOrder;
  icon.Add<Image>().preserveAspect = true;
  kit::Label(icon, "Text", {0, -128}, {260, 90}, kit::Outlined(68));
}

// A flash, and stars and sparks thrown from it.
void BuildRewardBurst(GameObject& burst) {
  constexpr int kPieces = 14;
  constexpr float kSeconds = 0.48f;
  GameObject& flash = kit::Glow(burst, {}, 200, Rgb(0xfff2b8)).gameObject();
  tween::Scale(flash, 2.2f, kSeconds);
  tween::Fade(burst, 0, kSeconds).Eased(Ease::InCubic);
  // Spreads 14 pieces evenly, about 25.7 degrees apart. Even ones are stars that fly 170 units and
  // odd ones sparks that fly 130, so the two kinds alternate.
  for (int i = 0; i < kPieces; ++i) {
    const bool star = i % 2 == 0;
    GameObject& piece =
        kit::Icon(burst, "Piece", star ? "Kit/star" : "Kit/spark", {}, 40).gameObject();
    const Vec2 way = Direction(360.f * i / kPieces);
    tween::LocalMove(piece, way * (star ? 170.f : 130.f), kSeconds).Eased(Ease::OutCubic);
    // The turn depends on the sideways part of the direction, so pieces flying left and right spin
    // opposite ways.
    tween::Rotate(piece, way.x * -160, kSeconds);
  }
}

}  // namespace

void RegisterWindowViews() {
  // UIManager::Init asks for this same path, so the two must change together, and this has to run
  // before the manager is first needed.
  Template::Register("UI/UIManager", BuildManager);
  RegisterWindow(BuildRewardWindow);
  Template::Register(RewardWindow::kIconTemplate, BuildRewardIcon);
  Template::Register(RewardWindow::kBurstTemplate, BuildRewardBurst);
}

}  // namespace fp
