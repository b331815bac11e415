// The aim line and its markers.
#include "board/views/effect_kit.h"
#include "level/game_control.h"
#include "level/views/game_scene_view.h"

namespace fp {
namespace {

constexpr int kLineOrder = 4;  // under the bubbles

LineRenderer& AddLine(GameObject& object) {
  LineRenderer& line = object.Add<LineRenderer>();
  line.sortingOrder = kLineOrder;
  return line;
}

LineManager& BuildPiece(GameObject& parent, std::string name) {
  LineManager& piece = parent.AddChild(std::move(name)).Add<LineManager>();
  piece.line_zhu = AddLine(piece.gameObject());
  piece.line_xu = AddLine(piece.gameObject());
  for (int type = 1; type <= bubble_type::kColours + 1; ++type) {
    const fx::Hue hue = type <= bubble_type::kColours ? fx::kBubbleHues[type - 1]
                                                      : fx::Hue{kWhite, fx::kMagenta, fx::kMagenta};
    const auto [solid, dashed] = piece.Materials(type);
    solid = {.sprite = Sprite("Aim/glow"), .color = hue.body.WithAlpha(0.55f), .width = 0.3f};
    dashed = {.sprite = Sprite("Aim/dot"),
              .color = Lerp(hue.light, kWhite, 0.5f),
              .width = 0.24f,
              .spacing = 0.3f,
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
  const auto effect = [&](const char* path, const char* name) -> GameObject& {
    GameObject& object = Instantiate(path, launcher);
    object.name = name;
    return object;
  };
  control.line1_fx_1 = effect("FX/Aim/fx_wall", "line1_fx_1");
  control.line1_fx_2 = effect("FX/Aim/fx_wall", "line1_fx_2");
  control.line1_fx_3 = effect("FX/Aim/fx_wall", "line1_fx_3");
  control.fx_qiufashe_lizi = effect("FX/Aim/fx_qiufashe_lizi", "fx_qiufashe_lizi");
  control.TipPoint = launcher.AddChild("TipPoint");
  control.TipPoint->Add<SpriteRenderer>(Sprite("Aim/landing"), kLineOrder);
  control.HitPoint = launcher.AddChild("HitPoint");
  control.HitPoint2 = launcher.AddChild("HitPoint2");
}

}  // namespace fp
