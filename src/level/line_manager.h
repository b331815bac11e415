// One straight piece of the aim line: a solid line under a dashed one, in the colour of the shot.
#pragma once

#include "engine/render/line_renderer.h"

namespace fp {

class LineManager : public Component {
 public:
  // Types 1 to 5 are the plain colours; any other is multicoloured.
  void SetPos(Vec2 startPos, Vec2 endPos, int type);

  Ref<LineRenderer> line_zhu, line_xu;  // solid and dashed
  LineMaterial line_zhu_hong, line_xu_hong;
  LineMaterial line_zhu_huang, line_xu_huang;
  LineMaterial line_zhu_lan, line_xu_lan;
  LineMaterial line_zhu_lv, line_xu_lv;
  LineMaterial line_zhu_zi, line_xu_zi;
  LineMaterial line_zhu_cai, line_xu_cai;
  int oldIndex = 8;  // the type last shown; at first one that is never asked for

  // The solid and the dashed material of a type.
  std::pair<LineMaterial&, LineMaterial&> Materials(int type);
};

}  // namespace fp
