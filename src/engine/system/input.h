// The pointer, the keys and the touch gestures. The launcher or the driver feeds events in at any
// time; the game reads a state that holds still for a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace fp {

enum class Key { Back, Backspace, Enter, F3 };

struct PointerState {
  Vec2 position;          // on the screen
  Vec2 delta;             // since the last frame
  bool pressed = false;   // went down in this frame
  bool held = false;      // is down, also in the frame of the press
  bool released = false;  // went up in this frame
};

struct Gesture {
  Vec2 center;      // of the touching fingers, on the screen
  Vec2 drag;        // how far that centre moved in this frame
  float pinch = 1;  // by what factor the fingers spread in this frame
};

class Input {
 public:
  // The pointer as the world sees it: a press that the canvas took never shows here.
  static PointerState Pointer();
  // The pointer whoever took the press.
  static const PointerState& RawPointer();
  // The canvas took the press that is held, or was released in this frame.
  static bool IsPointerOnCanvas();

  static float Wheel();  // notches in this frame, positive away from the player
  static bool KeyDown(Key key);
  static const std::string& TypedText();
  static const Gesture& Fingers();

  // A frame sees at most one press or release, so that the quickest tap is still held for a frame.
  static void FeedPress(Vec2 position);
  static void FeedMove(Vec2 position);
  static void FeedRelease(Vec2 position);
  static void FeedWheel(float notches);
  static void FeedKey(Key key);
  static void FeedText(const std::string& text);
  // Where the fingers are now. With none, the held pointer counts as one.
  static void FeedFingers(std::vector<Vec2> positions);

 private:
  friend class Engine;
  friend class EventSystem;
  static void BeginFrame();
  static void TakePress();
};

}  // namespace fp
