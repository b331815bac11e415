#include "framework/views/window_views.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"
#include "meta/wheel/lotter_ui_window.h"

namespace fp {
namespace {

constexpr Vec2 kAxle{0, 90};
constexpr float kRimRadius = 287;
constexpr int kBulbs = 20;
// A prize stands level on its slot whichever way the disc is turned, so that it never reads upside
// down, under the pointer least of all. The picture and its amount below it are centred on a
// point of the slot far enough out for the pair to fit between the spokes on either side.
constexpr float kSeatRadius = 196;
constexpr float kPrizeScale = 0.86f;
constexpr Vec2 kPictureOffset{0, 24}, kAmountOffset{0, -64};

// The China flavour keeps these pictures: there, prize k is reward code k.
void BuildDisc(LotterUIWindow& window, GameObject& wheel) {
  window.YuanPan = AddImage(wheel, "YuanPan", "Wheel/disc").gameObject();
  for (int k = 0; k < wheel::kSlots; ++k) {
    const float degrees = LotterUIWindow::kSlotDegrees * k;
    const std::string prize = std::to_string(k + 1);
    GameObject& seat =
        kit::Group(window.YuanPan, "Seat" + prize, Direction(90 + degrees) * kSeatRadius);
    kit::Upright(seat.SetRotation(degrees).SetScale(kPrizeScale));
    GameObject& slot =
        AddImage(seat, "Prize" + prize, "IconImage/icon_" + prize, kPictureOffset).gameObject();
    kit::Label(slot, "IconNum", kAmountOffset, {96, 42}, kit::Outlined(31));
    window.LotterIconObj[k] = slot;
  }
}

void BuildRim(GameObject& wheel) {
  AddImage(wheel, "Rim", "Wheel/rim");
  for (int i = 0; i < kBulbs; ++i) {
    const Vec2 place = Direction(360.f * i / kBulbs) * kRimRadius;
    AddImage(wheel, "Bulb", "Wheel/bulb", place);
    Image& light = kit::Glow(wheel, place, 84, Rgb(0xfff2b8));
    light.blend = Blend::Additive;
    kit::Twinkle(light.gameObject(), i % 2 * 0.5f);
  }
  AddImage(wheel, "Hub", "Wheel/hub");
  AddImage(wheel, "Pointer", "Wheel/pointer", {0, kRimRadius + 2});
}

void BuildWheel(LotterUIWindow& window) {
  GameObject& root = FramelessWindow(window);
  GameObject& wheel = kit::Group(root, "Wheel", kAxle);
  kit::Glow(wheel, {}, 1300, Rgb(0x8a3cf0, 0.9f));
  kit::Rays(wheel, {}, 1300, Rgb(0xffd98a, 0.8f));
  AddImage(wheel, "Stand", "Wheel/stand", {0, -334});
  BuildDisc(window, wheel);
  BuildRim(wheel);
  kit::Sparkles(wheel, {}, 370);
  window.TitleText = kit::Ribbon(root, "TitleText", {0, 500}, 1.05f);
  kit::CloseButton(root, "CloseButton", {300, 390});

  GameObject& remark = kit::Panel(root, "Remark", "Kit/panel", {0, -362}, {600, 92});
  window.LotterText = kit::Label(remark, "LotterText", {}, {540, 52}, kit::Plain(30, kWhite));

  kit::Control watch = kit::Button(root, "WatchVideo", kit::Green, {0, -482}, {360, 104});
  window.WatchVideo = watch;
  // The caption goes with the mark, to leave the resting button to the countdown.
  window.WatchImage = kit::Icon(watch, "WatchImage", "Icon/video", {-112, 0}, 80).gameObject();
  window.WatchText = kit::Label(window.WatchImage, "WatchText", {148, 0}, {210, 80},
                                kit::Outlined(50, kit::RimOf(kit::Green)));
  window.TimeText = kit::Label(watch, "TimeText", {36, 0}, {210, 80}, kit::Outlined(50));
  kit::Icon(window.TimeText->gameObject(), "Clock", "Icon/clock", {-136, 0}, 76);
  window.WatchSprite = Sprite("Kit/button_green");
  window.WatchSpriteHui = Sprite("Kit/button_grey");
}

}  // namespace

void RegisterWheelView() { RegisterWindow(BuildWheel); }

}  // namespace fp
