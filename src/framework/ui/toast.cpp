/*
 * Messages wait in a queue and are shown one at a time through timed steps. Showing one fades the
 * banner in and sets an alarm for its time; that alarm starts the fade out, and a second one then
 * switches the children off and takes the next message. isShowing holds from the first step to the
 * last, so messages that arrive in between only join the queue.
 */
#include "framework/ui/toast.h"

#include "engine/animation/tween.h"
#include "engine/scene/alarm.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"

namespace fp {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kPadding = 30;

}  // namespace

void Toast::OnEnable() {
  instance = this;
  SetEnabled(false);
}

void Toast::OnDisable() {
  if (instance.Get() == this) instance = nullptr;
}

void Toast::ShowMessage(std::string msg, float time) {
  gameObject().SetActive(true);
  queue.push({std::move(msg), time});
  ShowOldestToast();
}

void Toast::ShowOldestToast() {
  if (queue.empty() || isShowing) return;
  Show(queue.front());
  queue.pop();
}

void Toast::Show(const AToast& toast) {
  SetMessage(toast.msg);
  SetEnabled(true);
  Animate(/*show=*/true);
  Alarm::After(*this, toast.time, [this] { Hide(); });
  isShowing = true;
}

void Toast::Hide() {
  Log::Info("执行隐藏Toast");
  Animate(/*show=*/false);
  // With a time of 1.5 the fade out starts after 1.5 seconds and the next message can follow after
  // 1.6.
  Alarm::After(*this, kFadeSeconds, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
  SetEnabled(false);
  isShowing = false;
  ShowOldestToast();
}

void Toast::SetMessage(const std::string& msg) {
  Text& text = messageTransform->Get<Text>();
  text.text = msg;
  // A message too long for its box wraps, and the background stays on the screen.
  const float width = std::min(text.PreferredWidth(), messageTransform->Size().x);
  backgroundTransform->SetSize({width + kPadding, backgroundTransform->Size().y});
}

void Toast::SetEnabled(bool enabled) {
  for (GameObject& child : gameObject().Children()) child.SetActive(enabled);
}

void Toast::Animate(bool show) {
  // A fade still running would go on writing the opacity against the new one.
  tween::KillAll(gameObject());
  gameObject().opacity = show ? 0 : 1;
  tween::Fade(gameObject(), show ? 1 : 0, kFadeSeconds);
}

}  // namespace fp
