/*
 * Composes the picture of one bend of the map as stamps, sorted into layers. Composer paints the
 * ground, road and river, puts a sight into the hollow of the bend, and then scatters props.
 * Sights and props note the ground they take, and HasRoom checks later props against these notes
 * as well as against the road and the rivers. The random stream is seeded with the bend's index,
 * so a stretch that was dropped comes out the same when it is composed again.
 */
#include "meta/views/map_stretch.h"

#include <algorithm>

#include "engine/math/random.h"
#include "level/scenery/chapter_theme.h"

namespace fp {
namespace {

using enum MapStretch::Layer;

constexpr float kHalfWidth = MapStretch::kHalfWidth;
constexpr float kBlendReach = 170;  // chapters shade into each other this far on each side
constexpr float kRoadWidth = 72;
constexpr float kRiverWidth = 82;
constexpr float kStrokeLength = 9;  // of the pieces that roads and rivers are painted in

class Composer {
 public:
  Composer(const MapRoute& route, int index)
      : route_(route),
        index_(index),
        bend_(route.Bends()[index]),
        theme_(ThemeOf(bend_.chapter)),
        random_(index) {}

  // Works on a temporary, as the result is moved out at the end. The order matters: FillHollow and
  // AddJourneysEnd must note their ground before Scatter looks for room, and tall plants choose
  // before low and tiny ones. The steps draw from one random stream, so swapping them changes the
  // look of the map.
  MapStretch Compose() && {
    PaintGround();
    if (bend_.bottom < route_.End().y) PaintRoad();
    // Comparing floats exactly works here: End() is At(1) of the road's last bend, which is bottom
    // + height, and the next bend's bottom is Top(), the same sum.
    if (bend_.bottom == route_.End().y) AddJourneysEnd();
    if (bend_.bridge) PaintRiver();
    FillHollow();
    const Flora& flora = theme_.flora;
    const float density = theme_.landscape.density;
    Scatter(flora.tall, 34 * density, {0.85f, 1.2f}, 40, /*towardsEdges=*/true);
    Scatter(flora.low, 20, {0.75f, 1}, 34);
    Scatter(flora.tiny, 30, {0.5f, 0.9f}, 17);
    for (int i = 0; i < 9; ++i) Add(Air, theme_.Mote(Somewhere(), random_.Between(0.45f, 0.8f)));

    // What stands lower on the screen is nearer.
    std::ranges::stable_sort(stretch_.layers[Props], {},
                             [](const Stamp& prop) { return -prop.position.y; });
    // Sails sit 124 above the foot of their mill, so sorting them by height would put them behind
    // it.
    for (const Stamp& sail : sails_) Add(Props, sail);
    return std::move(stretch_);
  }

 private:
  // Ground that is taken, as an ellipse.
  struct Plot {
    Vec2 middle, radii;
  };

  void Add(MapStretch::Layer layer, Stamp stamp) { stretch_.layers[layer].push_back(stamp); }

  Vec2 Somewhere() {
    return {random_.Between(-kHalfWidth, kHalfWidth), random_.Between(bend_.bottom, bend_.Top())};
  }

  // One of the theme's colours, shading into the neighbouring chapter's near the border.
  Color ColorAt(float y, Color ThemeColors::*which) const {
    const auto of = [&](const Bend& bend) { return ThemeOf(bend.chapter).colors.*which; };
    const Bend& below = route_.Bends()[route_.BendAt(y - kBlendReach)];
    const Bend& above = route_.Bends()[route_.BendAt(y + kBlendReach)];
    if (below.chapter == above.chapter) return of(above);
    // Half and half at the border itself. 85 below it, t is 0.5 - 85 / 340 = 0.25, which the curve
    // eases to about 0.16 of the upper colour, so the shading sets in gently.
    const float t = std::clamp(0.5f + (y - below.Top()) / (2 * kBlendReach), 0.f, 1.f);
    return Lerp(of(below), of(above), t * t * (3 - 2 * t));
  }

  void PaintGround() {
    constexpr float kBand = 5;
    // Steps of equal colour run together, so plain ground takes one rectangle and just the shading
    // near a border needs many strips. The first comparison holds by itself, so each round moves y
    // on.
    for (float y = bend_.bottom; y < bend_.Top();) {
      const Color color = ColorAt(y, &ThemeColors::ground);
      const float from = y;
      while (y < bend_.Top() && ColorAt(y, &ThemeColors::ground) == color) y += kBand;
      // Starts 1 lower than its band, so that no seam shows between strips.
      Add(Ground, FlatStamp({{-4 * kHalfWidth, from - 1}, {4 * kHalfWidth, y}}, color));
    }
    for (int i = 0; i < 8; ++i) {
      const Vec2 place = Somewhere();
      const Color ground = ColorAt(place.y, &ThemeColors::ground);
      const Color shade = i % 2 == 0 ? Lighter(ground, 0.22f) : Darker(ground, 0.17f);
      Stamp patch =
          SceneryStamp("patch", place, random_.Between(0.6f, 1.3f), shade.WithAlpha(0.5f));
      if (i % 3 == 0) patch.scale.x *= -1;
      Add(Marks, patch);
    }
    for (int i = 0; i < 34; ++i) {
      const Vec2 place = Somewhere();
      const Color ground = ColorAt(place.y, &ThemeColors::ground);
      const Color shade = i % 3 == 0 ? Lighter(ground, 0.4f) : Darker(ground, 0.36f);
      Add(Marks, SceneryStamp(theme_.landscape.groundMark, place, random_.Between(0.55f, 0.9f),
                              shade.WithAlpha(0.7f)));
    }
  }

  // A piece of a band. The middle of the disc gives it soft edges.
  Stamp Stroke(Vec2 from, Vec2 to, float width) const {
    // Strokes overlap, so that no wedge opens on the outside of a curve.
    constexpr float kOverlap = 8;
    Stamp stroke{brush_, (from + to) / 2.f};
    stroke.angle = Degrees(std::atan2(to.y - from.y, to.x - from.x));
    return stroke.Sized({Distance(from, to) + kOverlap, width});
  }

  // `shape` once more: moved up by `rise`, larger by `growth`, and in this colour.
  void Coat(MapStretch::Layer layer, Stamp shape, float rise, Vec2 growth, Color color) {
    shape.position.y += rise;
    // Growth is in map units and has to become scale: on a sprite 100 high, 24 adds 0.24. `shape`
    // is a copy, so one stroke can serve for several coats.
    shape.scale += growth / shape.sprite->size;
    shape.color = color;
    Add(layer, shape);
  }

  void PaintRoad() {
    // A whole number of strokes, 51 for a height of 460, so that the last one ends exactly where
    // the next bend begins.
    const int steps = static_cast<int>(bend_.height / kStrokeLength);
    for (int step = 0; step < steps; ++step) {
      const Vec2 place = bend_.At(1.f * step / steps);
      const Stamp stroke = Stroke(place, bend_.At((step + 1.f) / steps), kRoadWidth);
      const Color road = ColorAt(place.y, &ThemeColors::road);
      // From one stroke of 72 come a bank 96 wide, a verge of 83 and the road. Each has its own
      // layer, so the bank of one stroke does not cover the road of the stroke before.
      Coat(Banks, stroke, -4, {0, 24}, Darker(ColorAt(place.y, &ThemeColors::ground), 0.3f));
      Coat(Verge, stroke, -2, {0, 11}, Darker(road, 0.5f));
      Coat(Road, stroke, 0, {}, road);
      // Pebbles lie on every third stroke and keep 100 away from the rivers, where the bridge is.
      if (step % 3 != 0 || RiverGap(place) < 100) continue;
      const Vec2 aside{random_.Between(-17, 17), random_.Between(-6, 6)};
      Add(Paving, SceneryStamp("pebbles", place + aside, random_.Between(0.35f, 0.6f),
                               Darker(road, 0.25f)));
    }
  }

  // `edges` is 1 along each of the shape's axes that ends in a shore.
  void AddWater(const Stamp& shape, Vec2 edges) {
    const Color water = theme_.colors.water;
    // A river 82 wide gets banks of 103 and deep water of 71, with the shallows showing between.
    // `edges` is 0 along the river, so its pieces keep their length there and leave no gaps.
    Coat(Banks, shape, 4, 21.f * edges,
         Darker(ColorAt(shape.position.y, &ThemeColors::ground), 0.55f));
    Coat(Shallows, shape, 0, {}, Lighter(water, 0.6f));
    Coat(Water, shape, 2, -11.f * edges, water);
  }

  void AddGlint(Vec2 place, float angle) {
    Stamp glint = SceneryStamp("dash", place, random_.Between(0.5f, 1), kWhite.WithAlpha(0.7f));
    glint.angle = angle;
    Add(Paving, glint.Moving(Motion::Twinkle));
  }

  void PaintRiver() {
    for (float x = -kHalfWidth; x < kHalfWidth; x += kStrokeLength) {
      const float next = x + kStrokeLength;
      AddWater(Stroke({x, bend_.RiverAt(x)}, {next, bend_.RiverAt(next)}, kRiverWidth), {0, 1});
    }
    // Starts 85 out on both sides, which leaves the bridge in the middle free of glints.
    for (float x = 85; x < kHalfWidth; x += 52) {
      for (const float at : {x, -x}) {
        // The river's slope, measured between points 5 to either side, lays the glint along the
        // stream.
        const float slope = (bend_.RiverAt(at + 5) - bend_.RiverAt(at - 5)) / 10;
        AddGlint({at, bend_.RiverAt(at) + random_.Between(-18, 20)}, Degrees(std::atan(slope)));
      }
    }
    // At x = 0 RiverAt gives the bend's bottom, which is also where At(0) puts the road, so the
    // bridge lands on the crossing.
    Stamp bridge = Landmark("bridge", bend_.At(0));
    bridge.angle = bend_.Heading();
    Add(Paving, bridge);
  }

  Stamp Landmark(std::string_view name, Vec2 place) const {
    return {Sprite("Landmark/" + std::string(name)), place, {1, 1}, theme_.light.tint};
  }

  // The sight that the road bends round: the chapter's signboard, then landmarks and ponds in turn.
  void FillHollow() {
    const Landscape& land = theme_.landscape;
    const bool waterside = land.setting == Setting::Waterside;
    // Bends off the road have no sight, and the last one before the road's end stays empty below
    // the castle.
    if (bend_.ordinal < 0 || bend_.Top() == route_.End().y) return;
    // Every other chapter has its landmarks on the other side of the road.
    const int turn = bend_.ordinal + (bend_.chapter + 1) % 2;
    // In chapter 1 turn equals the ordinal: 0 keeps room for the signboard, 1 and 3 get landmarks,
    // 2 a pond unless a river starts there, and 4 a pond by the waterside alone. In chapter 2 turn
    // is one ahead, so ordinal 2 gets the first landmark.
    if (bend_.ordinal == 0) {
      Clear(SignboardPlace(bend_), {135, 130});
    } else if (turn % 2 == 1) {
      // Turns 1, 3 and 5 take entries 0, 1 and 2, starting one entry later from chapter 8 on and
      // wrapping round at the end of the list.
      AddLandmark(land.landmarks[(turn / 2 + bend_.chapter / 8) % land.landmarks.size()]);
    } else if (!bend_.bridge && (waterside || turn % 4 == 2)) {
      AddPond(waterside);
    }
  }

  // Keeps the ground under, behind and just before something that stands on `foot` free.
  void Clear(Vec2 foot, Vec2 size) {
    // For a size of {105, 170} the ellipse runs from 68 below the foot to 170 above it. The sight
    // is the upright box over the foot, 210 wide and 170 high.
    plots_.push_back({foot + Vec2{0, size.y * 0.3f}, {size.x, size.y * 0.7f}});
    sights_.push_back({foot + Vec2{-size.x, 0}, foot + size});
  }

  void AddLandmark(std::string_view name) {
    // Half the height of 170 that is cleared below, so the sight is centred on the hollow.
    const Vec2 foot = bend_.Hollow() - Vec2{0, 85};
    Stamp landmark = Landmark(name, foot);
    if (name == "balloon") landmark.motion = Motion::Bob;
    if (name == "windmill")
      sails_.push_back(Landmark("sails", foot + Vec2{0, 124}).Moving(Motion::Spin));
    Add(Marks, SceneryStamp("patch", foot, 1.05f, theme_.colors.road.WithAlpha(0.35f)));
    Add(Props, landmark);
    // The theme's lamps set how strong the glow is; at 0 its alpha is 0.
    Stamp lamplight =
        SceneryStamp("glow", foot + Vec2{0, 30}, 2.1f, Rgb(0xffb050, 0.55f * theme_.light.lamps));
    lamplight.blend = Blend::Additive;
    Add(Air, lamplight.Moving(Motion::Pulse));
    Clear(foot, {105, 170});
  }

  void AddJourneysEnd() {
    const Vec2 foot = route_.End() - Vec2{0, 6};
    Add(Paving, SceneryStamp("rainbow", foot + Vec2{0, 40}, 2.3f, kWhite.WithAlpha(0.8f)));
    Stamp castle = Landmark("castle", foot);
    castle.scale *= 1.4f;
    Add(Props, castle);
    for (const float x : {-270.f, 270.f})
      Add(Props, theme_.Prop("cloud", foot + Vec2{x, 16}, 1.4f));
    Clear(foot, {330, 330});
  }

  // A lake runs on out of the picture.
  void AddPond(bool lake) {
    const Vec2 middle = bend_.Hollow();
    const int pools = lake ? 7 : 2;
    for (int i = 0; i < pools; ++i) {
      // Pools step 70 away from the road. A lake's are 200 wide and so run into one sheet of
      // water, 140 high at first and at most 230.
      const Vec2 place = middle + Vec2{-bend_.side * (i * 70 - 14), random_.Between(-24, 24)};
      const Vec2 size = lake ? Vec2{200, std::min(140.f + 34 * i, 230.f)} : Vec2{170, 116};
      AddWater(SceneryStamp("disc", place).Sized(size), {1, 1});
      // Just a plot and no sight: plants keep 8 off the water but may stand in front of it.
      plots_.push_back({place, size / 2.f + 8.f});
      AddGlint(place + Vec2{-24, 26}, 0);
      AddGlint(place + Vec2{20, -34}, 0);
      const std::string_view afloat = theme_.landscape.afloat[i % 2];
      // The boat lies 80 out, between pool 1 at 56 and pool 2 at 126, so a lake leaves those two
      // empty.
      if (afloat.empty() || (lake && (i == 1 || i == 2))) continue;
      Add(Props, theme_.Prop(afloat, place + Vec2{0, random_.Between(-26, 4)}, 0.75f));
    }
    if (lake) Add(Props, Landmark("boat", middle - Vec2{bend_.side * 80, 20}).Moving(Motion::Bob));
  }

  // How far a point lies above or below the nearest river.
  float RiverGap(Vec2 point) const {
    // Rivers cross where bends start, so the one at this bend's bottom and the one at its top are
    // enough. With neither there, the bend's height stands for far away.
    float gap = bend_.height;
    for (const int index : {index_, route_.BendAt(bend_.Top() + 1)}) {
      const Bend& bend = route_.Bends()[index];
      if (bend.bridge) gap = std::min(gap, std::abs(point.y - bend.RiverAt(point.x)));
    }
    return gap;
  }

  bool HasRoom(const Stamp& prop, float radius) const {
    const Vec2 foot = prop.position;
    const Rect shape = Affine::From(foot, 0, prop.scale).Bounds(prop.sprite.Bounds());
    // Half the road, a margin of 12 and most of half the prop's width: a prop 100 wide needs 90.
    const float clearance = kRoadWidth / 2 + 12 + shape.Size().x * 0.42f;
    if (RiverGap(foot) < kRiverWidth / 2 + 26) return false;
    // Tested at three heights, because the road may curve behind the crown of a tall prop whose
    // foot is clear.
    for (const float up : {0.1f, 0.45f, 0.8f}) {
      if (route_.DistanceToRoad(shape.At({0.5f, up})) < clearance) return false;
    }
    const auto crowds = [&](const Plot& plot) {
      // The plot grows by the prop's own radius, less in depth than in width. Dividing by the
      // radii turns the ellipse into a circle of radius 1.
      return Length((foot - plot.middle) / (plot.radii + Vec2{radius, radius * 0.7f})) < 1;
    };
    const auto hides = [&](const Rect& sight) {
      // A prop hides a sight when it stands lower on the screen and overlaps it; the 14 taken off
      // lets edges touch.
      return foot.y < sight.min.y && shape.Grown(-14).Overlaps(sight);
    };
    return std::ranges::none_of(plots_, crowds) && std::ranges::none_of(sights_, hides);
  }

  // Tries `tries` places for props of these kinds, and keeps those that have room.
  void Scatter(std::span<const std::string_view> kinds, float tries, Vec2 scales, float radius,
               bool towardsEdges = false) {
    // `tries` may be a fraction, which counts as one more try: 23.8 gives 24. A place without room
    // is not tried again, so crowded bends end up with fewer props.
    for (int i = 0; i < tries; ++i) {
      Vec2 place = Somewhere();
      // Moves places out from the middle, where the road runs: 0 goes to 110 and -100 to -186.
      if (towardsEdges) place.x = std::copysign(110 + std::abs(place.x) * 0.76f, place.x);
      // `kinds` must not be empty, as one is picked before room is checked.
      const std::string_view kind = kinds[random_.Range(0, static_cast<int>(kinds.size()))];
      const Stamp prop = theme_.Prop(kind, place, random_.Between(scales.x, scales.y));
      if (!HasRoom(prop, radius)) continue;
      plots_.push_back({place, {radius, radius * 0.7f}});
      Add(Props, prop);
      if (const auto halo = theme_.HaloOf(prop)) Add(Air, *halo);
    }
  }

  const MapRoute& route_;
  int index_;
  // Declared before theme_, which is chosen by this bend's chapter as the members are set up in
  // order.
  const Bend& bend_;
  const ChapterTheme& theme_;
  RandomStream random_;
  // A narrow upright slice from the middle of the disc: nearly even along a stroke, soft at its
  // two sides.
  Sprite brush_ = Sprite("Scenery/disc").Cropped({{0.48f, 0}, {0.52f, 1}}).WithPivot({0.5f, 0.5f});
  std::vector<Plot> plots_;
  std::vector<Rect> sights_;  // what nothing may stand in front of
  std::vector<Stamp> sails_;  // go on top of the sorted props
  MapStretch stretch_;
};

}  // namespace

// `bend` must be an index into route.Bends(), such as BendAt returns; it is not checked.
MapStretch ComposeStretch(const MapRoute& route, int bend) {
  return Composer(route, bend).Compose();
}

// FillHollow keeps this spot free, so what is put up here has room. For a bend that starts at 1000
// and swings to the right it is {-128, 1150}.
Vec2 SignboardPlace(const Bend& bend) { return {bend.Hollow().x, bend.bottom + 150}; }

}  // namespace fp
