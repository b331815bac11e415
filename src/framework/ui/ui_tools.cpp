/*
 * Applies a sorting order to an object when it starts, and makes named instances of templates.
 */
#include "framework/ui/ui_tools.h"

#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "engine/ui/canvas.h"

namespace fp {

void LayerSort::Start() {
  if (const Ref<Canvas> canvas = Get<Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    // With a canvas on the object, the renderers below keep their own orders.
    return;
  }
  for (Renderer& renderer : gameObject().GetAllInChildren<Renderer>())
    renderer.sortingOrder = order;
}

Ref<GameObject> UITools::CreateUiItem(const std::string& l_gameObjectName,
                                      Ref<GameObject> l_parent) {
  const Template source = Template::Find(l_gameObjectName);
  if (!source) {
    Log::Error("CreateItem error dont find :{}", l_gameObjectName);
    return {};
  }
  GameObject& item = source.Instantiate(l_parent);
  item.name = l_gameObjectName;
  // Under a parent the scale is set to 1, whereas an instance without a parent keeps the scale it
  // was made with.
  if (l_parent) item.SetScale(1);
  return item;
}

}  // namespace fp
