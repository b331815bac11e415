/*
 * Takes requests for cards from any thread and shows them one at a time over the game. A request
 * travels through two queues: a task in `tasks_`, the list behind the mutex, which Update runs on
 * the main thread, and then a builder in `waitingCards_`, which UpdateCards calls once no card is
 * up. Update builds the canvas and the strip before it runs tasks, so a task may rely on both.
 * While `card_` holds a value, the game waits and only the card's buttons answer a press.
 */
#include "desktop/screens/host_screens.h"

#include "desktop/screens/cards.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "framework/core/singleton_component.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_currency.h"

namespace fp {
namespace {

// How long a button shows that it was pressed before it acts.
constexpr float kPressSeconds = 0.08f;

}  // namespace

float HostScreens::StripHeight() { return std::round(HostStrip::kHeight * Screen::CanvasScale()); }

void HostScreens::Update(float seconds) {
  // Before the game has its account, the language is not known.
  if (!host_ || !GameEntry::Instance) return;
  if (!canvas_) Build();

  std::unique_lock lock(mutex_);
  // The tasks run after the lock is released, since one that calls OnMainThread would otherwise
  // lock the mutex a second time. What it adds then waits for the next Update.
  const auto tasks = std::exchange(tasks_, {});
  lock.unlock();
  for (const auto& task : tasks) Guarded(task);
  // Before UpdateCards, so that a card closed by this click is gone, and the next one up, in the
  // same Update.
  FinishPress(seconds);
  UpdateCards(seconds);
}

void HostScreens::Build() {
  canvas_ = CreateKeptObject("Host");
  canvas_->Add<ScreenCanvas>(0).offStage = true;
  const auto buildStore = [this](HostCard& card) {
    BuildStoreCard(card, [this](const std::string& productId) { ShowPurchase(productId); });
  };
  strip_.emplace(*canvas_, HostStrip::Actions{[this] { host_->OpenLuckyBag(); },
                                              [this, buildStore] { Enqueue(buildStore); }});
}

void HostScreens::FinishPress(float seconds) {
  // The time runs only while a button is pressed. With frames of 1/60 second the click comes on
  // the fifth, at 0.083.
  if (!pressed_ || (pressedFor_ += seconds) < kPressSeconds) return;
  Button& button = *std::exchange(pressed_, nullptr);
  button.gameObject().SetScale(1);
  button.onClick.Emit();
}

void HostScreens::UpdateCards(float seconds) {
  if (card_ && !card_->IsClosed()) card_->Advance(seconds);
  if (card_ && card_->IsClosed()) {
    pressed_ = nullptr;
    card_.reset();
  }
  if (card_ || waitingCards_.empty()) return;
  card_.emplace(*canvas_);
  // A builder that fails leaves no half-built card behind, and it is dropped from the queue either
  // way, so it is not tried again.
  if (!Guarded([this] { waitingCards_.front()(*card_); })) card_.reset();
  waitingCards_.pop_front();
}

void HostScreens::Draw(DrawList& list) const {
  if (canvas_) Stage::Draw(Stage::Visible(*canvas_), list);
}

bool HostScreens::Press(Vec2 screenPoint) {
  if (canvas_ && !pressed_) {
    for (const Stage::Item& item : Stage::Visible(*canvas_)) {
      auto* button = dynamic_cast<Button*>(item.visual);
      if (!button || !item.Covers(screenPoint)) continue;
      if (card_ && !button->gameObject().IsUnder(card_->Root())) continue;
      pressed_ = button;
      pressedFor_ = 0;
      button->gameObject().SetScale(button->pressedScale);
      break;
    }
  }
  // The answer does not depend on a hit: with a card up every press is the host's, and without one
  // those below the screen's lower edge are, where the strip hangs.
  return GameWaits() || screenPoint.y < 0;
}

bool HostScreens::Back() {
  if (!card_) return false;
  // A card that is closed but not yet removed has had its say, so a second back key does not
  // report twice.
  if (!card_->IsClosed() && card_->onBack) card_->onBack();
  card_->Close();
  // FinishPress runs before the closed card is removed, so a press left pending could still buy
  // after the cancel.
  pressed_ = nullptr;
  return true;
}

void HostScreens::ShowVideo(std::function<void(bool watched)> ended) {
  Enqueue([ended](HostCard& card) { BuildVideoCard(card, ended); });
}

void HostScreens::ShowInterstitial() { Enqueue(BuildInterstitialCard); }

void HostScreens::ShowPage(const std::string& page) {
  Enqueue([this, page](HostCard& card) {
    Text& headline = BuildPageCard(card, page);
    if (page == "bonus_cash") ShowBalance(headline);
  });
}

void HostScreens::ShowBalance(Text& headline) {
  const auto show = Owned(headline, [&headline](std::optional<int64_t> points) {
    constexpr Phrase kUnknown{"Balance unavailable", "无法获取余额"};
    using Currency = TambrelAppCurrency;
    headline.text =
        points ? Currency::GetSymbol() +
                     Currency::DisplayAmount(Currency::convertQZDAmountToCashAmount(*points))
               : kUnknown.Text();
  });
  host_->FetchBalance([this, show](std::optional<int64_t> points) {
    // The answer may come on another thread, so the text is changed by a task.
    OnMainThread([show, points] { show(points); });
  });
}

void HostScreens::ShowPurchase(const std::string& productId) {
  Enqueue([productId](HostCard& card) { BuildPurchaseCard(card, productId); });
}

void HostScreens::ShowPlaceholder(Placeholder which, bool shown) {
  OnMainThread([this, which, shown] { strip_->Show(which, shown); });
}

void HostScreens::Enqueue(CardBuilder builder) {
  OnMainThread([this, builder] { waitingCards_.push_back(builder); });
}

void HostScreens::OnMainThread(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

}  // namespace fp
