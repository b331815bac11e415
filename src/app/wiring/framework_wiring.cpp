/*
 * Registers the framework's scene flow and windows together with the samples, and connects no
 * hooks.
 */
#include "app/samples/views/sample_views.h"
#include "app/wiring/wiring.h"
#include "framework/startup/views/scene_flow_views.h"
#include "framework/views/window_views.h"

namespace fp {

void WireFramework() {
  RegisterSceneFlowViews();
  RegisterWindowViews();
  RegisterSampleViews();
}

}  // namespace fp
