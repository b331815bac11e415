/*
 * Holds the look of the chapters as constant tables and turns sprite names into stamps. Each row
 * of kThemes puts together a landscape, a light, a flora, a weather and five colours, and many
 * parts are shared between rows, so a change to one shows in each chapter that uses it. ThemeOf
 * picks the row; the methods of ChapterTheme then make its props, the halos of props that give
 * light, and the motes in the air. They keep no state: what they return depends on the theme and
 * the arguments.
 */
#include "level/scenery/chapter_theme.h"

#include <algorithm>

namespace fp {
namespace {

// clang-format off
constexpr Landscape
  kMeadow{"hills", "oaks", "tuft", {"cottage", "windmill", "farm"}, {"lily", "duck"}, 0.6f},
  kForest{"hills", "firs", "tuft", {"tree_house", "cottage", "wizard_tower"}, {"lily", "duck"}, 1},
  kWoods{"hills", "oaks", "tuft", {"cottage", "wizard_tower", "mushroom_house"}, {"lily"}, 1},
  kGrove{"hills", "fungi", "tuft", {"mushroom_house", "tree_house", "geode"}, {"lily"}, 0.9f},
  kLake{"peaks", "oaks", "tuft", {"lighthouse", "cottage", "windmill"}, {"lily", "duck"}, 0.6f,
        Setting::Waterside},
  kMarsh{"hills", "oaks", "tuft", {"wizard_tower", "tree_house", "mushroom_house"},
         {"lily", "reeds"}, 0.8f, Setting::Waterside},
  kShore{"hills", "palms", "ripple", {"lighthouse", "tent", "farm"}, {"duck"}, 0.45f,
         Setting::Waterside},
  kCave{"pillars", "fangs", "pebbles", {"mine", "geode", "mushroom_house"}, {"rock_dark"}, 0.7f,
        Setting::Roofed},
  kSnow{"peaks", "firs", "ripple", {"lodge", "igloo", "wizard_tower"}, {"bush_snow"}, 0.7f},
  kFjord{"peaks", "fangs", "ripple", {"igloo", "lighthouse", "lodge"}, {"bush_snow"}, 0.5f,
         Setting::Waterside},
  kDesert{"dunes", "cacti", "ripple", {"pyramid", "tent", "balloon"}, {"reeds"}, 0.35f},
  kCanyon{"mesas", "cacti", "pebbles", {"tent", "mine", "balloon"}, {"rock_sand"}, 0.5f},
  kOasis{"dunes", "palms", "ripple", {"tent", "pyramid", "wizard_tower"}, {"lily", "reeds"}, 0.5f,
         Setting::Waterside},
  kClouds{"castle", "billows", "curl", {"castle", "balloon", "wizard_tower"}, {"cloud"}, 0.55f,
          Setting::Aloft};

// The first value is the tint that Prop gives to each stamp it makes; motes and halos bring their
// own colours. kRainbow equals kDay but for its marvel. kUnderground goes with kCave in all five
// of its chapters, while kRainbow serves only chapter 34 and kPolar only 15.
constexpr Light
  kDay{kWhite, "disc", 0, 0.45f, 0},
  kRainbow{kWhite, "disc", 0, 0.45f, 0, Marvel::Rainbow},
  kDawn{Rgb(0xfff2ee), "disc", 0.2f, 0.3f, 0.15f},
  kDusk{Rgb(0xf7e6f2), "disc", 0.8f, 0.1f, 0.35f},
  kNight{Rgb(0xa8b4ec), "moon", 1, 0.06f, 0.8f},
  kPolar{Rgb(0xb4c8f7), "crescent", 1, 0, 0.7f, Marvel::Aurora},
  kUnderground{Rgb(0xe0dcf7), "", 0.3f, 0, 0.7f, Marvel::Shafts};

// Sprite, colour and motion of the motes, as Mote reads them. The first three are one sprite
// hovering in different colours, and kSnowfall is that sprite falling; kPetals and kLeaves differ
// only in colour.
constexpr Weather
  kPollen{"mote", Rgb(0xffffe0, 0.7f), Motion::Hover},
  kFireflies{"mote", Rgb(0xeaff7a), Motion::Hover},
  kEmbers{"mote", Rgb(0xffa040), Motion::Hover},
  kSparkles{"twinkle", Rgb(0xfff8dc), Motion::Twinkle},
  kSnowfall{"mote", kWhite, Motion::Fall},
  kPetals{"petal", Rgb(0xffc4e0), Motion::Fall},
  kLeaves{"petal", Rgb(0xff9a3c), Motion::Fall};

// The names matter beyond the pictures: Prop picks the motion by how a name begins, and HaloOf
// finds lamps by the full name. A name that stands twice in a list holds two of its places. This
// flora serves chapters 1 and 11, and none of its props is a lamp.
constexpr Flora kPastureFlora{
  {"tree_green", "tree_apple", "poplar_green", "tree_pink"},
  {"bush_green", "sheep", "fence", "sunflower"}, {"flowers_white", "flowers_pink"}};
constexpr Flora kWoodlandFlora{
  {"tree_green", "pine_green", "tree_teal", "pine_green"},
  {"mushrooms_red", "bush_berry", "stump", "mushrooms_blue"}, {"flowers_white", "flowers_blue"}};
// Shared by chapters 3 and 18, one by day and one by night. Besides the trees, reeds and
// spikes_pink sway; the lantern is the only lamp.
constexpr Flora kWatersideFlora{
  {"willow", "tree_green", "poplar_green", "willow"},
  {"reeds", "bush_green", "rock_grey", "lantern"}, {"flowers_blue", "spikes_pink"}};
constexpr Flora kBlossomFlora{
  {"tree_pink", "tree_pink", "poplar_green", "tree_violet"},
  {"bush_pink", "bush_green", "fence", "lantern"}, {"flowers_pink", "spikes_pink"}};
// Nothing here sways. The crystals, mushrooms_blue and lantern are lamps, two of them named in
// more than one list.
constexpr Flora kCrystalsFlora{
  {"stalagmite_dark", "crystal_blue", "stalagmite_dark", "crystal_pink"},
  {"rock_dark", "mushrooms_blue", "rock_grey", "lantern"}, {"mushrooms_blue", "crystal_blue"}};
// Shared by chapters 6 and 15; three of the first four places are pine_snow.
constexpr Flora kWinterFlora{
  {"pine_snow", "pine_snow", "tree_snow", "pine_snow"},
  {"bush_snow", "snowman", "rock_grey", "lantern"}, {"bush_snow", "crystal_blue"}};
// Shared by chapters 7 and 27. palm and spikes_gold sway, while the cacti keep the motion that
// SceneryStamp gives them.
constexpr Flora kCactiFlora{
  {"cactus", "cactus", "palm", "stalagmite_sand"},
  {"cactus_round", "rock_sand", "urn", "rock_sand"}, {"cactus_round", "spikes_gold"}};
// Shared by chapters 8, 23 and 30, which differ in light. cloud bobs, poplar_blue sways and
// star_post is the lamp.
constexpr Flora kHeavensFlora{
  {"cloud", "column", "cloud", "poplar_blue"},
  {"star_post", "bush_snow", "cloud", "star_post"}, {"flowers_yellow", "bush_snow"}};
// pumpkin is the one lamp, with its glow set low, at 18.
constexpr Flora kAutumnFlora{
  {"tree_gold", "tree_red", "poplar_gold", "tree_red"},
  {"bush_gold", "mushrooms_red", "stump", "pumpkin"}, {"flowers_yellow", "mushrooms_red"}};
// Shared by chapters 10 and 31; no prop in it is a lamp, so it has no halos in either light.
constexpr Flora kTropicsFlora{
  {"palm", "palm", "tree_teal", "palm"},
  {"bush_green", "rock_sand", "bush_berry", "rock_grey"}, {"shell", "starfish"}};
constexpr Flora kEmbersFlora{
  {"stalagmite_dark", "crystal_amber", "stalagmite_sand", "stalagmite_dark"},
  {"rock_dark", "rock_sand", "mushrooms_red", "lantern"}, {"crystal_amber", "rock_dark"}};
// No name here matches the motion lists or the lamps, so these props get neither sway nor halo.
constexpr Flora kBadlandsFlora{
  {"stalagmite_sand", "cactus", "stalagmite_sand", "cactus"},
  {"rock_sand", "cactus_round", "urn", "bush_gold"}, {"cactus_round", "rock_sand"}};
constexpr Flora kToadstoolsFlora{
  {"toadstool_violet", "toadstool_red", "toadstool_blue", "tree_teal"},
  {"mushrooms_blue", "mushrooms_red", "bush_berry", "stump"}, {"flowers_blue", "spikes_violet"}};
// Shared by chapters 16 and 34. The clouds among the trees bob while the trees sway.
constexpr Flora kCandyFlora{
  {"tree_pink", "cloud", "tree_violet", "poplar_blue"},
  {"bush_pink", "star_post", "bush_snow", "cloud"}, {"flowers_pink", "flowers_blue"}};
constexpr Flora kHarvestFlora{
  {"tree_apple", "poplar_gold", "tree_gold", "tree_apple"},
  {"haystack", "pumpkin", "sunflower", "fence"}, {"spikes_gold", "flowers_white"}};
constexpr Flora kEmeraldsFlora{
  {"crystal_green", "stalagmite_dark", "toadstool_blue", "crystal_green"},
  {"rock_grey", "bush_green", "mushrooms_blue", "lantern"}, {"crystal_green", "flowers_blue"}};
constexpr Flora kOasisFlora{
  {"palm", "palm", "cactus", "palm"},
  {"bush_green", "urn", "reeds", "rock_sand"}, {"flowers_pink", "cactus_round"}};
constexpr Flora kPinewoodFlora{
  {"pine_green", "pine_green", "pine_blue", "poplar_green"},
  {"stump", "rock_grey", "bush_berry", "mushrooms_red"}, {"flowers_yellow", "spikes_violet"}};
// Shared by chapters 22 and 29. crystal_blue is its lamp; stalagmite_ice does not sway, unlike the
// trees beside it.
constexpr Flora kFrostFlora{
  {"stalagmite_ice", "pine_snow", "tree_snow", "crystal_blue"},
  {"bush_snow", "rock_grey", "snowman", "bush_snow"}, {"crystal_blue", "bush_snow"}};
constexpr Flora kLavenderFlora{
  {"tree_violet", "poplar_green", "tree_pink", "poplar_green"},
  {"bush_green", "fence", "sheep", "lantern"}, {"spikes_violet", "spikes_pink"}};
constexpr Flora kMarshFlora{
  {"willow", "tree_teal", "willow", "toadstool_violet"},
  {"reeds", "stump", "reeds", "lantern"}, {"mushrooms_red", "flowers_white"}};
// crystal_pink takes two of the first four places and is a lamp, as are lantern and crystal_amber.
constexpr Flora kAmethystsFlora{
  {"crystal_pink", "stalagmite_dark", "toadstool_violet", "crystal_pink"},
  {"rock_dark", "lantern", "rock_grey", "urn"}, {"crystal_pink", "crystal_amber"}};
constexpr Flora kHollowFlora{
  {"tree_red", "pine_blue", "tree_violet", "tree_gold"},
  {"pumpkin", "lantern", "pumpkin", "fence"}, {"mushrooms_red", "spikes_gold"}};
constexpr Flora kSapphiresFlora{
  {"crystal_blue", "stalagmite_ice", "stalagmite_dark", "toadstool_blue"},
  {"rock_grey", "mushrooms_blue", "rock_dark", "lantern"}, {"crystal_blue", "shell"}};
// Mixes swaying trees with lamps in all three lists: toadstool_blue, then mushrooms_blue and
// lantern, then crystal_green.
constexpr Flora kElderFlora{
  {"tree_teal", "willow", "toadstool_blue", "pine_green"},
  {"mushrooms_blue", "lantern", "bush_berry", "stump"}, {"flowers_blue", "crystal_green"}};

// The colours are those of the ground, the road, the water, and the far and near skylines.
constexpr ChapterTheme kThemes[] = {
  // 1 Sunny Meadow
  {kMeadow, kDay, kPastureFlora, kPollen, {0x7fd65e, 0xffe3a8, 0x4fc0f5, 0x6fc7b4, 0x35966e}},
  // 2 Whispering Woods
  {kForest, kDusk, kWoodlandFlora, kFireflies, {0x48b565, 0xf7d9a0, 0x4aaef0, 0x8a4aa6, 0x33256e}},
  // 3 Lily Lake
  {kLake, kDay, kWatersideFlora, kPollen, {0x74d688, 0xfff0c0, 0x45c4f2, 0x74b4dc, 0x2f8f86}},
  // 4 Blossom Hills
  {kMeadow, kDawn, kBlossomFlora, kPetals, {0xa4e07a, 0xffe6cf, 0x6fccf7, 0xd98cc4, 0xb0559f}},
  // 5 Crystal Cave
  {kCave, kUnderground, kCrystalsFlora, kSparkles, {0x51488f, 0xb3a3dc, 0x38d4f0, 0x3f3d94, 0x241c5c}},
  // 6 Snowy Peaks
  {kSnow, kDay, kWinterFlora, kSnowfall, {0xe4f1ff, 0xb4c8f0, 0x7fd4fa, 0xc4dcff, 0x4a7fb8}},
  // 7 Golden Dunes
  {kDesert, kDay, kCactiFlora, kPollen, {0xfad078, 0xfff3d0, 0x3fcfe0, 0xf5bc78, 0xc9794a}},
  // 8 Cloud Kingdom
  {kClouds, kDay, kHeavensFlora, kSparkles, {0xcfe6ff, 0xfff0b8, 0x5aa8f5, 0xb4d4ff, 0xe4efff}},
  // 9 Amber Forest
  {kWoods, kDawn, kAutumnFlora, kLeaves, {0xd4b450, 0xffe9c0, 0x55b8e0, 0xd9825f, 0x8f3f3f}},
  // 10 Sunset Lagoon
  {kShore, kDusk, kTropicsFlora, kPollen, {0xf5c88f, 0xfff0dc, 0x3fb4d4, 0xb8559a, 0x4a2468}},
  // 11 Firefly Fields
  {kMeadow, kNight, kPastureFlora, kFireflies, {0x2f8070, 0xb4b4c4, 0x3f7fd6, 0x2f5c94, 0x173660}},
  // 12 Ember Cavern
  {kCave, kUnderground, kEmbersFlora, kEmbers, {0x66405f, 0xc9948f, 0xff7a26, 0x7a2c4c, 0x38142f}},
  // 13 Red Canyon
  {kCanyon, kDusk, kBadlandsFlora, kPollen, {0xe8925c, 0xffdcb0, 0x3fbcd0, 0xc4566a, 0x6e2650}},
  // 14 Mushroom Grove
  {kGrove, kDusk, kToadstoolsFlora, kSparkles, {0x3fa894, 0xf0d4e8, 0x7f8cf5, 0x6f4fbc, 0x33267f}},
  // 15 Aurora Tundra
  {kSnow, kPolar, kWinterFlora, kSnowfall, {0x8fa8e0, 0xdce6ff, 0x45c8e0, 0x6f8cd0, 0x22366f}},
  // 16 Candyfloss Skies
  {kClouds, kDawn, kCandyFlora, kPetals, {0xffd4ec, 0xfffaf0, 0xa894f5, 0xf0b0e4, 0xffdcf0}},
  // 17 Harvest Valley
  {kMeadow, kDawn, kHarvestFlora, kLeaves, {0xc9d05a, 0xffecc4, 0x55bcea, 0xd9a070, 0x96603f}},
  // 18 Moonlit Lake
  {kLake, kNight, kWatersideFlora, kFireflies, {0x33788a, 0xb4bcd9, 0x4a8ce8, 0x35509e, 0x172c66}},
  // 19 Emerald Grotto
  {kCave, kUnderground, kEmeraldsFlora, kFireflies, {0x2f6e70, 0x9cc9bc, 0x3ff0c0, 0x1f6670, 0x0f3344}},
  // 20 Palm Oasis
  {kOasis, kDay, kOasisFlora, kPollen, {0xf0dc8c, 0xfffae0, 0x2fd0d9, 0xecc888, 0x3f967f}},
  // 21 Pinewood Trail
  {kForest, kDay, kPinewoodFlora, kPollen, {0x5cbc66, 0xecd0a0, 0x4ab8ee, 0x8fb8dc, 0x26756e}},
  // 22 Frosty Dawn
  {kSnow, kDawn, kFrostFlora, kSnowfall, {0xf5e6fa, 0xc9bcec, 0x94d0fa, 0xf0c8ec, 0x7f68b8}},
  // 23 Starlight Clouds
  {kClouds, kNight, kHeavensFlora, kSparkles, {0x7f7cd0, 0xffeeb8, 0x35338f, 0x5c54b4, 0x8c85dc}},
  // 24 Lavender Fields
  {kMeadow, kDusk, kLavenderFlora, kPetals, {0xa894e0, 0xffe9d4, 0x66b8f5, 0x9a66c8, 0x54348f}},
  // 25 Misty Marsh
  {kMarsh, kDawn, kMarshFlora, kFireflies, {0x6fa885, 0xd9d4a8, 0x5cb0b4, 0x7fa8b0, 0x35666e}},
  // 26 Amethyst Mine
  {kCave, kUnderground, kAmethystsFlora, kSparkles, {0x68428f, 0xd0a8dc, 0xe070f5, 0x5f2f94, 0x2f1457}},
  // 27 Starry Sands
  {kDesert, kNight, kCactiFlora, kSparkles, {0x8f7cb0, 0xe6d4dc, 0x45a0e8, 0x6f5ca8, 0x352a6e}},
  // 28 Pumpkin Hollow
  {kWoods, kNight, kHollowFlora, kEmbers, {0x5f5488, 0xd9b49c, 0x66d07f, 0x66347f, 0x2a174a}},
  // 29 Glacier Bay
  {kFjord, kDay, kFrostFlora, kSnowfall, {0xd0f2fa, 0xa4c4e8, 0x3fa8e8, 0xc8ecff, 0x5ca0cc}},
  // 30 Golden Heavens
  {kClouds, kDawn, kHeavensFlora, kSparkles, {0xffe8b8, 0xfffdf5, 0xf5a070, 0xffc898, 0xffe6c0}},
  // 31 Coral Shore
  {kShore, kDay, kTropicsFlora, kPollen, {0xffe9b4, 0xf5c49c, 0x2fd4dc, 0x66c0c8, 0x268a7f}},
  // 32 Sapphire Depths
  {kCave, kUnderground, kSapphiresFlora, kSparkles, {0x30508f, 0x9cb8e8, 0x45b8ff, 0x1f4494, 0x0f1f57}},
  // 33 Elder Forest
  {kGrove, kNight, kElderFlora, kFireflies, {0x2c7f66, 0xc4c9a8, 0x3fc0d0, 0x22707a, 0x0f3a48}},
  // 34 Rainbow Castle
  {kClouds, kRainbow, kCandyFlora, kSparkles, {0xe4dcff, 0xfff0b0, 0x74b8fa, 0xd0bcff, 0xf5ecff}},
};
// clang-format on

}  // namespace

// Numbers outside the table take the nearest end: 0 gives chapter 1, and 35 or more stays with 34.
// A row's position is its chapter number, so inserting one in the middle shifts all the chapters
// after it.
const ChapterTheme& ThemeOf(int chapter) {
  return kThemes[std::clamp<int>(chapter, 1, std::size(kThemes)) - 1];
}

Stamp ChapterTheme::Prop(std::string_view name, Vec2 position, float scale) const {
  // Beginnings of names, so "pine" covers pine_green and pine_snow, and a new kind of tree sways
  // only if its name starts with one of these.
  constexpr std::string_view kSwaying[] = {"tree", "poplar", "pine",   "willow",
                                           "palm", "reeds",  "spikes", "sunflower"};
  constexpr std::string_view kBobbing[] = {"cloud", "duck", "lily"};
  const auto named = [name](std::string_view kind) { return name.starts_with(kind); };

  // A name on neither list keeps the motion it gets from SceneryStamp.
  Stamp prop = SceneryStamp(name, position, scale, light.tint);
  if (std::ranges::any_of(kSwaying, named)) prop.motion = Motion::Sway;
  if (std::ranges::any_of(kBobbing, named)) prop.motion = Motion::Bob;
  return prop;
}

// A halo is made only for a prop listed in kLamps, and only when the light has lamps; otherwise
// the result is empty. The whole name has to match, so mushrooms_blue glows and mushrooms_red does
// not.
std::optional<Stamp> ChapterTheme::HaloOf(const Stamp& prop) const {
  struct Lamp {
    std::string_view kind;
    uint32_t color;
    float height;
  };
  // The height is that of the glow above the prop's position at scale 1.
  constexpr Lamp kLamps[] = {
      {"lantern", 0xffc860, 74},        {"star_post", 0xffd870, 56},
      {"pumpkin", 0xff8a30, 18},        {"mushrooms_blue", 0x40a8ff, 30},
      {"toadstool_blue", 0x3080e0, 70}, {"crystal_blue", 0x30a8ff, 40},
      {"crystal_pink", 0xe050f0, 40},   {"crystal_green", 0x20d890, 40},
      {"crystal_amber", 0xff8020, 40},
  };
  const std::string name = prop.sprite.Name();
  const Lamp* lamp = std::ranges::find(kLamps, name, &Lamp::kind);
  if (lamp == std::end(kLamps) || light.lamps == 0) return std::nullopt;

  // A lantern at scale 0.5 gets its halo 37 above its position, at scale 0.75. Only scale.y
  // counts, so a prop stretched along x keeps the same glow. The light's lamps set the strength:
  // 0.5 gives 0.35.
  Stamp halo = SceneryStamp("glow", prop.position + Vec2{0, lamp->height * prop.scale.y},
                            1.5f * prop.scale.y, Rgb(lamp->color, 0.7f * light.lamps));
  halo.motion = Motion::Pulse;
  halo.blend = Blend::Additive;
  return halo;
}

// The mote takes the weather's colour as it is, without light.tint, so fireflies have one colour
// in each light.
Stamp ChapterTheme::Mote(Vec2 position, float scale) const {
  Stamp mote = SceneryStamp(weather.mote, position, scale, weather.color);
  mote.motion = weather.motion;
  return mote;
}

}  // namespace fp
