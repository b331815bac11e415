// The mystery box, and the reward-box page that looks like it.
#include "engine/animation/skeleton.h"
#include "engine/render/particles.h"
#include "framework/views/window_views.h"
#include "platform/pages/cash_icon_controller.h"
#include "platform/pages/mysterious_box_ui_window.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/reward_page.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

constexpr Vec2 kBoxPlace{0, -90};

// It stands on its origin. "rattle" lets the cash peep out; "open" shows it.
Rig BoxRig(const std::string& kind) {
  // The three notes hang from the "cash" bone, so a clip that moves that bone lifts them together
  // and leaves their own places and turns alone.
  const auto cash = [](const char* name, Vec2 at, float turn) {
    return Bone{.name = name,
                .parent = "cash",
                .sprite = CashIconController::IconPath(),
                .at = at,
                .turn = turn,
                .scale = {1.3f, 1.3f}};
  };
  Rig rig({{.name = "root"},
           {.name = "light",
            .parent = "root",
            .sprite = "Kit/glow",
            .at = {0, 200},
            .scale = {1.9f, 0.9f},
            .color = kit::kGold},
           {.name = "cash", .parent = "root", .at = {0, 130}},
           cash("left", {-76, -8}, 24),
           cash("right", {76, -8}, -30),
           cash("middle", {}, -8),
           {.name = "box", .parent = "root", .sprite = "Box/" + kind},
           {.name = "lid", .parent = "root", .sprite = "Box/" + kind + "_lid", .at = {0, 180}}});
  // Nine beats, one for each value in the tracks of "rattle". The last, 2.2, is also the length of
  // the clip, so the two must change together.
  const Timing beats{{0, 0.5f, 0.7f, 0.9f, 1.1f, 1.4f, 1.6f, 1.75f, 2.2f}};
  // The box squats at 0.7, throws the lid and the cash up at 0.9, holds them until 1.4 and has
  // them down again at 1.6. Each track ends on the value it starts with, so the loop shows no
  // jump.
  rig.Add("rattle", 2.2f)
      .Squash("root", {1, 1, 0.9f, 1.07f, 1, 1, 0.95f, 1, 1}, beats)
      .Turn("root", {0, 0, 0, 3, -3, 2, 0, 0, 0}, beats)
      .MoveY("lid", {0, 0, 0, 72, 62, 68, 0, 0, 0}, beats)
      .Turn("lid", {0, 0, 0, 7, -4, 5, 0, 0, 0}, beats)
      .MoveY("cash", {0, 0, 0, 76, 70, 74, 0, 0, 0}, beats)
      .Fade("light", {0.2f, 0.2f, 0.2f, 1, 1, 1, 0.2f, 0.2f, 0.2f}, beats);
  // The lid hovers between 130 and 140 above its resting place, well over the cash at 90, and ends
  // where it began, since this clip loops as well.
  rig.Add("open", 2).MoveY("lid", {130, 140, 130}).Turn("lid", {10}).MoveY("cash", {90});
  return rig;
}

GameObject& AddBox(GameObject& parent, std::string name, const std::string& kind,
                   std::string clip = "rattle") {
  GameObject& box = kit::Group(parent, std::move(name), kBoxPlace);
  // The kind is part of the sprite names: "violet" needs both Box/violet and Box/violet_lid.
  box.Add<Skeleton>(BoxRig(kind)).Opening(std::move(clip), /*loop=*/true);
  return box;
}

// The light, the title and the cushion that a box stands on.
void BuildStage(GameObject& root) {
  const Vec2 middle{0, 70};
  kit::Glow(root, middle, 1050, Rgb(0x8a3cf0, 0.95f));
  kit::Rays(root, middle, 1000, Rgb(0xffd98a, 0.55f)).blend = Blend::Additive;
  kit::Group(root, "Motes", middle)
      .Add<ParticleSystem>()
      .Emit({.sprite = "Particle/star",
             .rate = 7,
             .warm = true,
             .life = {1.6f, 2.4f},
             .radius = 130,
             .speed = {60, 110},
             .size = {14, 30},
             .spin = {-90, 90},
             .colors = {kit::kGold, kWhite, Rgb(0xff9cc0)}});
  page::Say(kit::Ribbon(root, "Title", {0, 430}, 1.1f), page_text::kMysteryBox);
  // Placed relative to the box, at -90 - 14 = -104, so the cushion follows if kBoxPlace changes.
  AddImage(root, "Cushion", "Box/cushion", kBoxPlace + Vec2{0, -14});
}

Text& AddLine(GameObject& root, std::string name, float y, Color letters = kWhite) {
  return kit::Label(root, std::move(name), {0, y}, {660, 56},
                    kit::Outlined(32, kit::kInk, letters));
}

kit::Control AddOpenButton(GameObject& root, std::string name) {
  kit::Control open =
      page::Audible(kit::Button(root, std::move(name), kit::Green, {0, -372}, {380, 104}));
  page::Say(open.Label(), page_text::kOpen);
  page::VideoSign(kit::Pulse(open, 0.03f));
  return open;
}

void BuildMysteryBox(mysteriousBoxUIWindow& window) {
  GameObject& root = kit::Window(window, UIType::Normal);
  BuildStage(root);
  // Both boxes stand in the same place. InitUI leaves just one of them active, chosen by
  // isOversea.
  window.BoxEN = AddBox(root, "BoxEN", "violet");
  window.BoxCN = AddBox(root, "BoxCN", "red");
  kit::Sparkles(root, {0, 80}, 250);
  page::Say(AddLine(root, "Hint", -218), page_text::kWatchToOpen);
  window.WithdrawGap = AddLine(root, "WithdrawGap", -270, kit::kGold);

  // InitUI binds its listeners by the names "AgreementButton" and "RefuseButton", so a button
  // renamed here has to be renamed there too.
  GameObject& agree = AddOpenButton(root, "AgreementButton");
  kit::Control refuse =
      page::Audible(kit::Button(root, "RefuseButton", kit::Violet, {0, -492}, {280, 68}));
  page::Say(refuse.Label(), page_text::kRefuse);
  // The order matters: WayOut() takes the object at index 1, which OnEnable hides for the first
  // seconds. Swapped, the window would hold back the button that opens the box.
  window.m_objectList = {agree, kit::FadeIn(refuse, 0.4f)};
}

void BuildRewardPage(RewardPage& box) {
  GameObject& screen = page::Screen(box);
  box.boxArea = kit::PopIn(kit::Group(screen, "boxArea"));
  GameObject& area = box.boxArea;
  BuildStage(area);
  box.closeBox = AddBox(area, "closeBox", "violet");
  box.openBox = AddBox(area, "openBox", "violet", "open");
  box.boxTalk = page::Say(AddLine(area, "boxTalk", -218), page_text::kWatchToOpen).gameObject();
  box.boxTalkNew =
      page::Say(AddLine(area, "boxTalkNew", -218), page_text::kNewcomerGift).gameObject();
  // The open box shares its place with the closed one, and the newcomer's line shares its place
  // with the hint, so one of each pair has to start hidden.
  for (GameObject& spare : {box.openBox, box.boxTalkNew}) spare.SetActive(false);
  box.boxMoneyTip = AddLine(area, "boxMoneyTip", -270, kit::kGold);
  // Worked out once, as the page is built, from the balance known by then. It stays empty when
  // there is no balance to read or nothing is missing.
  box.boxMoneyTip->text = box.GetMoneyTip();
  AddOpenButton(area, "OpenButton").OnClick(box, &RewardPage::OpenBox);
  // The lambda refers to the screen's object itself, not to the local name, so it remains good
  // after this function returns. The button sits inside that screen.
  page::Audible(kit::CloseButton(area, "CloseButton", {300, 330})).OnClick([&screen] {
    screen.SetActive(false);
  });
}

}  // namespace

// The canvas path is the key by which PagesController makes the page, so both sides use the same
// constant.
void RegisterBoxViews() {
  RegisterWindow(BuildMysteryBox);
  Template::Register(PagesController::kRewardCanvas, BuildRewardPage);
}

}  // namespace fp
