/*
 * Gathers what is fed between frames and turns it into one steady state per frame. BeginFrame
 * first takes pointer changes from their queue, then works out the gesture, which may need the new
 * pointer, and last hands over wheel, keys and text. The queries read that state, so feeding shows
 * no effect until the next BeginFrame.
 */
#include "engine/system/input.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace fp {
namespace {

struct PointerChange {
  enum Kind { Press, Move, Release } kind;
  Vec2 position;
};

struct Keys {
  float wheel = 0;
  std::vector<Key> down;
  std::string typed;
};

// What has been fed for the frames to come.
std::deque<PointerChange> fedChanges;
Keys fedKeys;
// Unlike the keys, these stay until FeedFingers replaces them.
std::vector<Vec2> fedFingers;

// This frame.
PointerState pointer;
bool pressTaken = false;
Keys keys;
std::vector<Vec2> fingers;
Gesture gesture;

void AdvancePointer() {
  const Vec2 before = pointer.position;
  pointer.pressed = pointer.released = false;
  // `held` still tells of the frame before, so a taken press covers the frame of its release too
  // and is given up in the next.
  if (!pointer.held) pressTaken = false;

  // Stops at a press or a release, so a tap fed within one frame is seen as a press and, in a
  // later frame, a release. Moves before it run together into one.
  while (!fedChanges.empty() && !pointer.pressed && !pointer.released) {
    const PointerChange change = fedChanges.front();
    const bool releases = change.kind == PointerChange::Release && pointer.held;
    // The end of a drag is seen held for a frame before it is let go, so that a flick aims true.
    if (releases && pointer.position != before) break;
    fedChanges.pop_front();
    pointer.position = change.position;
    // A press while already held, or a release while not, counts as a mere move.
    pointer.pressed = change.kind == PointerChange::Press && !pointer.held;
    pointer.released = releases;
    pointer.held = pointer.pressed || (pointer.held && !releases);
  }
  // A new press may land far from the last position, and that jump is not a drag.
  pointer.delta = pointer.pressed ? Vec2{} : pointer.position - before;
}

// There must be at least one point, as the sum is divided by their number.
Vec2 Center(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (Vec2 point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

float Spread(const std::vector<Vec2>& points) {
  const Vec2 center = Center(points);
  float sum = 0;
  for (Vec2 point : points) sum += Distance(point, center);
  return sum;
}

void AdvanceGesture() {
  std::vector<Vec2> now = fedFingers;
  if (now.empty() && pointer.held) now.push_back(pointer.position);

  gesture = {.center = now.empty() ? pointer.position : Center(now)};
  // A finger that comes or goes shifts the centre without anything having moved.
  if (!now.empty() && now.size() == fingers.size()) {
    gesture.drag = gesture.center - Center(fingers);
    // Two fingers going from 100 apart to 150 apart give a pinch of 1.5. A single finger has a
    // spread of 0, which must not be divided by.
    if (Spread(fingers) > 0) gesture.pinch = Spread(now) / Spread(fingers);
  }
  fingers = std::move(now);
}

}  // namespace

PointerState Input::Pointer() {
  // Once the press is taken only the position shows here; RawPointer still gives everything.
  return pressTaken ? PointerState{.position = pointer.position} : pointer;
}

const PointerState& Input::RawPointer() { return pointer; }
bool Input::IsPointerOnCanvas() { return pressTaken; }
float Input::Wheel() { return keys.wheel; }
bool Input::KeyDown(Key key) { return std::ranges::count(keys.down, key) > 0; }
const std::string& Input::TypedText() { return keys.typed; }
const Gesture& Input::Fingers() { return gesture; }

void Input::FeedPress(Vec2 position) { fedChanges.push_back({PointerChange::Press, position}); }
void Input::FeedMove(Vec2 position) { fedChanges.push_back({PointerChange::Move, position}); }
void Input::FeedRelease(Vec2 position) { fedChanges.push_back({PointerChange::Release, position}); }
void Input::FeedWheel(float notches) { fedKeys.wheel += notches; }
void Input::FeedKey(Key key) { fedKeys.down.push_back(key); }
void Input::FeedText(const std::string& text) { fedKeys.typed += text; }
void Input::FeedFingers(std::vector<Vec2> positions) { fedFingers = std::move(positions); }

void Input::BeginFrame() {
  AdvancePointer();
  AdvanceGesture();
  keys = std::exchange(fedKeys, {});
}

void Input::TakePress() { pressTaken = true; }

}  // namespace fp
