/*
 * Builds a chapter's scenery as one list of stamps, ordered from back to front, and hands it to a
 * Collage. BuildBackdrop makes a temporary Backdrop, whose Compose adds the heavens, marvel, roof,
 * skylines, ground and motes in turn and then gives the list away. The chapter picks the theme,
 * starts the random stream and decides which way the skylines face, so a chapter looks the same
 * whenever it is built. Places are in canvas units, which the scale of the new object turns into
 * world units.
 */
#include "level/views/backdrop_view.h"

#include "engine/math/random.h"
#include "engine/system/device.h"
#include "level/scenery/chapter_theme.h"
#include "level/scenery/drifting_clouds.h"

namespace fp {
namespace {

// Canvas units from the middle of the view.
constexpr Rect kExtent{{-500, -900}, {500, 900}};
// Divided by kPixelsPerUnit this is the 3.8 named in the header, so the two must change together.
// The water runs from -440 to -300, which leaves 80 of it above the crest.
constexpr float kCrest = -380;
constexpr float kSkylineFoot = -440;
constexpr float kWaterline = -300;
// Clear of the sun's disc, so that no cloud passes behind it.
constexpr float kCloudRows[] = {45, 235, 440};

class Backdrop {
 public:
  explicit Backdrop(int chapter)
      : theme_(ThemeOf(chapter)), random_(chapter), side_(chapter % 2 == 0 ? 1 : -1) {}

  std::vector<Stamp> Compose() && {
    AddHeavens();
    AddMarvel();
    if (theme_.landscape.setting == Setting::Roofed) AddRoof();
    AddSkylines();
    AddGround();
    for (int i = 0; i < 16; ++i) {
      stamps_.push_back(theme_.Mote(Somewhere(-420, 60), random_.Between(0.35f, 0.7f)));
    }
    return std::move(stamps_);
  }

 private:
  Vec2 Somewhere(float low, float high) {
    return {random_.Between(kExtent.min.x, kExtent.max.x), random_.Between(low, high)};
  }

  void AddSkyline(std::string_view name, Vec2 position, Vec2 scale, Color color) {
    stamps_.push_back({Sprite("Skyline/" + std::string(name)), position, scale, color});
  }

  void AddHeavens() {
    const Light& light = theme_.light;
    // The light scales the count: 0 gives no stars and 1 gives 70.
    for (int i = 0; i < 70 * light.stars; ++i) {
      stamps_.push_back(SceneryStamp("twinkle", Somewhere(-180, kExtent.max.y),
                                     random_.Between(0.2f, 0.55f), kWhite.WithAlpha(0.8f))
                            .Moving(Motion::Twinkle));
    }
    if (!light.orb.empty()) {
      // Low and on the right, clear of the board and of the witch.
      const Vec2 orb{random_.Between(190, 240), random_.Between(-115, -85)};
      stamps_.push_back(SceneryStamp("glow", orb, 3.6f, Rgb(0xfff2c8, 0.6f)).Moving(Motion::Pulse));
      stamps_.push_back(SceneryStamp(light.orb, orb, 1, Rgb(0xfff6d8)));
    }
    for (int i = 0; i < 7 && light.clouds > 0; ++i) {
      // Even clouds go left and odd ones right, at least 90 from the middle. They climb from -150
      // to 660 while their opacity falls from the whole of light.clouds to 0.28 of it.
      const Vec2 place{(i % 2 == 0 ? -1 : 1) * random_.Between(90, 360), -150.f + 135 * i};
      const Color white = kWhite.WithAlpha(light.clouds * (1 - 0.12f * i));
      stamps_.push_back(
          SceneryStamp("wisp", place, random_.Between(0.7f, 1.2f), white).Moving(Motion::Drift));
    }
  }

  void AddMarvel() {
    const auto shine = [this](Stamp stamp, float angle) {
      stamp.angle = angle;
      stamp.blend = Blend::Additive;
      stamps_.push_back(stamp.Moving(Motion::Pulse));
    };
    switch (theme_.light.marvel) {
      case Marvel::None:
        break;
      case Marvel::Rainbow:
        stamps_.push_back(SceneryStamp("rainbow", {-40, kCrest}, 2.7f, kWhite.WithAlpha(0.5f)));
        break;
      case Marvel::Aurora:
        shine(SceneryStamp("aurora", {-60, 40}, 2, Rgb(0x30ffa8, 0.45f)), 4);
        shine(SceneryStamp("aurora", {90, 260}, 2.2f, Rgb(0x9060ff, 0.35f)), -8);
        break;
      case Marvel::Shafts:
        for (const float x : {-230.f, 10.f, 220.f}) {
          shine(SceneryStamp("shaft", {x, 60}, 2.8f, theme_.colors.water.WithAlpha(0.14f)), 12);
        }
        break;
    }
  }

  void AddRoof() {
    const float top = Screen::CanvasSize().y / 2;
    // The negative height turns the picture upside down, so that it hangs; the fangs below do the
    // same.
    AddSkyline("pillars", {0, top}, {-side_, -1.3f}, theme_.colors.far.WithAlpha(0.4f));
    for (const float mirror : {1.f, -1.f}) {
      AddSkyline("fangs", {0, top}, {mirror, -1.2f},
                 Lerp(theme_.colors.near, theme_.colors.far, 0.3f));
    }
  }

  void AddSkylines() {
    const Landscape& land = theme_.landscape;
    const ThemeColors& colors = theme_.colors;
    const bool waterside = land.setting == Setting::Waterside;
    // By the water the far row starts at -340, 40 under the waterline, so the water added after it
    // covers its foot.
    AddSkyline(land.farSkyline, {0, waterside ? kWaterline - 40 : kSkylineFoot + 20},
               {side_, waterside ? 0.7f : 1}, colors.far);
    if (waterside) {
      AddWater();
    } else {
      const Color between = Lerp(colors.far, colors.near, 0.5f);
      AddSkyline(land.nearSkyline, {-2, kSkylineFoot + 40}, {-0.66f, 0.62f}, between);
      AddSkyline(land.nearSkyline, {2, kSkylineFoot + 40}, {0.6f, 0.68f}, between);
    }
    // By the water the near rows stand apart, to leave a view across it.
    const float gap = waterside ? 40 : -1;
    const float foot = waterside ? kSkylineFoot - 10 : kSkylineFoot;
    // One half is 1.06 high and the other 0.94, and side_ swaps them from chapter to chapter. Away
    // from the water the gap of -1 makes the halves overlap by 2, so that no slit opens between
    // them.
    AddSkyline(land.nearSkyline, {-gap, foot}, {1, 1 + 0.06f * side_}, colors.near);
    AddSkyline(land.nearSkyline, {gap, foot}, {-1, 1 - 0.06f * side_}, colors.near);
  }

  void AddWater() {
    const Color water = theme_.colors.water;
    stamps_.push_back(
        FlatStamp({{kExtent.min.x, kSkylineFoot}, {kExtent.max.x, kWaterline}}, water));
    stamps_.push_back(
        SceneryStamp("glow", {120, kWaterline - 36}, 1, Lighter(water, 0.7f)).Sized({620, 70}));
    for (int i = 0; i < 22; ++i) {
      // The heights run from -400 to -308, which keeps the glints inside the water.
      stamps_.push_back(SceneryStamp("dash", Somewhere(kCrest - 20, kWaterline - 8),
                                     random_.Between(0.5f, 1), kWhite.WithAlpha(0.55f))
                            .Moving(Motion::Twinkle));
    }
  }

  void AddGround() {
    const Color ground = theme_.colors.ground;
    // The rise ends in this shade of its tint, which carries on down the tallest screen.
    const Color foot = ground * Rgb(0x7c74b4);
    AddSkyline("ground", {0, kCrest}, {1, 1}, ground);
    // Starts at -664, where the ground picture ends, so the 284 has to follow that picture's
    // height.
    stamps_.push_back(FlatStamp({kExtent.min, {kExtent.max.x, kCrest - 284}}, foot));
    for (int i = 0; i < 26; ++i) {
      stamps_.push_back(SceneryStamp(theme_.landscape.groundMark, Somewhere(-820, kCrest - 56),
                                     0.8f, Lighter(ground, 0.3f).WithAlpha(0.25f)));
    }

    // Only at the edges: the middle belongs to the witch and the launcher.
    const Flora& flora = theme_.flora;
    AddProp(flora.tall[0], {-440, -428}, 1.3f);
    AddProp(flora.tall[1], {445, -430}, 1.2f);
    AddProp(flora.low[0], {-322, -420}, 0.85f);
    AddProp(flora.low[3], {318, -420}, 0.8f);
    AddProp(flora.tiny[0], {-268, -428}, 0.6f);
    AddProp(flora.tiny[1], {250, -424}, 0.6f);
  }

  void AddProp(std::string_view name, Vec2 position, float scale) {
    const Stamp prop = theme_.Prop(name, position, scale);
    // A halo goes in before its prop, to lie behind it; a prop without one adds a single stamp.
    if (const auto halo = theme_.HaloOf(prop)) stamps_.push_back(*halo);
    stamps_.push_back(prop);
  }

  const ChapterTheme& theme_;
  // Adding, dropping or moving a draw shifts those after it, and so changes the look of later
  // parts too.
  RandomStream random_;
  float side_;  // every other chapter has its skylines mirrored
  std::vector<Stamp> stamps_;
};

}  // namespace

GameObject& BuildBackdrop(GameObject& parent, int chapter) {
  GameObject& backdrop = parent.AddChild("Backdrop").SetScale(1 / kPixelsPerUnit);
  // Leaves kSkyOrder + 1 free, between the sky and this collage, for the drifting clouds.
  backdrop.Add<Collage>(Backdrop(chapter).Compose(), kExtent).sortingOrder = kSkyOrder + 2;
  // Far off: behind the skylines, and paler as the light fades.
  if (const Light& light = ThemeOf(chapter).light; light.clouds > 0) {
    // Fuller cloud cover makes them more solid: at 0.4 the opacity is 0.8.
    AddDriftingClouds(backdrop, kCloudRows, light.tint.WithAlpha(0.5f + 0.75f * light.clouds),
                      kSkyOrder + 1);
  }
  return backdrop;
}

}  // namespace fp
