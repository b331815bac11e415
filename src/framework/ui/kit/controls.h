// The parts of a view that take the pointer.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/kit/pieces.h"

namespace fp::kit {

// A button or badge that is being dressed. It converts to its object, so it serves as a parent
// and can be assigned to a field.
class Control {
 public:
  Control(GameObject& object, Hue hue) : object_(object), hue_(hue) {}

  GameObject& Object() const { return *object_; }
  operator GameObject&() const { return *object_; }
  operator Ref<GameObject>() const { return object_; }
  operator Ref<fp::Button>() const { return object_->Get<fp::Button>(); }
  // The picture under the lettering.
  Image& Face() const;

  // In the middle of a round control; at the left end of a long one, before its label.
  Control& WithIcon(std::string_view sprite, std::string name = "Icon");
  // Lettering over whatever room the icon has left.
  Text& Label(std::string name = "Text", std::string text = {});
  // Lettering under the control.
  Text& Caption(std::string name = "Caption", std::string text = {});

  // For a button that its template binds. It plays no sound.
  Control& OnClick(std::function<void()> action);
  template <class T>
  Control& OnClick(T& behaviour, void (T::*action)()) {
    return OnClick([target = Ref<T>(behaviour), action] { (*target.*action)(); });
  }

 private:
  Ref<GameObject> object_;
  Hue hue_;
  float iconRoom_ = 0;
};

Control Button(GameObject& parent, std::string name, Hue hue, Vec2 position, Vec2 size = {300, 88});
Control RoundButton(GameObject& parent, std::string name, Hue hue, Vec2 position,
                    float diameter = 96);
Control CloseButton(GameObject& parent, std::string name, Vec2 position);
// Makes any object with a size a button.
Control Tappable(GameObject& object);

// A small disc for a count or a sign. It lets the pointer through.
Control Badge(GameObject& parent, std::string name, Hue hue, Vec2 position, float diameter = 40);

// A face of a switch of the sound or the music, alike wherever one shows: a green disc with the
// icon while on, a grey one with the icon struck through while off.
Control SwitchFace(GameObject& parent, std::string name, std::string_view icon, bool on,
                   Vec2 position, float diameter);
// Such a switch as a round button in its face for on. Its face for off lies over it, for the
// window to show while the sound is off.
struct SoundSwitch {
  Control button;
  Control off;
};
SoundSwitch RoundSwitch(GameObject& parent, std::string name, std::string offName,
                        std::string_view icon, Vec2 position, float diameter);

// A box that shows a tick while it is on.
fp::Toggle& Toggle(GameObject& parent, std::string name, Vec2 position, float side = 56);
fp::InputField& InputField(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                           std::string placeholder = {});

// A clipped viewport. Its `content` hangs from the top left corner, and scrolls in each direction
// in which it is larger than the viewport.
ScrollView& Scroller(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                     Vec2 contentSize);

}  // namespace fp::kit
