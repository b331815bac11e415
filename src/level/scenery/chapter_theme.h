// What each of the 34 chapters looks like: a landscape under some light, with its plants and
// colours. A chapter's level backdrop and its stretch of the map are both composed from this.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "level/scenery/collage.h"

namespace fp {

enum class Setting { Inland, Waterside, Roofed, Aloft };

struct Landscape {
  std::string_view farSkyline, nearSkyline;   // under "Skyline/"
  std::string_view groundMark;                // gives the ground its texture
  std::array<std::string_view, 3> landmarks;  // under "Landmark/"
  std::array<std::string_view, 2> afloat;     // on its ponds; the second is optional
  float density;                              // of tall plants; 1 is a forest
  Setting setting = Setting::Inland;
};

enum class Marvel { None, Rainbow, Aurora, Shafts };

struct Light {
  Color tint;                  // of everything that stands on the ground
  std::string_view orb;        // the sun or moon, if any
  float stars, clouds, lamps;  // how strongly each shows, 0 to 1
  Marvel marvel = Marvel::None;
};

struct Flora {
  std::array<std::string_view, 4> tall, low;
  std::array<std::string_view, 2> tiny;
};

// What drifts in the air.
struct Weather {
  std::string_view mote;
  Color color;
  Motion motion;
};

struct ThemeColors {
  constexpr ThemeColors(uint32_t ground, uint32_t road, uint32_t water, uint32_t far, uint32_t near)
      : ground(Rgb(ground)), road(Rgb(road)), water(Rgb(water)), far(Rgb(far)), near(Rgb(near)) {}

  Color ground, road, water, far, near;
};

struct ChapterTheme {
  // A piece of scenery in this chapter's light, moving as its kind does.
  Stamp Prop(std::string_view name, Vec2 position, float scale) const;
  // The light that a prop sheds, when it is one that glows and it is dark enough to see.
  std::optional<Stamp> HaloOf(const Stamp& prop) const;
  Stamp Mote(Vec2 position, float scale) const;

  const Landscape& landscape;
  const Light& light;
  const Flora& flora;
  const Weather& weather;
  ThemeColors colors;
};

// Chapters count from 1; a number beyond either end gives the chapter at that end.
const ChapterTheme& ThemeOf(int chapter);

}  // namespace fp
