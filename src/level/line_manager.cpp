/*
 * Draws one straight piece of the aim line with two renderers that share their end points and
 * differ in material.
 */
#include "level/line_manager.h"

namespace fp {

std::pair<LineMaterial&, LineMaterial&> LineManager::Materials(int type) {
  switch (type) {
    case 1:
      return {line_zhu_hong, line_xu_hong};
    case 2:
      return {line_zhu_huang, line_xu_huang};
    case 3:
      return {line_zhu_lan, line_xu_lan};
    case 4:
      return {line_zhu_lv, line_xu_lv};
    case 5:
      return {line_zhu_zi, line_xu_zi};
    default:
      return {line_zhu_cai, line_xu_cai};
  }
}

void LineManager::SetPos(Vec2 startPos, Vec2 endPos, int type) {
  // The exchange records the new type and yields the old one, so materials are set only when the
  // type changes.
  if (std::exchange(oldIndex, type) != type) {
    const auto [solid, dashed] = Materials(type);
    line_zhu->material = solid;
    line_xu->material = dashed;
  }
  line_zhu->points = line_xu->points = {startPos, endPos};
}

}  // namespace fp
