// The level-start window and its booster toggles.
#include "framework/startup/game_entry.h"
#include "framework/views/window_views.h"
#include "level/views/level_windows.h"
#include "level/windows/play_skill_item.h"
#include "level/windows/play_window.h"

namespace fp {
namespace {

// Builds the window that precedes a level, with its stars, goal, start button, guide and row of
// boosters. BuildPlayWindow creates the tree and fills the PlayWindow fields, while
// BuildBoosterToggle dresses a single toggle, which is instantiated into the row and left
// inactive. The order of adding matters, because later objects are drawn over earlier ones: the
// guide's shade has to come after the dialog's contents and before the boosters.
constexpr Vec2 kBadge{40, -38};

void BuildBoosterToggle(GameObject& toggle) {
  PlaySkillItem& item = toggle.Add<PlaySkillItem>();
  // The places count: 0 to 2 are the booster pictures and 3 is the lock.
  item.SkillImage = {Sprite(PropIcon(0)), Sprite(PropIcon(1)), Sprite(PropIcon(2)),
                     Sprite("Icon/lock")};
  GameObject& button = kit::RoundButton(toggle, "SkillButton", kit::Blue, {}, 104)
                           .OnClick(item, &PlaySkillItem::SelectSkill);
  item.SkillIcon = kit::Icon(button, "SkillIcon", "", {}, 0);
  item.SkillIcon->gameObject().SetScale(0.66f);

  item.countBadge = Sprite("Kit/round_pink");
  item.buyBadge = Sprite("Kit/round_green");
  item.SkillNumBG = kit::Icon(button, "SkillNumBG", "", kBadge, 56).gameObject();
  // A child of the badge, so hiding the badge hides the number with it.
  item.SkillNumText =
      kit::Label(item.SkillNumBG, "SkillNumText", {}, {40, 40}, kit::Plain(30, kWhite));
  // The tick takes the same corner as the count badge and is added after it, so it covers the
  // badge when both are shown.
  item.Select =
      kit::PopIn(kit::Badge(button, "Select", kit::Green, kBadge, 46).WithIcon("Icon/check"));
  item.UnSkillRemark = kit::Group(button, "UnSkillRemark");
  item.shouzhi = AddFinger(toggle, "shouzhi", {10, -26});
  // A canvas of its own, one order above the windows, keeps the finger in front of whatever else
  // the window draws.
  item.shouzhi->Add<Canvas>(kWindowSortingOrder + 1);
}

// Dims the rest of the dialog, but takes no press: the window itself ignores them meanwhile.
void AddGuide(PlayWindow& window, GameObject& dialog) {
  window.GuidBG = kit::Group(dialog, "GuidBG");
  // Far larger than the 560 by 740 dialog, so the shade reaches well past its edges.
  AddImage(window.GuidBG, "Shade", "Kit/white", {}, {3000, 3000}).color = Rgb(0x140833, 0.6f);
  GameObject& speech = kit::Panel(window.GuidBG, "Speech", "Kit/speech", {0, 132}, {540, 170});
  kit::PopIn(speech, 0.2f);
  kit::Bob(kit::Icon(speech, "Elf", "Icon/elf", {-204, 0}, 96).gameObject(), {0, 5});
  window.GuidText =
      kit::Label(speech, "GuidText", {46, 2}, {390, 136}, kit::Wrapped(kit::Plain(28, kit::kInk)))
          .gameObject();
}

void BuildPlayWindow(PlayWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {560, 740});
  window.LevelNumberText = dialog.Title("LevelNumberText");
  dialog.Close();
  const auto stars = kit::Stars(dialog, {0, 244});
  // Assigns the three stars to the window's fields in the order of the array.
  std::tie(window.Star1, window.Star2, window.Star3) = std::tie(stars[0], stars[1], stars[2]);

  GameObject& goal = kit::Panel(dialog, "Goal", "Kit/inset", {0, 110}, {440, 92});
  kit::Bob(kit::Icon(goal, "Elf", "Icon/elf", {-162, 2}, 92).gameObject(), {0, 3});
  window.RemarkText = kit::Label(goal, "RemarkText", {42, 0}, {316, 60});
  kit::Label(dialog, "Choose", {0, 28}, {440, 40}, kit::Quiet(),
             GameEntry::IsEnglish() ? "Choose boosters" : "选择道具");

  kit::Control play = kit::Button(dialog, "StartBtn", kit::Green, {0, -250});
  window.PlayBtn = kit::Pulse(play, 0.025f);
  window.PlayBtnText = play.Label("PlayBtnText");
  // It does nothing, so it must not look like an offer: a wish on its own line over Play, which
  // stays in the middle whether the wish shows or not.
  window.FreeBtn = kit::Group(dialog, "FreePower", {0, -156}, {440, 36});
  // A pressed scale of 1 leaves the size as it is, so a press gives no visible answer.
  window.FreeBtn->Add<Button>().pressedScale = 1;
  window.FreeBtnText = kit::Label(window.FreeBtn, "FreeBtnText", {}, {440, 36}, kit::Quiet(26));

  // Before the row, so that the boosters stay bright above the shade while the guide is shown.
  AddGuide(window, dialog);
  GameObject& row = AddRow(dialog, "Boosters", {0, -58}, {140, 0});
  window.SkillSelectItem = Template("SkillSelectItem", BuildBoosterToggle).Instantiate(row);
  // The row skips inactive children, so this one takes up no place in it.
  window.SkillSelectItem->SetActive(false);
}

}  // namespace

void RegisterPlayWindow() { RegisterWindow(BuildPlayWindow); }

}  // namespace fp
