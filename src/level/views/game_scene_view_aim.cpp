// The aim line, its markers, and the light that goes with a shot.
#include "board/views/effect_kit.h"
#include "framework/ui/kit/motion.h"
#include "level/game_control.h"
#include "level/shot_glow.h"
#include "level/views/game_scene_view.h"

namespace fp {
namespace {

constexpr int kLineOrder = fx::kBehindBubble;
constexpr fx::Hue kMagic{kWhite, fx::kMagenta, fx::kMagenta};
// One more than the colours: the last look serves the types beyond them.
constexpr int kLineTypes = bubble_type::kColours + 1;

// Types count from 1 and the table from 0, so type 1 reads entry 0. A type of kLineTypes or more
// gets kMagic; a type below 1 must not be passed.
const fx::Hue& HueOf(int type) { return type < kLineTypes ? fx::kBubbleHues[type - 1] : kMagic; }

Color Bright(const fx::Hue& hue) { return Lerp(hue.body, hue.light, 0.3f); }

LineRenderer& AddLine(GameObject& object) {
  LineRenderer& line = object.Add<LineRenderer>();
  line.sortingOrder = kLineOrder;
  return line;
}

LineManager& BuildPiece(GameObject& parent, std::string name) {
  LineManager& piece = parent.AddChild(std::move(name)).Add<LineManager>();
  piece.line_zhu = AddLine(piece.gameObject());
  piece.line_xu = AddLine(piece.gameObject());
  for (int type = 1; type <= kLineTypes; ++type) {
    // The names are bound to references, so the assignments below fill the piece's own materials
    // and not copies.
    const auto [solid, dashed] = piece.Materials(type);
    const bool plain = type < kLineTypes;
    solid = {
        .sprite = Sprite("Aim/glow"), .color = HueOf(type).light.WithAlpha(0.3f), .width = 0.26f};
    // The extra type gets bigger dots, set a little further apart.
    dashed = {.sprite = Sprite("Aim/dot_" + std::to_string(type)),
              .width = plain ? 0.3f : 0.4f,
              .spacing = plain ? 0.3f : 0.34f,
              .speed = 0.9f};
  }
  return piece;
}

}  // namespace

void BuildAim(GameObject& launcher) {
  GameControl& control = launcher.Add<GameControl>();
  control.line1_1 = BuildPiece(launcher, "line1_1");
  control.line1_2 = BuildPiece(launcher, "line1_2");
  control.line1_3 = BuildPiece(launcher, "line1_3");
  control.line2 = BuildPiece(launcher, "line2");

  ShotGlow& glow = launcher.Add<ShotGlow>();
  for (int type = 1; type <= kLineTypes; ++type) glow.palette[type - 1] = Bright(HueOf(type));
  // Lists the effect's renderer with the glow, next to the palette that holds a colour for each
  // type. The return type is written out because a lambda would otherwise return a copy of the
  // object.
  const auto tinted = [&](const char* path, const char* name) -> GameObject& {
    GameObject& object = Instantiate(path, launcher);
    object.name = name;
    glow.tinted.push_back(object.Get<Renderer>());
    return object;
  };
  control.line1_fx_1 = tinted("FX/Aim/fx_wall", "line1_fx_1");
  control.line1_fx_2 = tinted("FX/Aim/fx_wall", "line1_fx_2");
  control.line1_fx_3 = tinted("FX/Aim/fx_wall", "line1_fx_3");
  control.fx_qiufashe_lizi = tinted("FX/Aim/fx_qiufashe_lizi", "fx_qiufashe_lizi");
  glow.halo = tinted("FX/Aim/fx_halo", "Halo");
  // Kept in a field of its own and not in the tinted list.
  glow.trail = Instantiate("FX/Aim/fx_trail", launcher).Get<ParticleSystem>();

  control.TipPoint = launcher.AddChild("TipPoint");
  // The ghost bubble joins the tinted list, while the spinning dashes around it keep their own
  // colour.
  glow.tinted.push_back(control.TipPoint->Add<SpriteRenderer>(Sprite("Aim/ghost"), kLineOrder));
  kit::Spin(control.TipPoint->AddChild("Dashes"), 5)
      .Add<SpriteRenderer>(Sprite("Aim/landing"), kLineOrder);
  control.HitPoint = launcher.AddChild("HitPoint");
  control.HitPoint2 = launcher.AddChild("HitPoint2");
}

}  // namespace fp
