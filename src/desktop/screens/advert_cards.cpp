// The cards that stand in for adverts. All they advertise is the game itself.

#include "desktop/screens/cards.h"
#include "engine/ui/canvas.h"
#include "framework/startup/game_entry.h"

namespace fp {
namespace {

constexpr float kVideoSeconds = 4;
constexpr Vec2 kFilmSize{520, 380};

// A window on the splash picture. Returns the picture, to be panned behind it.
GameObject& AddFilm(HostCard& card) {
  constexpr Vec2 kPlace{0, 48};
  AddImage(card.Panel(), "Bezel", "Kit/rounded", kPlace, kFilmSize + 20.f).color = kit::kInk;
  GameObject& window = kit::Group(card.Panel(), "Film", kPlace, kFilmSize);
  window.Add<ClipRect>();
  const Sprite& splash = GameEntry::loadingBG;
  GameObject& picture =
      window.AddChild("Picture", {}, splash->size * (kFilmSize.x / splash->size.x));
  picture.Add<Image>(splash);
  return picture;
}

}  // namespace

void BuildVideoCard(HostCard& card, std::function<void(bool watched)> ended) {
  card.HideGame();
  card.Title({"Sample video", "示例视频"});
  GameObject& picture = AddFilm(card);
  Image& progress = kit::ProgressBar(card.Panel(), "Progress", {0, -186}, {520, 32});
  card.onBack = [ended] { ended(false); };
  card.Button({"Skip, no reward", "跳过并放弃奖励"}, kit::Pink, 0, card.onBack);
  card.onFrame = [&card, &picture, &progress, ended](float age) {
    progress.fillAmount = std::min(age / kVideoSeconds, 1.f);
    // From the ground up to the witch.
    const float remaining = 1 - progress.fillAmount;
    picture.SetAnchoredPosition({0, 340 * remaining * remaining});
    if (remaining > 0) return;
    ended(true);
    card.Close();
  };
}

void BuildInterstitialCard(HostCard& card) {
  constexpr Phrase kCaption{"A short break before the level", "休息一下，马上开始"};
  card.HideGame();
  card.Title({"Sample advert", "示例广告"});
  AddFilm(card);
  kit::Label(card.Panel(), "Caption", {0, -186}, {520, 44}, kit::Outlined(28), kCaption.Text());
  card.Button({"Continue", "继续"}, kit::Green);
}

}  // namespace fp
