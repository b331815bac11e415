/*
 * Splits rewards into rounds and brings on the entries of a round one by one, by timers. ShowEntry
 * leads to OnPunched, after which a prop is credited where it stands, while lives and gold go
 * through Fly to OnArrived. The last entry ends the round, and Proceed then starts the next one or
 * closes the window. Each entry carries a `credited` flag, so it is credited once whether its
 * animation finishes or the round is cleared early.
 */
#include "framework/ui/reward_window.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/player/user_data.h"
#include "framework/ui/reward_target.h"
#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

// Layout has one arrangement for each count up to this, so the two must change together.
constexpr size_t kRoundLength = 8;

constexpr float kIconScale = 0.6f;
constexpr float kPunchStepSeconds = 0.3f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPropLingerSeconds = 1.3f;
constexpr float kClosingSeconds = 0.3f;

using Places = std::vector<Vec2>;

// The second row lies at the height of the window's middle.
Places TwoRows(Places upper, const Places& lower) {
  for (const Vec2& place : lower) upper.emplace_back(place.x, 0);
  return upper;
}

// Where the entries of a round of `count` appear.
const Places& Layout(size_t count) {
  static const Places single = {{0, 180}};
  static const Places list2Pos = {{-100, 180}, {100, 180}};
  static const Places list3Pos = {{-180, 180}, {0, 180}, {180, 180}};
  static const Places list4Pos = {{-240, 180}, {-80, 180}, {80, 180}, {240, 180}};
  static const Places list5Pos = TwoRows(list2Pos, list3Pos);
  static const Places list6Pos = TwoRows(list3Pos, list3Pos);
  static const Places list7Pos = TwoRows(list3Pos, list4Pos);
  static const Places list8Pos = TwoRows(list4Pos, list4Pos);
  static const Places* const kByCount[kRoundLength] = {&single,   &list2Pos, &list3Pos, &list4Pos,
                                                       &list5Pos, &list6Pos, &list7Pos, &list8Pos};
  // `count` must be from 1 to 8. Five entries stand as two above and three below.
  return *kByCount[count - 1];
}

Ref<RewardTarget> TopBar() {
  return UIManager::GetUI(RewardTarget::kWindowName).As<RewardTarget>();
}

// None in a game that has no top bar.
Ref<RewardTarget> RaiseTopBar() {
  if (UIManager::GetFixedUICount() == 0 &&
      Template::Find(UIManager::TemplatePath(RewardTarget::kWindowName))) {
    UIManager::OpenUIWindow(RewardTarget::kWindowName);
    // Remembers that the bar was opened for the rewards, so that LowerTopBar closes that one but
    // leaves a bar that was already there.
    UserData::Instance().IsNewTopUI = true;
  }
  const Ref<RewardTarget> bar = TopBar();
  if (bar) bar->ShowSort();
  return bar;
}

void LowerTopBar() {
  const bool openedForUs = std::exchange(UserData::Instance().IsNewTopUI, false);
  const Ref<RewardTarget> bar = TopBar();
  if (!bar) return;
  bar->HideSort();
  if (openedForUs) UIManager::CloseUIWindow(RewardTarget::kWindowName, /*isPlayAnim=*/false);
}

}  // namespace

void RewardWindow::OnOpen() { m_canvas->overrideSorting = true; }

void RewardWindow::InitReward(const std::vector<RewardType>& rewardList) {
  Enqueue(rewardList);
  Proceed();
}

void RewardWindow::Enqueue(const std::vector<RewardType>& rewardList) {
  size_t taken = 0;
  for (const RewardType& reward : rewardList) {
    if (reward.type < RewardType::kLives) continue;
    // A new round starts at entries 0, 8 and 16 of those kept, so nine rewards make rounds of
    // eight and one. Each call starts a round of its own and does not fill up an earlier one.
    if (taken++ % kRoundLength == 0) waiting_.emplace_back();
    waiting_.back().push_back(reward);
  }
}

void RewardWindow::Proceed() {
  // EndRound calls this again, so lists that arrive during a round are not forgotten.
  if (!round_.empty()) return;
  if (waiting_.empty()) {
    UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false);
    return;
  }
  for (const RewardType& reward : waiting_.front()) {
    const size_t index = round_.size();
    round_.push_back({reward});
    // At the default delay the first entry appears after 0.5 seconds and the third after 1.5. The
    // callback keeps the index, because a reference into `round_` would not survive its growth.
    round_[index].timer =
        Timer::DelayCallBack(*this, delayTime * (index + 1), [this, index] { ShowEntry(index); });
  }
  waiting_.pop_front();
}

void RewardWindow::ShowEntry(size_t index) {
  const RewardType reward = round_[index].reward;
  // The timer has fired, so ClearRound must not destroy it.
  round_[index].timer = nullptr;
  const Vec2 place = Layout(round_.size())[index];

  GameObject& icon = GameObjectManager::CreateGameObject(kIconTemplate, m_uiRoot);
  round_[index].icon = icon.SetLocalPosition(place).SetScale(kIconScale);
  icon.FindChild("Text")->Get<Text>()->text = fmt::format("x{:.7G}", reward.num);
  // A code beyond the sprites takes the hour's, so `rewardImg` needs at least nine. With eleven,
  // code 12 uses index 8.
  const int code = reward.type > std::ssize(rewardImg) ? RewardType::kUnlimitedHour : reward.type;
  icon.Get<Image>()->sprite = rewardImg[code - 1];
  icon.Get<Canvas>()->overrideSorting = true;

  GameObject& burst = GameObjectManager::CreateGameObject(kBurstTemplate, m_uiRoot);
  Destroy(burst.SetLocalPosition(place).SetScale(1), kBurstSeconds);
  AudioPlayManager::PlaySFX2D("ui_reward", false, 1);

  // The scale goes from 0.6 to 0.9, to 0.48 and back to 0.6, in 0.9 seconds altogether.
  tween::Sequence(icon)
      .Append(tween::Scale(icon, kIconScale * 1.5f, kPunchStepSeconds).Eased(Ease::OutSine))
      .Append(tween::Scale(icon, kIconScale * 0.8f, kPunchStepSeconds).Eased(Ease::InSine))
      .Append(tween::Scale(icon, kIconScale, kPunchStepSeconds).Eased(Ease::OutSine))
      .OnComplete([this, index] { OnPunched(index); });
}

void RewardWindow::OnPunched(size_t index) {
  if (!round_[index].reward.IsProp()) return Fly(index);
  // The end of the round removes icons that are still lingering, so the last prop stays only about
  // 0.3 seconds.
  Destroy(round_[index].icon, kPropLingerSeconds);
  if (index + 1 == round_.size()) StartRoutine(EndRoundSoon());
  Credit(index);
}

void RewardWindow::Fly(size_t index) {
  const RewardType reward = round_[index].reward;
  const Ref<RewardTarget> bar = RaiseTopBar();
  // With no bar to fly to, the reward is credited on the spot.
  if (!bar) return OnArrived(index);

  // The counter is asked for its place all the way, since a bar opened just now is still moving.
  const auto counter = reward.type == RewardType::kGold ? &RewardTarget::GoldCounterPosition
                                                        : &RewardTarget::LivesCounterPosition;
  const Ref<GameObject> icon = round_[index].icon;
  tween::Value(*icon, 0, 1, kFlightSeconds, [=, from = icon->Position()](float progress) {
    // If the bar goes away during the flight, the icon stops where it is, and the reward is still
    // credited when the time is up.
    if (bar) icon->SetPosition(Lerp(from, (*bar.*counter)(), progress));
  }).OnComplete([this, index] { OnArrived(index); });
  // Unlimited lives are credited at take-off; the call in OnArrived then finds the flag set.
  if (reward.IsUnlimitedLives()) Credit(index);
}

void RewardWindow::OnArrived(size_t index) {
  Destroy(round_[index].icon);
  Credit(index);
  if (index + 1 == round_.size()) EndRound();
}

void RewardWindow::Credit(size_t index) {
  // The flag is set before the credit, so a repeated call does nothing.
  if (!std::exchange(round_[index].credited, true)) round_[index].reward.Credit();
}

Routine RewardWindow::EndRoundSoon() {
  co_await Seconds(kClosingSeconds);
  EndRound();
}

void RewardWindow::EndRound() {
  // `round_` has to be empty before Proceed, which otherwise returns at once.
  ClearRound();
  Proceed();
}

void RewardWindow::ClearRound() {
  // After a long frame an earlier entry may still be on its way.
  for (const Entry& entry : std::exchange(round_, {})) {
    // An entry that was never shown has a timer but no icon, and is credited below all the same.
    if (entry.timer) Timer::DestroyTimer(entry.timer);
    if (entry.icon) Destroy(entry.icon);
    if (!entry.credited) entry.reward.Credit();
  }
}

void RewardWindow::CreditTheRest() {
  // The current round comes first, then the rounds that were never started.
  ClearRound();
  for (const auto& round : std::exchange(waiting_, {})) {
    for (const RewardType& reward : round) reward.Credit();
  }
}

// Both closing and destruction lead here, and the second time nothing is left to credit. Quitting
// calls only CreditTheRest and leaves the bar alone.
void RewardWindow::Settle() {
  CreditTheRest();
  LowerTopBar();
}

}  // namespace fp
