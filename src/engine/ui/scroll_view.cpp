/*
 * Moves the content by its anchored position, with Travel as the limits. While a drag lasts,
 * OnDrag places the content and LateUpdate only measures the velocity; otherwise LateUpdate lets
 * FollowWheel and then Coast move it. StopMovement drops both the velocity and the pending wheel
 * travel, so a new drag starts from rest. LateUpdate ends by comparing with `lastPosition_`, which
 * reports movement from other callers too.
 */
#include "engine/ui/scroll_view.h"

#include "engine/system/input.h"
#include "engine/system/time.h"

namespace fp {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kSpringBack = 14;
constexpr float kBrakePastEnd = 35;
constexpr float kWheelCatchUp = 16;
constexpr float kVelocityMemory = 20;

// Canvas units, and canvas units a second.
constexpr float kWheelNotch = 160;
constexpr float kLongestPull = 180;
constexpr float kCloseEnough = 0.25f;
constexpr float kSlowestCoast = 8;
constexpr float kFastestCoast = 9000;

Vec2 Clamp(Vec2 point, const Rect& rect) {
  return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

Rect ScrollView::Travel() const {
  const Rect view = Viewport().LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 origin = content->LocalPosition() - content->AnchoredPosition();
  // With a viewport from 0 to 400, content from 0 to 1000, scale 1 and origin 0, the position may
  // run from -600 to 0.
  Rect travel{view.max - own.max * content->Scale() - origin,
              view.min - own.min * content->Scale() - origin};
  for (int axis : {0, 1}) {
    // Content smaller than the viewport rests where its pivot says; a fixed axis stays as it is.
    if (travel.min[axis] > travel.max[axis]) {
      travel.min[axis] = travel.max[axis] =
          Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
    }
    if (Axes()[axis] == 0) travel.min[axis] = travel.max[axis] = content->AnchoredPosition()[axis];
  }
  return travel;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  const Vec2 gone = travel.max - content->AnchoredPosition(), length = travel.Size();
  return {length.x > 0 ? gone.x / length.x : 0, length.y > 0 ? gone.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  content->SetAnchoredPosition(Travel().At(1.f - position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  dragging_ = true;
  // Measured from the pointer's place before this move, so the content neither jumps by the drag
  // threshold nor loses the move itself.
  grabOffset_ = content->AnchoredPosition() - ToLocal(Viewport(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 wanted = ToLocal(Viewport(), event.position) + grabOffset_;
  const Vec2 allowed = Clamp(wanted, Travel());
  const Vec2 pull = elastic ? (wanted - allowed) * Axes() : Vec2{};
  // Past an end the content follows at half speed at first and stays within 180 units: a pull of
  // 180 gives 60, one of 360 gives 90.
  content->SetAnchoredPosition(allowed + pull * kLongestPull / (2 * kLongestPull + Length(pull)));
}

void ScrollView::OnWheel(float notches) {
  if (dragging_) return;
  velocity_ = {};
  wheelToGo_ += vertical ? Vec2{0, -notches * kWheelNotch} : Vec2{notches * kWheelNotch, 0};
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;

  // A finger put down anywhere on the list, on one of its buttons too, catches it.
  const auto touched = Input::RawPointer().pressed ? EventSystem::Selected() : nullptr;
  if (touched && (touched.Get() == &gameObject() || touched->IsUnder(gameObject()))) StopMovement();
  // A disabled EventSystem keeps OnEndDrag from arriving, so the drag also ends here.
  if (!Input::RawPointer().held) dragging_ = false;

  if (dragging_) {
    const Vec2 latest = (content->AnchoredPosition() - lastPosition_) / seconds;
    // At 60 frames a second about 72% of the old velocity stays, which smooths uneven frames; a
    // finger that rests lets it die away.
    velocity_ = Clamp(Lerp(latest, velocity_, Decay(kVelocityMemory, seconds)),
                      Rect{}.Grown(kFastestCoast));
  } else {
    FollowWheel(seconds);
    Coast(seconds);
  }
  if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition()) {
    onValueChanged.Emit(NormalizedPosition());
  }
}

void ScrollView::FollowWheel(float seconds) {
  if (wheelToGo_ == Vec2{}) return;
  // The clamp throws away wheel travel beyond the ends. At 60 frames a second, 100 units to go
  // become about 77 and the content moves by the other 23.
  const Vec2 goal = Clamp(content->AnchoredPosition() + wheelToGo_, Travel());
  wheelToGo_ = (goal - content->AnchoredPosition()) * Decay(kWheelCatchUp, seconds);
  if (Length(wheelToGo_) < kCloseEnough) wheelToGo_ = {};
  content->SetAnchoredPosition(goal - wheelToGo_);
}

void ScrollView::Coast(float seconds) {
  const Vec2 free = content->AnchoredPosition() + velocity_ * seconds;
  const Vec2 allowed = Clamp(free, Travel());
  Vec2 past = elastic ? (free - allowed) * Decay(kSpringBack, seconds) : Vec2{};
  past = Length(past) < kCloseEnough ? Vec2{} : Clamp(past, Rect{}.Grown(kLongestPull));
  content->SetAnchoredPosition(allowed + past);

  for (int axis : {0, 1}) {
    // Clamp leaves a coordinate within the limits unchanged, so exact equality tells whether this
    // axis is still between its ends.
    velocity_[axis] *= Decay(free[axis] == allowed[axis] ? kFriction : kBrakePastEnd, seconds);
  }
  if (Length(velocity_) < kSlowestCoast) velocity_ = {};
}

}  // namespace fp
