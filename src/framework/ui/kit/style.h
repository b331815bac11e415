// The kit's colours and kinds of lettering. All lettering shrinks to fit its box.
#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace fp::kit {

inline constexpr Color kInk = Rgb(0x2b1650);
inline constexpr Color kBrown = Rgb(0x7d4218);
inline constexpr Color kTan = Rgb(0xa8703a);
inline constexpr Color kGold = Rgb(0xffd94a);

// Green goes on, blue offers, pink closes, grey is unavailable.
enum Hue { Green, Blue, Pink, Gold, Grey, Violet };

// As it ends the names of sprites, such as "Kit/round_blue".
std::string_view NameOf(Hue hue);
// The dark edge of things in that hue.
Color RimOf(Hue hue);

// White in an outline: reads on anything.
TextStyle Outlined(float size, Color outline = kInk, Color letters = kWhite);
// Plain lettering for the cream of a dialog: one line, and a quieter one.
TextStyle Plain(float size = 32, Color color = kBrown);
TextStyle Quiet(float size = 26);

TextStyle Wrapped(TextStyle style = Plain(30));
TextStyle LeftAligned(TextStyle style);

}  // namespace fp::kit
