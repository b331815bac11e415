#include "app/wiring/wiring.h"
#include "engine/scene/template.h"
#include "meta/map/level_scene.h"
#include "meta/views/map_views.h"
#include "meta/views/meta_windows.h"

namespace fp {

void WireMeta() {
  RegisterMapViews();
  RegisterGoldShopViews();
  RegisterLivesShopView();
  RegisterWheelView();
  RegisterChestViews();
  RegisterPiggyBankView();
  RegisterSignInView();
  RegisterSettingsViews();
}

// The map is built only now, since its looks depend on the account and the player's progress.
void ShowLevelMap() {
  if (!LevelScene::Instance) Instantiate(kMapScreenTemplate);
  LevelScene::Instance->Init();
}

}  // namespace fp
