/*
 * Turns commands into touches and keys. Touches go through the session, whose Press and Release
 * run a frame themselves; keys and text are fed straight to Input, so their commands must step the
 * game afterwards. The pointer stays down between commands, so a drag is made of several `down`
 * lines and one `up`.
 */
#include <stdexcept>

#include "drive/commands.h"
#include "drive/sight.h"
#include "engine/system/device.h"
#include "engine/system/input.h"

namespace fp::drive {
namespace {

// The driver counts from the top left, the engine from the bottom left.
Vec2 PointOf(const Call& call) { return {call.Number(0), Screen::height - call.Number(1)}; }

void Tap(Session& session, const Call& call, Json&) {
  const std::optional<Seen> seen = FindOnScreen(call.Text(0));
  if (!seen) throw std::runtime_error("nothing visible is called " + call.Text(0));
  session.Tap(seen->TapPoint());
}

void Down(Session& session, const Call& call, Json&) { session.Press(PointOf(call)); }
void Up(Session& session, const Call& call, Json&) { session.Release(PointOf(call)); }

void Back(Session& session, const Call&, Json&) {
  Input::FeedKey(Key::Back);
  session.Step();
}

void Type(Session& session, const Call& call, Json&) {
  Input::FeedText(call.Text(0));
  // A frame between the text and Enter lets the game take in the text before it is submitted.
  session.Step();
  Input::FeedKey(Key::Enter);
  session.Step();
}

}  // namespace

std::vector<Command> PointerCommands() {
  return {
      {"tap NAME...", "taps the topmost visible object whose path ends in NAME", Tap},
      {"down X Y", "presses, or drags", Down},
      {"up X Y", "releases", Up},
      {"back", "presses the back key", Back},
      {"type TEXT...", "types TEXT and presses Enter", Type},
  };
}

}  // namespace fp::drive
