// The bones of a figure and the clips that move them, shared by every Skeleton that shows it.
// Lengths are canvas units with y up, angles degrees anticlockwise, times seconds.
//
//   Rig rig({{.name = "box", .sprite = "Chest/box"},
//            {.name = "lid", .parent = "box", .sprite = "Chest/lid", .at = {0, 40}}});
//   rig.Add("open", 0.6).Turn("lid", {0, -8, 70}).Event(0.4, "opened");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/draw_list.h"

namespace fp {

// A bone at rest. It passes its place, colour and alpha on to its children.
struct Bone {
  std::string name;
  std::string parent;  // listed earlier; empty for a root
  std::string sprite;  // drawn with its pivot on the bone; may be empty
  Vec2 at;
  float turn = 0;
  Vec2 scale{1, 1};
  Color color;
  Blend blend = Blend::Normal;
  int depth = 0;  // lower is further back; bones of one depth are drawn as listed
};

// When a row of keys is reached. Without times they are spread evenly over the whole clip.
struct Timing {
  std::vector<float> at;
  Ease ease = Ease::InOutSine;  // from each key to the next
};

class Rig {
 public:
  struct BonePose {
    Vec2 at;
    float turn;
    Vec2 scale;
    Color color;
    Sprite sprite;
  };
  using Pose = std::vector<BonePose>;

  struct Clip {
    enum class Channel { X, Y, Turn, Width, Height, Red, Green, Blue, Alpha };
    struct Keys {
      int bone;
      Channel channel;
      std::vector<float> values;
      Timing timing;
    };
    struct Swaps {
      int bone;
      std::vector<Sprite> sprites;
      std::vector<float> times;
    };
    struct Event {
      float time;
      std::string name;
    };

    // Changes `pose` as the clip does at this time.
    void Apply(float time, Pose& pose) const;

    std::string name;
    float length;
    std::vector<Keys> keys;
    std::vector<Swaps> swaps;
    std::vector<Event> events;  // in order of time
  };

  // Keys are relative to the bone at rest: moves and turns add, scales and colours multiply. So do
  // several rows on one bone, which lets a clip be put together from shared gestures. A row of one
  // key holds it throughout. Naming a bone that does not exist throws.
  class ClipBuilder {
   public:
    ClipBuilder& MoveX(const std::string& bone, std::vector<float> x, const Timing& timing = {});
    ClipBuilder& MoveY(const std::string& bone, std::vector<float> y, const Timing& timing = {});
    ClipBuilder& Turn(const std::string& bone, std::vector<float> degrees,
                      const Timing& timing = {});
    ClipBuilder& Scale(const std::string& bone, std::vector<float> factors,
                       const Timing& timing = {});
    ClipBuilder& ScaleX(const std::string& bone, std::vector<float> factors,
                        const Timing& timing = {});
    ClipBuilder& ScaleY(const std::string& bone, std::vector<float> factors,
                        const Timing& timing = {});
    // Scales the height, and the width the other way.
    ClipBuilder& Squash(const std::string& bone, std::vector<float> heights,
                        const Timing& timing = {});
    ClipBuilder& Fade(const std::string& bone, std::vector<float> alphas,
                      const Timing& timing = {});
    ClipBuilder& Tint(const std::string& bone, const std::vector<Color>& colors,
                      const Timing& timing = {});
    // Each sprite from its time on, or for an equal share of the clip; "" shows nothing.
    ClipBuilder& Show(const std::string& bone, std::initializer_list<std::string> sprites,
                      std::vector<float> times = {});
    ClipBuilder& Event(float time, std::string name);

    float Length() const { return clip_.length; }

   private:
    friend class Rig;
    ClipBuilder(const Rig& rig, Clip& clip) : rig_(rig), clip_(clip) {}
    ClipBuilder& Key(const std::string& bone, Clip::Channel channel, std::vector<float> values,
                     Timing timing);

    const Rig& rig_;
    Clip& clip_;
  };

  explicit Rig(std::vector<Bone> bones);
  explicit Rig(std::initializer_list<Bone> bones) : Rig(std::vector(bones)) {}

  // The builder is good until the next clip is added.
  ClipBuilder Add(std::string name, float length);

  const Clip* FindClip(const std::string& name) const;
  int BoneIndex(const std::string& name) const;
  const Pose& RestPose() const { return rest_; }
  // Turns each bone's colour into what it is after its ancestors', and returns where each bone is.
  std::vector<Affine> Resolve(Pose& pose) const;
  void Draw(Pose pose, const Painter& painter) const;
  // Around all that its clips show.
  Rect Bounds() const;

 private:
  std::vector<Bone> bones_;
  std::vector<int> parents_, drawOrder_;
  Pose rest_;
  std::vector<Clip> clips_;
  mutable std::optional<Rect> bounds_;
};

// The one rig that `make` builds, for figures that there are many of.
template <Rig (*make)()>
std::shared_ptr<const Rig> SharedRig() {
  static const auto rig = std::make_shared<const Rig>(make());
  return rig;
}

}  // namespace fp
