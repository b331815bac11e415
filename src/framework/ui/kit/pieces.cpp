/*
 * Makes the still pieces of a view: labels, icons, panels, bars, stars and decorations. Most are
 * built on Group, which creates the named child and offers it to the view above, and larger pieces
 * are put together from smaller ones. Where a piece has several objects, the caller's name goes to
 * the part it will change, such as a bar's fill, and the rest get names of their own.
 */
#include "framework/ui/kit/pieces.h"

#include "framework/ui/kit/motion.h"
#include "framework/ui/toast.h"
#include "framework/ui/ui_base.h"

namespace fp::kit {
namespace {

// For sprites that stretch sideways only: their ends keep their shape at any height.
Image& AddBar(GameObject& object, const std::string& path) {
  Image& image = object.Add<Image>(Sprite(path));
  // The object must have its size by now. A bar 40 high with a sprite 80 high gets a scale of 0.5,
  // so the ends shrink with the height.
  image.sliceScale = object.Size().y / image.sprite->size.y;
  return image;
}

}  // namespace

GameObject& Group(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(std::move(name), position, size);
  // The search starts at the parent, so the parent must already hang below its view for the object
  // to be offered. Outside any view the object is simply made.
  if (const Ref<UIBase> view = parent.GetInParents<UIBase>()) view->OfferObject(object);
  return object;
}

Text& Label(GameObject& parent, std::string name, Vec2 position, Vec2 box, const TextStyle& style,
            std::string text) {
  return Group(parent, std::move(name), position, box).Add<Text>(std::move(text), style);
}

Image& Icon(GameObject& parent, std::string name, std::string_view sprite, Vec2 position,
            float side) {
  Image& image = Group(parent, std::move(name), position, {side, side})
                     .Add<Image>(sprite.empty() ? Sprite() : Sprite(sprite));
  // The box is square, so a picture of another shape is fitted into it without being stretched.
  image.preserveAspect = true;
  return image;
}

GameObject& Panel(GameObject& parent, std::string name, std::string_view sprite, Vec2 position,
                  Vec2 size) {
  return Group(parent, std::move(name), position, size).Add<Image>(Sprite(sprite)).gameObject();
}

GameObject& Capsule(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  return AddBar(Group(parent, std::move(name), position, size), "Kit/pill").gameObject();
}

Text& Pill(GameObject& parent, std::string name, std::string_view icon, Vec2 position, Vec2 size) {
  // Takes a copy of the name with a suffix, before the name itself is moved into the label. For
  // 200 by 50, the icon is 72.5 wide around x = -87.5 and so sticks out at the left end, while the
  // text runs from -55 to 85.
  GameObject& pill = Capsule(parent, name + "Pill", position, size);
  Icon(pill, "Icon", icon, {-size.x / 2 + size.y * 0.25f, 0}, size.y * 1.45f);
  return Label(pill, std::move(name), {size.y * 0.3f, 0}, {size.x - size.y * 1.2f, size.y},
               Outlined(size.y * 0.6f));
}

Image& ProgressBar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Hue hue) {
  GameObject& track = Capsule(parent, name + "Track", position, size);
  // The same amount comes off both sides: a track of 300 by 40 gets a fill of 289.6 by 29.6,
  // leaving an even rim of 5.2.
  GameObject& fill = Group(track, std::move(name), {}, size - size.y * 0.26f);
  return AddBar(fill, "Kit/fill_" + std::string(NameOf(hue)));
}

std::array<Ref<GameObject>, 3> Stars(GameObject& parent, Vec2 position) {
  constexpr struct {
    float x, y, side, tilt;
  } kArch[] = {{-126, -12, 116, 14}, {0, 12, 144, 0}, {126, -12, 116, -14}};

  GameObject& arch = Group(parent, "Stars", position);
  std::array<Ref<GameObject>, 3> stars;
  for (size_t i = 0; i < stars.size(); ++i) {
    const auto [x, y, side, tilt] = kArch[i];
    GameObject& hollow = Icon(arch, "Hollow", "Kit/star_empty", {x, y}, side).gameObject();
    hollow.SetRotation(tilt);
    // The full star is a child of its hollow, so it takes over place and tilt and can be hidden
    // without removing the outline.
    stars[i] = Icon(hollow, "Star" + std::to_string(i + 1), "Kit/star", {}, side).gameObject();
    // The stars pop in from left to right after 0.2, 0.32 and 0.44 seconds, each counted from when
    // that star is switched on.
    PopIn(*stars[i], 0.2f + 0.12f * i);
  }
  return stars;
}

Image& Glow(GameObject& parent, Vec2 position, float diameter, Color color) {
  Image& glow = Icon(parent, "Glow", "Kit/glow", position, diameter);
  glow.color = color;
  return glow;
}

Image& Rays(GameObject& parent, Vec2 position, float diameter, Color color) {
  Image& rays = Icon(parent, "Rays", "Kit/rays", position, diameter);
  rays.color = color;
  Spin(rays.gameObject());
  return rays;
}

GameObject& Sparkles(GameObject& parent, Vec2 position, float radius) {
  constexpr int kCount = 7;
  constexpr float kGoldenAngle = 137.5f;  // spreads any number of them unevenly but without gaps
  GameObject& ring = Group(parent, "Sparkles", position);
  for (int i = 0; i < kCount; ++i) {
    // Odd sparks sit at 0.8 of the radius, and sparks 0, 3 and 6 are the large ones. The factor
    // 1.f below makes the phase a fraction; whole numbers would divide to 0 for each spark.
    const Vec2 place = Direction(kGoldenAngle * i) * radius * (i % 2 ? 0.8f : 1.f);
    Twinkle(Icon(ring, "Spark", "Kit/spark", place, i % 3 ? 30 : 44).gameObject(),
            1.f * i / kCount);
  }
  return ring;
}

Text& Ribbon(GameObject& parent, std::string name, Vec2 position, float scale) {
  GameObject& ribbon = AddImage(parent, "Ribbon", "Kit/ribbon", position).gameObject();
  // Scales the lettering too, since the label is a child: at 0.5 its 48 shows as 24.
  ribbon.SetScale(scale);
  return Label(ribbon, std::move(name), {0, 17}, {400, 72}, Outlined(48, Rgb(0x6e0d32)));
}

GameObject& ToastBanner(GameObject& parent, Vec2 position) {
  constexpr Vec2 kTextBox{636, 72};
  GameObject& banner = Group(parent, "Toast", position);
  GameObject& background = Group(banner, "backgroundTransform", {}, {300, 88});
  Image& panel = AddImage(background, "Panel", "Kit/panel");
  panel.gameObject().Stretch().SetSizeDelta({32, 0});
  Text& message = Label(banner, "messageTransform", {}, kTextBox, Wrapped(Plain(28, kWhite)));
  Toast& toast = banner.Add<Toast>();
  toast.backgroundTransform = background;
  toast.messageTransform = message.gameObject();
  // Just the two parts start hidden. The banner stays switched on, as does the Toast on it that
  // holds both.
  background.SetActive(false);
  message.gameObject().SetActive(false);
  return banner;
}

}  // namespace fp::kit
