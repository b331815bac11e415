// One screen of the host, shown over the game while the game waits. Engine time stands still then,
// so a card moves by its own age and not by tweens.
#pragma once

#include <functional>

#include "desktop/screens/phrase.h"
#include "framework/ui/kit/controls.h"

namespace fp {

class HostCard {
 public:
  // The panel's origin is its middle.
  static constexpr Vec2 kSize{600, 720};

  explicit HostCard(GameObject& canvas);
  HostCard(const HostCard&) = delete;
  ~HostCard();

  GameObject& Root() const { return *root_; }
  GameObject& Panel() const { return *panel_; }

  // For an advert or a page of the host app, which take the whole screen on a phone: the shade
  // becomes opaque.
  void HideGame();

  // The usual parts, from the top down.
  void Title(const Phrase& title);
  void Picture(std::string_view sprite);
  Text& Headline(std::string text);
  Text& Message(const Phrase& message);
  // In the bottom row. It closes the card after `action`.
  void Button(const Phrase& label, kit::Hue hue, float x = 0, std::function<void()> action = {});

  void Advance(float seconds);
  void Close() { closed_ = true; }
  bool IsClosed() const { return closed_; }

  // Every frame, with the seconds that the card has been up.
  std::function<void(float age)> onFrame;
  // When the card is left by the back key.
  std::function<void()> onBack;

 private:
  Ref<GameObject> root_, panel_;
  float age_ = 0;
  bool closed_ = false;
};

}  // namespace fp
