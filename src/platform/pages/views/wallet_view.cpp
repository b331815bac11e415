// The wallet.
#include "framework/ui/toast.h"
#include "framework/views/window_views.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"
#include "platform/pages/wallet_ui_window.h"

namespace fp {
namespace {

// The toast's place follows from the height: -920 / 2 - 64 = -524. A taller dialog pushes the
// toast down with it.
constexpr Vec2 kDialogSize{620, 920};
// Below the frame, where the toast covers none of the wallet's controls.
constexpr float kToastY = -kDialogSize.y / 2 - 64;

// Notes peep out of the leather, which bears the balance.
void BuildPurse(walletUIWindow& window, GameObject& dialog) {
  // The notes are added before the leather, which has to cover their lower ends.
  GameObject& purse = kit::Group(dialog, "Purse", {0, 200});
  for (const Vec2& place : {Vec2{-130, 134}, {130, 136}, {0, 146}}) {
    GameObject& note = page::CashIcon(purse, place, 150).gameObject();
    // Tilt and pace both come from the note's x. At -130 it leans by 6.4 degrees and bobs at
    // 1.675, at 0 by -8 and at 2, at 130 by -22.4 and at 2.325, so the three never move in step.
    kit::Bob(note.SetRotation(-place.x / 9 - 8), {0, 4}, 2 + place.x / 400);
  }
  AddImage(purse, "Leather", "Cash/wallet");
  GameObject& portrait = kit::Badge(purse, "Portrait", kit::Gold, {-186, 58}, 84);
  window.walletAvatar = kit::Icon(portrait, "walletAvatar", "Common/default_avatar", {}, 74);
  page::Say(kit::Label(purse, "BalanceCaption", {-14, 58}, {230, 56},
                       kit::LeftAligned(kit::Outlined(36))),
            page_text::kBalance);
  // This is the picture for most countries; OnOpen replaces it where the country has its own way
  // of payment.
  window.Iconzf = kit::Icon(purse, "Iconzf", "Icon/phone_pay", {178, 58}, 100);
  window.cashBalance = kit::Label(purse, "cashBalance", {-22, -44}, {380, 110}, page::Prize(84));
}

// Returns the whole row, so that the window can hide the button, the rocket and the count
// together.
GameObject& BuildSpeedUp(walletUIWindow& window, GameObject& dialog) {
  GameObject& row = kit::Panel(dialog, "SpeedUp", "Kit/inset", {0, -176}, {532, 140});
  kit::Bob(kit::Icon(row, "Rocket", "Cash/rocket", {-190, 2}, 136).gameObject(), {3, 4}, 0.9f);
  kit::Control button =
      page::Audible(kit::Button(row, "WithdrawSpeed", kit::Blue, {66, 20}, {330, 72}));
  page::Say(button.WithIcon("Icon/video").Label(), page_text::kSpeedUp);
  window.speedTimes = kit::Label(row, "speedTimes", {66, -45}, {340, 40}, kit::Plain(24));
  return row;
}

// Both faces lie on the same spot, and `on` and `off` hand them to the window, whose ShowSwitches
// keeps one of them active at a time. The tap is taken by the group around them, so it works
// whichever face is up.
GameObject& AddSwitch(GameObject& dialog, const char* name, const char* icon,
                      page_text::Number caption, float x, Ref<GameObject>& on,
                      Ref<GameObject>& off) {
  GameObject& control =
      page::Audible(kit::Tappable(kit::Group(dialog, name, {x, -310}, {220, 84})));
  constexpr Vec2 kFace{-64, 0};
  constexpr float kDiameter = 76;
  on = kit::SwitchFace(control, "On", icon, /*on=*/true, kFace, kDiameter);
  off = kit::SwitchFace(control, "Off", icon, /*on=*/false, kFace, kDiameter);
  page::Say(kit::Label(control, "Caption", {50, 0}, {124, 56}, kit::LeftAligned(kit::Plain(30))),
            caption);
  return control;
}

// The names of the buttons and switches are a contract with walletUIWindow::OnOpen, which attaches
// its listeners by them. Renaming one here without the other leaves it with no action.
void BuildWallet(walletUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, kDialogSize);
  BuildPurse(window, dialog);
  page::Say(dialog.Title(), page_text::kWallet);
  GameObject& close = page::Audible(dialog.Close());
  window.shortTip = kit::Label(dialog, "shortTip", {0, 50}, {520, 46}, kit::Plain(28));
  kit::Control withdraw =
      page::Audible(kit::Button(dialog, "WithdrawButton", kit::Green, {0, -30}, {380, 92}));
  page::Say(withdraw.Label(), page_text::kWithdraw);
  GameObject& speedUp = BuildSpeedUp(window, dialog);
  GameObject& music = AddSwitch(dialog, "MusicSwitch", "Icon/music", page_text::kMusic, -118,
                                window.musicOnBtn, window.musicOffBtn);
  GameObject& sound = AddSwitch(dialog, "SoundSwitch", "Icon/sound", page_text::kSound, 128,
                                window.soundOnBtn, window.soundOffBtn);
  page::Say(kit::Label(dialog, "Notice", {0, -392}, {400, 36}, kit::Quiet(22)),
            page_text::kPlayMoney);
  // The toast repeats the tip's words when the withdraw button is tapped too early. The dialog has
  // no free row for it, so it hangs below the frame, over the shaded map.
  window.toast = kit::ToastBanner(dialog, {0, kToastY}).Get<Toast>();
  // The order matters: OnOpen takes the entry at index 2 for the speed-up row and hides it unless
  // the remote setting is 1. New entries belong at the end.
  window.m_objectList = {close, withdraw, speedUp, speedUp.FindChild("WithdrawSpeed"),
                         music, sound};
}

}  // namespace

void RegisterWalletView() { RegisterWindow(BuildWallet); }

}  // namespace fp
