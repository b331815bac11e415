/*
 * Builds the sample windows and stack pages from kit pieces and registers them under the keys by
 * which they are opened. The builders only lay out and fill in; the behaviour comes from the
 * window and component classes, which find their buttons either by object name or through
 * references assigned here. Registering alone shows nothing.
 */
#include "app/samples/views/sample_views.h"

#include "app/samples/sample_windows.h"
#include "app/samples/stack_samples.h"
#include "app/samples/views/showcase_view.h"
#include "framework/ui/kit/kit.h"
#include "framework/views/window_views.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {
namespace {

// Between them the two windows show every piece of the kit.
void BuildFirstSample(test1Window& window) {
  kit::Dialog dialog(window, UIType::Normal, {560, 700});
  dialog.Title().text = "Sample";
  // Hiding the third star leaves a rating of two out of three.
  kit::Stars(dialog, {0, 200})[2]->SetActive(false);
  GameObject& goal = kit::Panel(dialog, "Goal", "Kit/inset", {0, 70}, {440, 92});
  kit::Icon(goal, "Elf", "Icon/elf", {-160, 0}, 88);
  kit::Label(goal, "GoalText", {40, 0}, {320, 80}, kit::Plain(), "Free all the elves!");
  kit::Label(dialog, "Hint", {0, -8}, {440, 40}, kit::Quiet(), "Choose boosters");
  for (int prop = 0; prop < 3; ++prop) {
    // Centres the row on the dialog: props 0, 1 and 2 stand at x = -140, 0 and 140.
    const Vec2 place{140 * (prop - 1), -96};
    GameObject& booster =
        kit::RoundButton(dialog, "Booster", kit::Blue, place, 104).WithIcon(PropIcon(prop));
    // The badges read 4, 7 and 10, so that one and two digits are both seen.
    kit::Badge(booster, "Badge", kit::Pink, {40, -38}).Label().text = std::to_string(3 * prop + 4);
  }
  // The name is a contract: test1Window::OnOpen adds its listener to "CloseButton", although the
  // label reads "Next".
  kit::Control next = kit::Button(dialog, "CloseButton", kit::Green, {0, -236});
  next.Label().text = "Next";
  kit::Pulse(next);
  kit::ToastBanner(window.gameObject(), {0, -480});
}

void BuildSecondSample(test2Window& window) {
  kit::Dialog dialog(window, UIType::Normal, {620, 820});
  dialog.Title().text = "Controls";
  dialog.Close();
  kit::Pill(dialog, "Lives", "Icon/heart", {-120, 280}).text = "12:40";
  kit::Pill(dialog, "Gold", "Icon/coin", {110, 280}).text = "1250";
  kit::ProgressBar(dialog, "Progress", {0, 196}, {440, 40}).fillAmount = 0.6f;
  kit::InputField(dialog, "Name", {-44, 110}, {352, 68}, "Your name");
  kit::Toggle(dialog, "Agree", {186, 110}).SetOn(true);
  // The content is 780 wide in a view of 480, so 300 of it lies outside and the list has something
  // to scroll.
  ScrollView& list = kit::Scroller(dialog, "Props", {0, -30}, {480, 150}, {780, 150});
  for (int prop = 0; prop < 6; ++prop) {
    // Six cards at steps of 130 run from x = -325 to 325. Being 120 wide, they leave gaps of 10
    // and fill the content's 780 with a margin of 5 at each end.
    const Vec2 place{130 * prop - 325, 0};
    GameObject& card = kit::Panel(list.content, "Card", prop == 1 ? "Kit/card_gold" : "Kit/card",
                                  place, {120, 140});
    // The icons run backwards, from prop 5 on the first card to prop 0 on the last.
    kit::Icon(card, "Prop", PropIcon(5 - prop), {0, 4}, 100);
  }
  kit::Button(dialog, "Video", kit::Blue, {-80, -180}).WithIcon("Icon/video").Label().text = "Free";
  kit::RoundButton(dialog, "Music", kit::Violet, {170, -176}, 84).WithIcon("Icon/music");
  kit::Button(dialog, "Buy", kit::Gold, {-120, -296}, {210, 68})
      .WithIcon("Icon/coin")
      .Label()
      .text = "600";
  kit::Button(dialog, "Sold", kit::Grey, {120, -296}, {210, 68}).Label().text = "Sold out";
}

void BuildLowerStackSample(TestB& sample) {
  kit::Dialog dialog = page::Dialog(page::Stacked(sample), {520, 440});
  dialog.Title().text = "Stack";
  kit::Control open = kit::Button(dialog, "OpenButton", kit::Green, {0, 30});
  open.Label().text = "Open";
  // TestB::Start dereferences firstButton, so it has to be assigned while the template is being
  // built.
  sample.firstButton = open;
  kit::Control idle = kit::Button(dialog, "IdleButton", kit::Grey, {0, -96});
  idle.Label().text = "Nothing";
  sample.secondButton = idle;
}

void BuildUpperStackSample(TestC& sample) {
  kit::Dialog dialog = page::Dialog(page::Stacked(sample), {520, 320});
  dialog.Title().text = "On top";
  kit::Control back = kit::Button(dialog, "BackButton", kit::Pink, {0, -30});
  back.Label().text = "Back";
  // TestC::Start adds its listener through this reference.
  sample.button = back;
}

}  // namespace

// RegisterWindow is given no name, so the window's type comes from the builder's parameter. The
// stack samples go by template path instead, and TestC's must be the constant that the buttons
// pass to UIWindowManager, or opening it would not find this builder.
void RegisterSampleViews() {
  RegisterWindow(BuildFirstSample);
  RegisterWindow(BuildSecondSample);
  Template::Register(TestB::kTemplate, BuildLowerStackSample);
  Template::Register(UIWindowManager::TestC, BuildUpperStackSample);
  RegisterShowcaseScene();
}

}  // namespace fp
