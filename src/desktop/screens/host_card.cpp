/*
 * Builds one card of the host as a shade over the canvas with a panel on it, and animates its
 * entry. The other methods add pieces to the panel at fixed places, and Advance moves the card on
 * by each frame's time.
 */
#include "desktop/screens/host_card.h"

#include "engine/animation/ease.h"

namespace fp {
namespace {

constexpr Color kShade = Rgb(0x0c0520, 0.84f);
constexpr Color kPale = Rgb(0xe6dcff);
constexpr float kEntrySeconds = 0.22f;
constexpr Phrase kFooter{"Shown by the host app. The game waits.",
                         "此页面由宿主应用显示，游戏已暂停。"};

}  // namespace

HostCard::HostCard(GameObject& canvas) : root_(kit::Group(canvas, "Card").Stretch()) {
  root_->Add<Image>(Sprite::White(), kShade);
  panel_ = kit::Panel(*root_, "Panel", "Kit/panel", {}, kSize);
  kit::Label(*panel_, "Footer", {0, -kSize.y / 2 - 36}, {kSize.x, 40},
             kit::Plain(24, kPale.WithAlpha(0.7f)), kFooter.Text());
  // Puts the card in its first state, transparent and at 0.85 of its size, so that it never shows
  // at full size before the entry.
  Advance(0);
}

HostCard::~HostCard() {
  if (!root_) return;
  // It is destroyed only with the game's next frame, and another card may come first.
  root_->SetActive(false);
  Destroy(*root_);
}

void HostCard::HideGame() { root_->Get<Image>()->color = kShade.WithAlpha(1); }

void HostCard::Title(const Phrase& title) {
  kit::Label(*panel_, "Title", {0, 292}, {520, 72}, kit::Outlined(48, kit::kInk, kit::kGold),
             title.Text());
}

void HostCard::Picture(std::string_view sprite) {
  constexpr Vec2 kPlace{0, 134};
  kit::Glow(*panel_, kPlace, 340, kit::kGold.WithAlpha(0.55f));
  kit::Icon(*panel_, "Picture", sprite, kPlace, 190);
}

Text& HostCard::Headline(std::string text) {
  return kit::Label(*panel_, "Headline", {0, -16}, {520, 68}, kit::Outlined(44), std::move(text));
}

Text& HostCard::Message(const Phrase& message) {
  return kit::Label(*panel_, "Message", {0, -124}, {500, 130}, kit::Wrapped(kit::Plain(30, kPale)),
                    message.Text());
}

void HostCard::Button(const Phrase& label, kit::Hue hue, float x, std::function<void()> action) {
  // A button at 0 stands alone and is 380 wide; any other `x` gives 240, to leave room for a
  // neighbour.
  kit::Button(*panel_, label.english, hue, {x, -270}, {x == 0 ? 380 : 240, 88})
      .OnClick([this, action] {
        // The action comes before the card closes, and may be empty.
        if (action) action();
        Close();
      })
      .Label("Text", label.Text());
}

void HostCard::Advance(float seconds) {
  age_ += seconds;
  const float entered = std::min(age_ / kEntrySeconds, 1.f);
  root_->opacity = entered;
  // OutBack overshoots, so the panel grows slightly past full size before it settles at 1.
  panel_->SetScale(0.85f + 0.15f * Eased(Ease::OutBack, entered));
  // Gets the total age, not the step. It comes last because it may close the card, as the video's
  // does.
  if (onFrame) onFrame(age_);
}

}  // namespace fp
