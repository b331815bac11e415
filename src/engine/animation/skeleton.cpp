/*
 * Plays clips on numbered tracks by keeping the time at which each began, on a clock that the time
 * scale stretches. CurrentPose works the pose out from that clock whenever something is drawn or a
 * bone is asked for. Begin puts a clip on its track and sets an alarm for the next event or the
 * end; the alarm leads to CatchUp, which tells the listeners and lets Complete start the queued
 * clip, begin another round or mark the track as ended.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/alarm.h"
#include "engine/system/diagnostics.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {
namespace {

// Keeps rounding from putting an event off by a frame.
constexpr double kSlack = 1e-6;

// Sprites cannot be mixed: `to` keeps its own.
void MixInto(const Rig::Pose& from, Rig::Pose& to, float weight) {
  for (size_t i = 0; i < to.size(); ++i) {
    to[i].at = Lerp(from[i].at, to[i].at, weight);
    // Turns the short way round. From 350 to 10 degrees at weight 0.25 the difference is 20, and
    // 10 - 15 = -5 is a quarter of the way.
    to[i].turn -= std::remainder(to[i].turn - from[i].turn, 360.f) * (1 - weight);
    to[i].scale = Lerp(from[i].scale, to[i].scale, weight);
    to[i].color = Lerp(from[i].color, to[i].color, weight);
  }
}

}  // namespace

void Skeleton::Entry::Apply(double now, Rig::Pose& pose) const {
  // CatchUp accepts an end slightly early, so the clip that follows can have a start just after
  // `now`.
  const double time = std::max(0.0, now - start);
  // The remainder keeps a loop right even when it is drawn before CatchUp has moved its start to
  // the new round.
  clip->Apply(loop ? std::fmod(time, clip->length) : time, pose);
}

Skeleton::Skeleton(std::shared_ptr<const Rig> rig, Units units)
    : rig_(std::move(rig)), units_(units) {}

Skeleton::Skeleton(Rig rig, Units units)
    : Skeleton(std::make_shared<const Rig>(std::move(rig)), units) {}

Skeleton& Skeleton::Opening(std::string clip, bool loop) {
  opening_ = std::move(clip);
  openingLoops_ = loop;
  if (IsRunning()) Restart();
  return *this;
}

void Skeleton::Restart() {
  tracks_.clear();
  if (!opening_.empty()) Play(opening_, openingLoops_);
}

void Skeleton::OnEnable() {
  if (tracks_.empty()) return Restart();
  // These clips were given while it was off. Their time counts from now, and their queues are
  // kept.
  for (auto& [index, track] : tracks_)
    Begin(index, {track.current.clip, track.current.loop, Now()});
}

void Skeleton::Play(const std::string& clip, bool loop, int track) {
  const Rig::Clip* found = FindClip(clip);
  if (!found) return;
  tracks_[track].queue.clear();
  Begin(track, {found, loop, Now()});
}

void Skeleton::Queue(const std::string& clip, bool loop, int track) {
  // An ended track has no alarm to come, so nothing would ever fetch a clip from its queue.
  if (!tracks_.contains(track) || tracks_[track].ended) return Play(clip, loop, track);
  if (const Rig::Clip* found = FindClip(clip)) tracks_[track].queue.push_back({found, loop});
}

std::string Skeleton::Current(int track) const {
  return tracks_.contains(track) ? tracks_.at(track).current.clip->name : "";
}

void Skeleton::SetTimeScale(float scale) {
  // The clock's present reading is taken under the old scale, before the other two fields change,
  // so the clock does not jump. If it reads 2 when the scale becomes 0.5, it reads 3 two seconds
  // later.
  clock_ = Now();
  clockSetAt_ = Time::Now();
  timeScale_ = scale;
  // The alarms were set in engine time, so their waits no longer fit.
  for (const auto& [index, track] : tracks_) SetAlarm(index);
}

void Skeleton::OnComplete(Listener listener, bool once) {
  completions_.push_back({Life(*this), std::move(listener), once});
}

void Skeleton::OnEvent(Listener listener) {
  events_.push_back({Life(*this), std::move(listener), false});
}

void Skeleton::ClearListeners() {
  completions_.clear();
  events_.clear();
}

void Skeleton::Borrow(const std::string& bone, SpriteRenderer& source) {
  borrowingBone_ = rig_->BoneIndex(bone);
  lender_ = source;
  // Its sprite is drawn on the bone from now on, and would otherwise be seen twice.
  source.SetEnabled(false);
}

Rig::BonePose Skeleton::BoneNow(const std::string& bone) const {
  const int index = rig_->BoneIndex(bone);
  Rig::Pose pose = CurrentPose();
  const Affine place = rig_->Resolve(pose)[index];
  return {FromCanvasUnits(units_) * place.origin, Degrees(std::atan2(place.x.y, place.x.x)),
          Vec2{Length(place.x), Length(place.y)}, pose[index].color, pose[index].sprite};
}

std::optional<Rect> Skeleton::Bounds() const {
  return FromCanvasUnits(units_).Bounds(rig_->Bounds());
}

void Skeleton::Paint(const Painter& painter) {
  rig_->Draw(CurrentPose(), painter.Within(FromCanvasUnits(units_)));
}

double Skeleton::Now() const { return clock_ + (Time::Now() - clockSetAt_) * timeScale_; }

const Rig::Clip* Skeleton::FindClip(const std::string& name) const {
  const Rig::Clip* clip = rig_->FindClip(name);
  if (!clip) Diagnostics::Missing("animation " + name + " of " + gameObject().name);
  return clip;
}

float Skeleton::CrossFadeProgress(int track) const {
  const auto found = tracks_.find(track);
  if (found == tracks_.end() || !found->second.previous.clip) return 1;
  const double sinceChange = Now() - found->second.changed;
  return sinceChange >= crossFade ? 1 : static_cast<float>(sinceChange / crossFade);
}

Rig::Pose Skeleton::CurrentPose() const {
  const double now = Now();
  Rig::Pose pose = rig_->RestPose();
  for (const auto& [index, track] : tracks_) {
    const double sinceChange = now - track.changed;
    if (!track.previous.clip || sinceChange >= crossFade) {
      track.current.Apply(now, pose);
      continue;
    }
    // Both clips are applied on top of the lower tracks' pose, so the fade mixes two complete
    // results.
    Rig::Pose fading = pose;
    track.previous.Apply(now, fading);
    track.current.Apply(now, pose);
    MixInto(fading, pose, Eased(Ease::InOutSine, sinceChange / crossFade));
  }
  // After all the tracks, so that the lender's sprite wins over one set by a clip.
  if (lender_) {
    pose[borrowingBone_].sprite = lender_->sprite;
    pose[borrowingBone_].scale *= lender_->gameObject().Scale();
  }
  return pose;
}

void Skeleton::Begin(int index, Entry entry) {
  Track& track = tracks_[index];
  // A clip that is replaced in the instant it began was never seen, so nothing fades from it.
  if (track.current.clip && track.changed < entry.start && IsRunning()) {
    // Only one clip is remembered: when a fade is interrupted, the older of its two clips is
    // dropped at once.
    track.previous = track.current;
  }
  track.current = entry;
  // After a queue this is the exact end of the last clip, which may lie a little in the past, so
  // the fade is then already under way.
  track.changed = entry.start;
  track.nextEvent = 0;
  track.ended = false;
  SetAlarm(index);
}

double Skeleton::NextDue(const Track& track) const {
  const Rig::Clip& clip = *track.current.clip;
  const bool eventsLeft = track.nextEvent < clip.events.size();
  // The end is due only when no events are left, so an event at the very end is still heard before
  // the completion.
  return track.current.start + (eventsLeft ? clip.events[track.nextEvent].time : clip.length);
}

void Skeleton::SetAlarm(int index) {
  Track& track = tracks_[index];
  // The new number makes earlier alarms void. It is given before the return below, so a track that
  // is paused or ended drops its pending alarm too.
  track.alarm = ++alarms_;
  if (track.ended || timeScale_ <= 0 || !IsRunning()) return;
  // From the skeleton's clock to engine time: one second of clip at scale 2 is a wait of 0.5.
  const double wait = (NextDue(track) - kSlack - Now()) / timeScale_;
  Alarm::At(*this, Time::Now() + wait, [this, index, alarm = track.alarm] {
    if (tracks_.contains(index) && tracks_[index].alarm == alarm) CatchUp(index);
  });
}

// A long frame may have passed several events and clips. Any listener may change the tracks.
void Skeleton::CatchUp(int index) {
  const Life life(*this);
  while (life.Lasts() && tracks_.contains(index)) {
    // Looked up afresh each round, since a listener may have cleared the tracks or begun another
    // clip.
    Track& track = tracks_[index];
    // The alarm goes off `kSlack` early, so the tolerance here must be wider, or it would find
    // nothing due.
    if (track.ended || NextDue(track) > Now() + 2 * kSlack) return SetAlarm(index);
    const auto& events = track.current.clip->events;
    if (track.nextEvent < events.size()) {
      // The count moves on before the listeners run, so a clip that one of them starts keeps its
      // own count from 0.
      Notify(events_, events[track.nextEvent++].name);
    } else {
      Complete(index);
    }
  }
}

void Skeleton::Complete(int index) {
  Track& track = tracks_[index];
  const Rig::Clip& completed = *track.current.clip;
  // The next clip or round starts here and not at Now(), so late frames do not add up: a loop of
  // one second noticed at 1.03 still ends its next round at 2.
  const double end = track.current.start + completed.length;
  if (!track.queue.empty()) {
    const Entry next = track.queue.front();
    track.queue.pop_front();
    Begin(index, {next.clip, next.loop, end});
  } else if (track.current.loop) {
    track.current.start = end;
    track.nextEvent = 0;
  } else {
    track.ended = true;
  }
  // Last, so that a listener which calls Play or Queue finds the track in its new state.
  // `completed` refers to the rig's clip and still names the old one.
  Notify(completions_, completed.name);
}

void Skeleton::Notify(std::vector<Subscription>& subscriptions, const std::string& name) {
  // A copy, since listeners may add or clear listeners, or end the skeleton itself; the loop below
  // no longer touches `subscriptions`.
  const std::vector<Subscription> listening = subscriptions;
  // One-time listeners are removed before they are called, so one that brings about another
  // completion is not called again.
  std::erase_if(subscriptions, [](const Subscription& s) { return s.once || !s.life.Lasts(); });
  for (const Subscription& subscription : listening) {
    if (subscription.life.Lasts()) Guarded([&] { subscription.listener(name); });
  }
}

void BoneFollower::LateUpdate() {
  // This works out a full pose for one bone, so each follower adds that cost to every LateUpdate.
  const Rig::BonePose bone = skeleton_->BoneNow(bone_);
  gameObject().SetLocalPosition(bone.at).SetRotation(bone.turn).SetScale(bone.scale);
  gameObject().opacity = bone.color.a;
}

}  // namespace fp
