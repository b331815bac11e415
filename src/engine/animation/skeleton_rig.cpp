/*
 * Builds figures out of bones, moves them by clips and draws them. The Rig constructor turns the
 * listed bones into a rest pose, parent indexes and a draw order, and a ClipBuilder then fills
 * clips with keys, sprite swaps and events. To show a moment of a clip, Clip::Apply changes a copy
 * of the rest pose, and Draw resolves that copy from parents to children and paints it from back
 * to front. Poses, parents and rows all refer to a bone by its index in the constructor's list.
 */
#include "engine/animation/skeleton_rig.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace fp {
namespace {

using Channel = Rig::Clip::Channel;

// `count` times from 0 on, `step` apart.
std::vector<float> EvenTimes(size_t count, float step) {
  std::vector<float> times(count);
  for (size_t i = 0; i < count; ++i) times[i] = step * i;
  return times;
}

// Counts the times at or before `time`, so a key is reached at its very moment: of {0, 0.3, 0.6},
// 0.29 has reached one and 0.3 two. The binary search needs the times in ascending order.
size_t KeysReached(const std::vector<float>& times, float time) {
  return std::ranges::upper_bound(times, time) - times.begin();
}

float Sample(const Rig::Clip::Keys& keys, float time) {
  const std::vector<float>& at = keys.timing.at;
  const size_t next = KeysReached(at, time);
  // The first value holds before its key and the last one after its own. Past these two returns
  // at[next - 1] <= time < at[next], so both indexes exist and the division below is never by
  // zero.
  if (next == 0) return keys.values.front();
  if (next == at.size()) return keys.values.back();
  const float progress = (time - at[next - 1]) / (at[next] - at[next - 1]);
  return Lerp(keys.values[next - 1], keys.values[next], Eased(keys.timing.ease, progress));
}

Sprite SpriteOrNone(const std::string& path) { return path.empty() ? Sprite() : Sprite(path); }

}  // namespace

// Works on top of what the pose already holds, so several clips can be layered on one pose. Start
// each moment from a fresh copy of the rest pose, or the moves of the last one add up.
void Rig::Clip::Apply(float time, Pose& pose) const {
  for (const Keys& row : keys) {
    BonePose& bone = pose[row.bone];
    const float value = Sample(row, time);
    // clang-format off
    switch (row.channel) {
      case Channel::X:      bone.at.x += value; break;
      case Channel::Y:      bone.at.y += value; break;
      case Channel::Turn:   bone.turn += value; break;
      case Channel::Width:  bone.scale.x *= value; break;
      case Channel::Height: bone.scale.y *= value; break;
      case Channel::Red:    bone.color.r *= value; break;
      case Channel::Green:  bone.color.g *= value; break;
      case Channel::Blue:   bone.color.b *= value; break;
      case Channel::Alpha:  bone.color.a *= value; break;
    }
    // clang-format on
  }
  for (const Swaps& row : swaps) {
    const size_t reached = KeysReached(row.times, time);
    // Until the first time is reached the bone keeps the sprite it came with. Where two rows swap
    // the same bone, the later row wins.
    if (reached > 0) pose[row.bone].sprite = row.sprites[reached - 1];
  }
}

using Builder = Rig::ClipBuilder;

Builder& Builder::Key(const std::string& bone, Channel channel, std::vector<float> values,
                      Timing timing) {
  if (timing.at.empty()) {
    // The first key falls on 0 and the last on the clip's end: three values in 0.6 seconds are 0.3
    // apart. A single value would divide by zero without the max; it gets time 0 and so holds
    // throughout.
    timing.at = EvenTimes(values.size(), clip_.length / std::max<float>(1, values.size() - 1));
  }
  if (values.empty() || timing.at.size() != values.size()) {
    throw std::invalid_argument("Keys and times of " + bone + " differ in clip " + clip_.name);
  }
  clip_.keys.push_back({rig_.BoneIndex(bone), channel, std::move(values), std::move(timing)});
  return *this;
}

Builder& Builder::MoveX(const std::string& bone, std::vector<float> x, const Timing& timing) {
  return Key(bone, Channel::X, std::move(x), timing);
}

Builder& Builder::MoveY(const std::string& bone, std::vector<float> y, const Timing& timing) {
  return Key(bone, Channel::Y, std::move(y), timing);
}

Builder& Builder::Turn(const std::string& bone, std::vector<float> degrees, const Timing& timing) {
  return Key(bone, Channel::Turn, std::move(degrees), timing);
}

Builder& Builder::Scale(const std::string& bone, std::vector<float> factors, const Timing& timing) {
  // Both calls need the factors, so they are copied here and not moved.
  return ScaleX(bone, factors, timing).ScaleY(bone, factors, timing);
}

Builder& Builder::ScaleX(const std::string& bone, std::vector<float> factors,
                         const Timing& timing) {
  return Key(bone, Channel::Width, std::move(factors), timing);
}

Builder& Builder::ScaleY(const std::string& bone, std::vector<float> factors,
                         const Timing& timing) {
  return Key(bone, Channel::Height, std::move(factors), timing);
}

Builder& Builder::Squash(const std::string& bone, std::vector<float> heights,
                         const Timing& timing) {
  std::vector<float> widths;
  // Height and width add up to 2: a height of 0.8 gives a width of 1.2, and 1 leaves both as they
  // are.
  for (float height : heights) widths.push_back(2 - height);
  return ScaleX(bone, std::move(widths), timing).ScaleY(bone, std::move(heights), timing);
}

Builder& Builder::Fade(const std::string& bone, std::vector<float> alphas, const Timing& timing) {
  return Key(bone, Channel::Alpha, std::move(alphas), timing);
}

Builder& Builder::Tint(const std::string& bone, const std::vector<Color>& colors,
                       const Timing& timing) {
  // One row for each colour channel, all with the same timing, so that the four stay in step. An
  // empty list of colours throws in Key, at the first channel.
  for (const auto& [channel, part] :
       {std::pair{Channel::Red, &Color::r}, std::pair{Channel::Green, &Color::g},
        std::pair{Channel::Blue, &Color::b}, std::pair{Channel::Alpha, &Color::a}}) {
    std::vector<float> values;
    for (const Color& color : colors) values.push_back(color.*part);
    Key(bone, channel, std::move(values), timing);
  }
  return *this;
}

Builder& Builder::Show(const std::string& bone, std::initializer_list<std::string> sprites,
                       std::vector<float> times) {
  // Divides by the number of sprites, not by one less as Key does, so that the last sprite also
  // gets its share: two sprites in 0.6 seconds start at 0 and 0.3.
  if (times.empty()) times = EvenTimes(sprites.size(), clip_.length / sprites.size());
  if (times.size() != sprites.size()) {
    throw std::invalid_argument("Sprites and times of " + bone + " differ in clip " + clip_.name);
  }
  Clip::Swaps swaps{rig_.BoneIndex(bone), {}, std::move(times)};
  for (const std::string& path : sprites) swaps.sprites.push_back(SpriteOrNone(path));
  clip_.swaps.push_back(std::move(swaps));
  return *this;
}

Builder& Builder::Event(float time, std::string name) {
  // Events of the same time stay in the order they were added. One beyond the clip's end is moved
  // back to the end, where it still sorts last.
  const auto later = std::ranges::upper_bound(clip_.events, time, {}, &Clip::Event::time);
  clip_.events.insert(later, {std::min(time, clip_.length), std::move(name)});
  return *this;
}

Rig::Rig(std::vector<Bone> bones) {
  for (Bone& bone : bones) {
    // BoneIndex only knows the bones stored so far, so a parent that is listed later, or a bone
    // that names itself, throws. This keeps each parent's index below its child's, which Resolve
    // relies on.
    parents_.push_back(bone.parent.empty() ? -1 : BoneIndex(bone.parent));
    rest_.push_back({bone.at, bone.turn, bone.scale, bone.color, SpriteOrNone(bone.sprite)});
    // Comes last because the move empties the strings that the two lines above read.
    bones_.push_back(std::move(bone));
  }
  drawOrder_.resize(bones_.size());
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
  // Depth counts across the whole figure, whatever the parents: depths {0, -1, 0} are drawn as
  // bones 1, 0, 2.
  std::ranges::stable_sort(drawOrder_, {}, [this](int bone) { return bones_[bone].depth; });
}

// A length above zero keeps evenly spread keys apart in time.
Builder Rig::Add(std::string name, float length) {
  if (length <= 0) throw std::invalid_argument("Clip " + name + " has no length");
  clips_.push_back({std::move(name), length});
  return {*this, clips_.back()};
}

// The first clip of that name, or null. The pointer leads into `clips_`, so adding another clip
// may invalidate it.
const Rig::Clip* Rig::FindClip(const std::string& name) const {
  const auto found = std::ranges::find(clips_, name, &Clip::name);
  return found == clips_.end() ? nullptr : &*found;
}

int Rig::BoneIndex(const std::string& name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  if (found == bones_.end()) throw std::invalid_argument("No bone is named " + name);
  return static_cast<int>(found - bones_.begin());
}

// One pass is enough, since parents come before their children and are already resolved when a
// child needs them. Colours are multiplied in place, so a pose must go through here only once: a
// child of alpha 0.5 under a parent of 0.5 becomes 0.25, and a second pass would darken it again.
std::vector<Affine> Rig::Resolve(Pose& pose) const {
  std::vector<Affine> places(pose.size());
  for (size_t i = 0; i < pose.size(); ++i) {
    places[i] = Affine::From(pose[i].at, pose[i].turn, pose[i].scale);
    if (parents_[i] < 0) continue;
    places[i] = places[parents_[i]] * places[i];
    pose[i].color = pose[parents_[i]].color * pose[i].color;
  }
  return places;
}

// Takes a copy of the pose because Resolve changes its colours.
void Rig::Draw(Pose pose, const Painter& painter) const {
  const std::vector<Affine> places = Resolve(pose);
  for (int i : drawOrder_) {
    // Skipped only after resolving, so a bone without a sprite still carries its children.
    if (!pose[i].sprite || pose[i].color.a <= 0) continue;
    Painter bone = painter.Within(places[i]);
    if (bones_[i].blend != Blend::Normal) bone.blend = bones_[i].blend;
    bone.Draw(pose[i].sprite, pose[i].sprite.Bounds(), pose[i].color);
  }
}

Rect Rig::Bounds() const {
  if (bounds_) return *bounds_;
  Rect bounds;
  const auto include = [&](Pose pose) {
    const std::vector<Affine> places = Resolve(pose);
    for (size_t i = 0; i < pose.size(); ++i) {
      if (pose[i].sprite) bounds = bounds.Union(places[i].Bounds(pose[i].sprite.Bounds()));
    }
  };
  include(rest_);
  constexpr int kSamples = 12;
  for (const Clip& clip : clips_) {
    // Both ends are included, which makes 13 poses: a clip of 0.6 seconds is looked at every 0.05.
    // Each starts from the rest pose, so clips are measured singly and not layered.
    for (int i = 0; i <= kSamples; ++i) {
      Pose pose = rest_;
      clip.Apply(clip.length * i / kSamples, pose);
      include(std::move(pose));
    }
  }
  // Kept for later calls, so the clips should all be complete before the first one.
  bounds_ = bounds;
  return bounds;
}

}  // namespace fp
