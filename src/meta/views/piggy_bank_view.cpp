/*
 * Builds the piggy bank window and the two pigs in it, which share one set of bones. The resting
 * pig stands in the dialog's showcase. The breaking pig is built from a template on the window's
 * root and starts switched off. Its rig, its effects and the hammer's swings are all timed from
 * the same two moments, kCrack and kBoom, so the blows, the cracks and the burst stay together
 * when either moment moves.
 */
#include "board/views/effect_kit.h"
#include "framework/views/window_views.h"
#include "meta/piggy_bank/jinzu_ui_window.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

// Seconds into the breaking: the hammer's first blow, and its second.
constexpr float kCrack = 0.55f, kBoom = 1.35f;

// Both rigs start from these bones and append their own. The clips address bones by name, so a
// renamed bone has to be renamed in both rigs.
std::vector<Bone> PiggyBones() {
  return {{.name = "body", .sprite = "Piggy/body", .depth = 1},
          {.name = "tail", .parent = "body", .sprite = "Piggy/tail", .at = {120, 124}},
          {.name = "ear", .parent = "body", .sprite = "Piggy/ear", .at = {-24, 186}, .depth = 2},
          {.name = "farEye", .parent = "body", .sprite = "Piggy/eye", .at = {-92, 148}, .depth = 2},
          {.name = "eye", .parent = "body", .sprite = "Piggy/eye", .at = {-40, 140}, .depth = 2}};
}

Rig RestingPiggyRig() {
  std::vector<Bone> bones = PiggyBones();
  bones.push_back({.name = "coin",
                   .parent = "body",
                   .sprite = "Icon/coin",
                   .at = {44, 236},
                   .scale = {0.7f, 0.7f}});
  Rig rig(std::move(bones));
  // The coin is held invisible while the pig pops up, because its own act belongs to the standing
  // clip.
  rig.Add("jinzhu_appear", 0.6f)
      .Scale("body", {0.2f, 1.1f, 1, 1})
      .Squash("body", {1, 1.1f, 0.86f, 1.05f, 1})
      .Fade("coin", {0});
  // The times pair with the four values of the eyes: open until 1.9, a tenth of the height at 2,
  // open again at 2.1. Both eyes use it, so they blink together.
  const Timing blink{{0, 1.9f, 2, 2.1f}};
  // The tracks tell one story: the coin fades in, rises by 8 until 0.6 and has sunk by 80 at 1,
  // the body is squashed lowest at 1.1 as if it had swallowed it, and the ear flicks at 1.15.
  rig.Add("jinzhu_stand", 2.6f)
      .Fade("coin", {0, 1}, {{0, 0.3f}})
      .MoveY("coin", {0, 8, -80}, {{0, 0.6f, 1}})
      .Squash("body", {1, 1.02f, 0.93f, 1.04f, 1}, {{0, 0.95f, 1.1f, 1.3f, 1.5f}})
      .Turn("ear", {0, 0, -16, 8, 0}, {{0, 1, 1.15f, 1.35f, 1.6f}})
      .Turn("tail", {0, 14, -8, 14, -8, 14, 0})
      .ScaleY("eye", {1, 1, 0.1f, 1}, blink)
      .ScaleY("farEye", {1, 1, 0.1f, 1}, blink);
  return rig;
}

Rig BreakingPiggyRig() {
  std::vector<Bone> bones = PiggyBones();
  // The cracks hang on the body and move with its squash. The savings and the two halves have no
  // parent, since they take the body's place once it is gone.
  bones.insert(bones.end(),
               {{.name = "cracks", .parent = "body", .depth = 2},
                {.name = "savings"},
                {.name = "front", .depth = 1},
                {.name = "rear", .depth = 1},
                {.name = "hammer", .sprite = "Piggy/hammer", .at = {190, 262}, .depth = 3}});
  Rig rig(std::move(bones));
  const Timing apart{{kBoom, kBoom + 0.35f}, Ease::OutCubic};
  // A hundredth of a second is in effect a cut, so the body vanishes just as the halves appear.
  const Timing gone{{kBoom, kBoom + 0.01f}};
  const Timing blows{{kCrack - 0.02f, kCrack + 0.06f, kCrack + 0.25f, kCrack + 0.4f}};
  // The hammer draws back 0.14 before each blow and strikes at kCrack and kBoom. For its times to
  // keep rising, kCrack must stay above 0.14 and kBoom more than 0.39 after kCrack; now they are
  // 0.8 apart. The 0.8 after kBoom outlasts the halves' flight of 0.35.
  rig.Add("jinzhu_goumai", kBoom + 0.8f)
      .Turn("hammer", {20, -14, 92, 40, -24, 96},
            {{0, kCrack - 0.14f, kCrack, kCrack + 0.25f, kBoom - 0.14f, kBoom}})
      .Fade("hammer", {0, 1, 1, 0}, {{0, 0.15f, kBoom, kBoom + 0.2f}})
      .Squash("body", {1, 0.8f, 1.07f, 1}, blows)
      .ScaleY("eye", {1, 0.1f, 1.2f, 1}, blows)
      .ScaleY("farEye", {1, 0.1f, 1.2f, 1}, blows)
      .Show("cracks", {"", "Piggy/cracks"}, {0, kCrack})
      .Fade("body", {1, 0}, gone)
      .Show("savings", {"", "Piggy/savings"}, {0, kBoom})
      .Show("front", {"", "Piggy/front"}, {0, kBoom})
      .Show("rear", {"", "Piggy/rear"}, {0, kBoom})
      .MoveX("front", {0, -60}, apart)
      .Turn("front", {0, 20}, apart)
      .MoveX("rear", {0, 60}, apart)
      .Turn("rear", {0, -20}, apart)
      .Event(kBoom, "boom");
  return rig;
}

// Leaves the burst switched off, so building the pig does not show it.
void AddEffect(GameObject& piggy, std::string name, const std::vector<Emitter>& emitters) {
  Burst(piggy, std::move(name), {0, 120}, emitters).SetActive(false);
}

void BuildBreakingPiggy(GameObject& piggy) {
  const fx::Colors golden{kWhite, kit::kGold};
  piggy.SetLocalPosition({0, -170}).SetScale(1.35f).Add<Skeleton>(BreakingPiggyRig());
  // The sparks wait for kCrack by themselves, so they meet the first blow only if this effect
  // starts together with the clip. The second effect has no such delay and belongs to the moment
  // of the "boom" event.
  AddEffect(piggy, "fx_jinzhu_goumai",
            {fx::Gathering(16, 280, golden, kCrack),
             fx::After(kCrack, fx::At({20, 80}, fx::Sparks(14, 150, golden)))});
  AddEffect(piggy, "fx_jinzhu_goumai_boom",
            {fx::Flash(560, Rgb(0xfff2b8)), fx::Wave(560, kit::kGold),
             fx::Debris("Particle/shard", 12, {20, 36}, {Rgb(0xff9cc0), Rgb(0xf583ae)}, 460),
             fx::Debris("Icon/coin", 24, {30, 48}, {kWhite}, 560)});
}

void BuildPiggyBank(jinzuUIWindow& window) {
  GameObject& root = FramelessWindow(window);
  kit::Dialog dialog(root, {600, 800}, "jinzuPanel");
  window.jinzuPanel = kit::PopIn(dialog);
  GameObject& showcase = Showcase(dialog, {0, 150});
  window.jinzuSkeleton = kit::Group(showcase, "jinzuSkeleton", {0, kGround - 8}).SetScale(0.96f);
  window.jinzuSkeleton->Add<Skeleton>(RestingPiggyRig());
  kit::Sparkles(showcase, {0, 5}, 145);
  window.goldNum = kit::Pill(dialog, "goldNum", "Icon/coin", {12, -52}, {300, 62});
  window.Miaosu = kit::Label(dialog, "Miaosu", {0, -152}, {480, 104}, kit::Wrapped());

  kit::Control buy = kit::Button(dialog, "BuyButton", kit::Green, {0, -276}, {340, 96});
  window.PayButton = buy;
  window.Paytext = InkLabel(buy.WithIcon("Icon/video"), "Paytext");
  window.payFace = Sprite("Kit/button_green");
  window.payFaceGrey = Sprite("Kit/button_grey");
  window.TitleText = dialog.Title("TitleText");

  // The backdrop and the breaking pig hang on the root and not on the dialog, so hiding the
  // dialog's panel does not hide them.
  window.jinzuBacj = kit::Group(root, "jinzuBacj");
  kit::Glow(window.jinzuBacj, {}, 1000, Rgb(0x8a3cf0, 0.9f));
  kit::Rays(window.jinzuBacj, {}, 900, Rgb(0xffe08a, 0.7f));
  window.GoumaiSkeleton = Template("GoumaiSkeleton", BuildBreakingPiggy).Instantiate(root);
  window.GoumaiSkeleton->SetActive(false);

  kit::CloseButton(root, "CloseButton", {284, 324});
  kit::ToastBanner(root);
}

}  // namespace

void RegisterPiggyBankView() { RegisterWindow(BuildPiggyBank); }

}  // namespace fp
