/*
 * Picks a currency icon by country when the component starts, for the object's Image; without an
 * Image, a SpriteRenderer gets the dollar icon.
 */
#include "platform/pages/cash_icon_controller.h"

#include "engine/ui/image.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {

const char* CashIconController::IconPath() {
  const std::string country = TambrelAppEnvironment::GetRealCountry();
  // A country other than us and in falls through to the cny icon.
  return country == "us" ? dollarIcon : country == "in" ? rupeeIcon : cnyIcon;
}

void CashIconController::Start() {
  if (const Ref<Image> image = Get<Image>()) {
    if (cashType == CashType::cash || cashType == CashType::pack)
      image->sprite = Sprite(IconPath());
  } else if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) {
    renderer->sprite = Sprite(dollarIcon);
  }
}

}  // namespace fp
