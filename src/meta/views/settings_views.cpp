/*
 * Builds the settings window and the developers' panel, and registers both. Each builder lays out
 * its dialog from top to bottom and stores in the window the parts that the window works with
 * later, such as captions, marks and input fields. Rows and switches that repeat come from small
 * helpers, which derive the names of their objects from one given name.
 */
#include "engine/system/device.h"
#include "framework/views/window_views.h"
#include "meta/dialogs/cdkey_ui_window.h"
#include "meta/dialogs/setting_ui_window.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

// What the window keeps of a switch: the mark from the button's off state, and the caption, which
// is built empty.
struct Switch {
  Ref<GameObject> offMark;
  Ref<Text> caption;
};

// All names grow from `name`: "Sound" gives the panel "Sound" with "SoundButton", "SoundClose" and
// "SoundText". The panels are 224 wide, so centres at -120 and 120 leave 16 units between them.
Switch AddSwitch(GameObject& dialog, const std::string& name, std::string_view icon, float x) {
  constexpr float kDiameter = 124;
  GameObject& plate = kit::Panel(dialog, name, "Kit/inset", {x, 136}, {224, 220});
  const kit::SoundSwitch button =
      kit::RoundSwitch(plate, name + "Button", name + "Close", icon, {0, 28}, kDiameter);
  return {button.off, kit::Label(plate, name + "Text", {0, -72}, {190, 48}, kit::Plain(34))};
}

void BuildSettings(SettingUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {580, 700});
  const Switch sound = AddSwitch(dialog, "Sound", "Icon/sound", -120);
  window.SoundClose = sound.offMark;
  window.SoundText = sound.caption;
  const Switch music = AddSwitch(dialog, "Music", "Icon/music", 120);
  window.MusicClose = music.offMark;
  window.MusicText = music.caption;

  window.RateText = kit::Button(dialog, "RateButton", kit::Blue, {0, -52}, {400, 96})
                        .WithIcon("Kit/star")
                        .Label("RateText");
  window.SupportText = kit::Button(dialog, "SupporButton", kit::Violet, {0, -172}, {400, 96})
                           .WithIcon("Icon/elf")
                           .Label("SupportText");
  kit::Label(dialog, "Version", {0, -272}, {360, 36}, kit::Quiet(24),
             "Flinderpop " + Device::appVersion);
  window.TitleText = dialog.Title("TitleText");
  dialog.Close();
}

// Returns the row, whose middle is left for a field or a label.
GameObject& AddTool(GameObject& list, const std::string& button, std::string_view icon,
                    kit::Hue hue, std::string verb) {
  GameObject& row = kit::Panel(list, button + "Row", "Kit/card", {}, {520, 116});
  kit::Icon(row, "Icon", icon, {-202, 3}, 80);
  kit::Button(row, button, hue, {166, 6}, {150, 70}).Label("Text", std::move(verb));
  return row;
}

// It is for developers, so it is in English in both flavours.
void BuildDeveloperPanel(CDkeyUIWindow& window) {
  // The room between a row's icon and its button: it spans -148 to 76, while the icon ends at -162
  // and the button begins at 91.
  constexpr Vec2 kMiddle{-36, 4}, kRoom{224, 68};
  // Enough for any level, and too short for a number of lives that overflows their refill time.
  constexpr size_t kDigits = 4;
  kit::Dialog dialog(window, UIType::Normal, {620, 680});
  // Rows are 116 high and 126 apart, which leaves 10 between them.
  GameObject& list = Lineup(dialog, "Tools", {0, -26}, {0, -126});
  kit::Label(AddTool(list, "CoinSure", "Icon/coins_medium", kit::Green, "Add"), "Amount", kMiddle,
             kRoom, kit::Plain(), std::to_string(CDkeyUIWindow::kGoldGift) + " coins");
  window.tiliText = kit::InputField(AddTool(list, "tiliSure", "Icon/heart", kit::Green, "Add"),
                                    "tiliText", kMiddle, kRoom, "Lives, + or -");
  window.levelText = kit::InputField(AddTool(list, "LevelSure", "Kit/star", kit::Blue, "Set"),
                                     "levelText", kMiddle, kRoom, "Passed level");
  // The limit counts the sign too, so lives range from -999 to 9999.
  window.tiliText->byteLimit = window.levelText->byteLimit = kDigits;
  kit::Label(AddTool(list, "DataSure", "Icon/bomb", kit::Pink, "Wipe"), "What", kMiddle, kRoom,
             kit::Plain(), "All progress");
  dialog.Title("Title", "Developer");
  dialog.Close("Close");
}

}  // namespace

void RegisterSettingsViews() {
  RegisterWindow(BuildSettings);
  RegisterWindow(BuildDeveloperPanel);
}

}  // namespace fp
