/*
 * Builds text styles by taking one plain style and changing single fields, and finds a hue's
 * sprite name and rim colour in one table.
 */
#include "framework/ui/kit/style.h"

namespace fp::kit {
namespace {

// Lettering may shrink to 45% of the size asked for, so 32 goes down to 14.4 at the least.
constexpr float kSmallestShare = 0.45f;

// The rows stand in the order of Hue, because the enum's value is the index.
constexpr struct {
  std::string_view name;
  Color rim;
} kHues[] = {
    {"green", Rgb(0x1b6b1c)}, {"blue", Rgb(0x123f9c)}, {"pink", Rgb(0x8c1240)},
    {"gold", Rgb(0xa85a00)},  {"grey", Rgb(0x544f73)}, {"violet", kInk},
};

}  // namespace

std::string_view NameOf(Hue hue) { return kHues[hue].name; }

Color RimOf(Hue hue) { return kHues[hue].rim; }

TextStyle Outlined(float size, Color outline, Color letters) {
  TextStyle style = Plain(size, letters);
  style.outline = size * 0.1f;
  style.outlineColor = outline;
  style.shadow = size * 0.06f;
  return style;
}

TextStyle Plain(float size, Color color) {
  return {.size = size, .color = color, .minSize = size * kSmallestShare};
}

TextStyle Quiet(float size) { return Plain(size, kTan); }

TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

TextStyle LeftAligned(TextStyle style) {
  style.horizontal = Align::Start;
  return style;
}

}  // namespace fp::kit
