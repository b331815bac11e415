// The launcher's host front: a card at a time over the game, and the strip below it. They stand on
// a canvas of their own, which the game neither draws nor hands the pointer to.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "desktop/host/desktop_host.h"
#include "desktop/screens/host_card.h"
#include "desktop/screens/host_strip.h"

namespace fp {

class HostScreens : public HostFront {
 public:
  // In screen pixels.
  static float StripHeight();

  // These are for the main thread. Until there is a host, they show nothing and take no input.
  void Attach(DesktopHost& host) { host_ = &host; }
  void Update(float seconds);
  // The game is not stepped while a card is up.
  bool GameWaits() const { return card_.has_value(); }
  void Draw(DrawList& list) const;
  // True when the press, or the back key, is the host's and not the game's.
  bool Press(Vec2 screenPoint);
  bool Back();

  void ShowVideo(std::function<void(bool watched)> ended) override;
  void ShowInterstitial() override;
  void ShowPage(const std::string& page) override;
  void ShowPurchase(const std::string& productId) override;
  void ShowPlaceholder(Placeholder which, bool shown) override;

 private:
  using CardBuilder = std::function<void(HostCard&)>;

  void Build();
  // From any thread.
  void OnMainThread(std::function<void()> task);
  void Enqueue(CardBuilder builder);
  void ShowBalance(Text& headline);
  void FinishPress(float seconds);
  void UpdateCards(float seconds);

  DesktopHost* host_ = nullptr;
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;  // guarded by the mutex

  Ref<GameObject> canvas_;
  std::optional<HostStrip> strip_;
  std::optional<HostCard> card_;
  std::deque<CardBuilder> waitingCards_;
  Ref<Button> pressed_;
  float pressedFor_ = 0;
};

}  // namespace fp
