// Shows a rig and plays its clips. It only remembers what started when: it is posed while it is
// drawn, and an alarm brings its events and completions, so off screen it costs nothing.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/animation/skeleton_rig.h"
#include "engine/render/renderer.h"
#include "engine/render/units.h"

namespace fp {

// Switching it off ends its clips. Clips given to it while it is off start when it is switched on.
// A higher track's clip works on top of a lower one's. A clip that has ended holds its last pose.
class Skeleton : public Renderer {
 public:
  using Listener = std::function<void(const std::string&)>;

  explicit Skeleton(std::shared_ptr<const Rig> rig, Units units = Units::Canvas);
  explicit Skeleton(Rig rig, Units units = Units::Canvas);

  // The clip that plays whenever it is switched on with nothing else to play.
  Skeleton& Opening(std::string clip, bool loop = false);
  // Forgets all clips and starts again with the opening one.
  void Restart();

  // At once, in place of the track's clip and queue. An unknown clip is reported as missing.
  void Play(const std::string& clip, bool loop = false, int track = 0);
  // After the track's other clips; a looping one gives way at the end of its round.
  void Queue(const std::string& clip, bool loop = false, int track = 0);
  // The clip that plays or played last; "" when there is none.
  std::string Current(int track = 0) const;
  // How far the track has faded into that clip, from 0 to 1.
  float CrossFadeProgress(int track = 0) const;
  void SetTimeScale(float scale);

  // Listeners last for the skeleton's present life. This one hears the name of a clip that reaches
  // its end, each round of a loop included, but not of one that is replaced.
  void OnComplete(Listener listener, bool once = false);
  // Hears the name of an event.
  void OnEvent(Listener listener);
  void ClearListeners();

  // The bone shows whatever sprite `source` holds, at the scale of its object, in its stead.
  void Borrow(const std::string& bone, SpriteRenderer& source);
  // The bone at this moment, seen from the skeleton's object.
  Rig::BonePose BoneNow(const std::string& bone) const;

  std::optional<Rect> Bounds() const override;

  float crossFade = 0.12f;  // seconds

 private:
  struct Entry {
    const Rig::Clip* clip = nullptr;
    bool loop = false;
    double start = 0;  // of the present round, on the skeleton's own clock

    void Apply(double now, Rig::Pose& pose) const;
  };
  struct Track {
    Entry current, previous;
    std::deque<Entry> queue;
    double changed = 0;  // when `current` took over from `previous`
    size_t nextEvent = 0;
    bool ended = false;
    uint32_t alarm = 0;  // the number of the one alarm that still counts
  };
  struct Subscription {
    Life life;
    Listener listener;
    bool once;
  };

  void OnEnable() override;
  void OnDisable() override { tracks_.clear(); }
  void Paint(const Painter& painter) override;

  double Now() const;
  const Rig::Clip* FindClip(const std::string& name) const;
  Rig::Pose CurrentPose() const;
  void Begin(int track, Entry entry);
  double NextDue(const Track& track) const;
  void SetAlarm(int track);
  void CatchUp(int track);
  void Complete(int track);
  static void Notify(std::vector<Subscription>& subscriptions, const std::string& name);

  std::shared_ptr<const Rig> rig_;
  Units units_;
  std::string opening_;
  bool openingLoops_ = false;
  std::map<int, Track> tracks_;
  uint32_t alarms_ = 0;
  // The skeleton's clock read `clock_` at engine time `clockSetAt_`.
  double clock_ = 0, clockSetAt_ = 0;
  float timeScale_ = 1;
  std::vector<Subscription> completions_, events_;
  int borrowingBone_ = -1;
  Ref<SpriteRenderer> lender_;
};

// Keeps its object, a child of the skeleton's, on a bone and as opaque as the bone: for a text that
// is part of a figure.
class BoneFollower : public Component {
 public:
  BoneFollower(Skeleton& skeleton, std::string bone)
      : skeleton_(skeleton), bone_(std::move(bone)) {}

 private:
  void LateUpdate() override;

  Ref<Skeleton> skeleton_;
  std::string bone_;
};

}  // namespace fp
