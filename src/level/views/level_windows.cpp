// The ready-go banner, the pause menu and its confirmation, and the shared pieces.
#include "level/views/level_windows.h"

#include "framework/views/window_views.h"
#include "level/windows/exit_ui_window.h"
#include "level/windows/pause_ui_window.h"
#include "level/windows/ready_go_ui_window.h"

namespace fp {
namespace {

// Builds the object trees of three windows, and two pieces that other windows share. A builder
// takes its window component, creates the controls under it and stores references to them in the
// window's fields; RegisterLevelWindows passes the builders on and then calls the other
// registration functions. Row is the component behind AddRow: its late update places the active
// children anew, so a child can be shown or hidden without telling the row. A position set by hand
// on a shown child of a row is overwritten.
class Row : public Component {
 public:
  explicit Row(Vec2 step) : step_(step) {}

 private:
  void LateUpdate() override {
    std::vector<Ref<GameObject>> shown = gameObject().Children();
    // Dropped before the count is taken, so that a hidden child leaves no gap.
    std::erase_if(shown, [](const GameObject& child) { return !child.IsActiveSelf(); });
    for (int i = 0; i < std::ssize(shown); ++i) {
      // Three shown children get -1, 0 and 1 times the step, two get -0.5 and 0.5. With none shown
      // the loop body does not run, so the unsigned size() - 1 cannot wrap.
      shown[i]->SetLocalPosition(step_ * (i - (shown.size() - 1) / 2.f));
    }
  }

  Vec2 step_;
};

GameObject& AddCall(GameObject& band, std::string name, const char* ready, const char* go) {
  GameObject& call = kit::Group(band, std::move(name), {0, 6});
  kit::PopIn(
      kit::Label(call, "Ready", {-112, 0}, {330, 130}, kit::Outlined(84), ready).gameObject(),
      0.1f);
  // The group carries both the rays and the word, so the tilt and the pop-in move them as one.
  GameObject& last = kit::PopIn(kit::Group(call, "Last", {176, 0}).SetRotation(7), 0.5f);
  kit::Rays(last, {}, 420, Rgb(0xffc8f0, 0.7f));
  kit::Label(last, "Go", {}, {260, 170}, kit::Outlined(120, kit::kInk, kit::kGold), go);
  return call;
}

void BuildReadyGo(ReadyGoUIWindow& window) {
  GameObject& band =
      kit::Panel(kit::Overlay(window, UIType::Normal), "Band", "Play/band", {0, 40}, {1000, 200});
  kit::Sparkles(band, {}, 250).SetScale({1.2f, 0.6f});
  // Both calls lie on the same spot of the band and would overlap if they were active together.
  window.ReadyGo1 = AddCall(band, "ReadyGo1", "Ready", "Go!");
  window.ReadyGo2 = AddCall(band, "ReadyGo2", "准备", "开始");
}

// Returns its mark for "off".
GameObject& AddSwitch(GameObject& parent, const std::string& name, const char* icon, float x,
                      Ref<Text>& label) {
  // `name` is a stem: "Sound" gives the objects SoundText, SoundButton and SoundClose. The label
  // goes out through `label`, since the return value is taken.
  constexpr float kDiameter = 96;
  label = kit::Label(parent, name + "Text", {x, -58}, {180, 40}, kit::Plain(28));
  return kit::RoundSwitch(parent, name + "Button", name + "Close", icon, {x, 22}, kDiameter).off;
}

void BuildPause(PauseUIWindow& window) {
  constexpr Vec2 kButton{360, 88};
  kit::Dialog dialog(window, UIType::Normal, {560, 690});
  window.PauseText = dialog.Title("PauseText");
  dialog.Close();

  GameObject& switches = kit::Panel(dialog, "Switches", "Kit/inset", {0, 162}, {400, 180});
  window.SoundClose = AddSwitch(switches, "Sound", "Icon/sound", -92, window.SoundText);
  window.MusicClose = AddSwitch(switches, "Music", "Icon/music", 92, window.MusicText);
  // The three buttons are 114 apart and 88 high, which leaves 26 between them.
  window.ResumeText = kit::Button(dialog, "ResumeButton", kit::Green, {0, 0}, kButton)
                          .WithIcon("Icon/play")
                          .Label("ResumeText");
  window.RetryText = kit::Button(dialog, "RetryButton", kit::Blue, {0, -114}, kButton)
                         .WithIcon("Icon/retry")
                         .Label("RetryText");
  window.QuitText = kit::Button(dialog, "QuitButton", kit::Pink, {0, -228}, kButton)
                        .WithIcon("Icon/home")
                        .Label("QuitText");
}

void BuildExit(ExitUIWindow& window) {
  constexpr Vec2 kButton{224, 88};
  kit::Dialog dialog(window, UIType::Normal, {580, 600});
  window.TitleText = dialog.Title("TitleText");
  dialog.Close();
  kit::Glow(dialog, {0, 104}, 280, Rgb(0xff9dbf, 0.7f));
  kit::Sway(kit::Icon(dialog, "Heart", "Play/broken_heart", {0, 104}, 170).gameObject(), 4);
  window.CenterText =
      kit::Label(dialog, "CenterText", {0, -52}, {380, 100}, kit::Wrapped(kit::Plain(34)));
  window.SureText =
      kit::Button(dialog, "SureButton", kit::Pink, {-122, -186}, kButton).Label("SureText");
  window.playOnText =
      kit::Button(dialog, "ContinueButton", kit::Green, {122, -186}, kButton).Label("playOnText");
  AddStreakWarning(window, dialog, dialog.Bottom());
}

}  // namespace

GameObject& AddRow(GameObject& parent, std::string name, Vec2 position, Vec2 step) {
  return kit::Group(parent, std::move(name), position).Add<Row>(step).gameObject();
}

GameObject& AddFinger(GameObject& parent, std::string name, Vec2 position) {
  GameObject& finger = parent.AddChild(std::move(name), position);
  kit::Pulse(AddImage(finger, "Touch", "Play/ring", {}, {64, 64}).gameObject(), 0.25f, 0.9f);
  // The pivot is read from the loaded sprite, so that the hand turns about the point its picture
  // defines and not about its middle.
  Image& hand = AddImage(finger, "Hand", "Icon/finger");
  kit::Bob(hand.gameObject().SetPivot(hand.sprite->pivot).SetRotation(20), {0, 9}, 0.9f);
  return finger;
}

void RegisterLevelWindows() {
  RegisterWindow(BuildReadyGo);
  RegisterWindow(BuildPause);
  RegisterWindow(BuildExit);
  RegisterPlayWindow();
  RegisterPurchaseWindows();
  RegisterStreakWindows();
  RegisterTutorialViews();
}

}  // namespace fp
