#include "platform/host/tambrel_system.h"

#include "engine/engine.h"
#include "engine/math/saturate.h"
#include "engine/system/input.h"
#include "engine/ui/text.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/platform_hooks.h"
#include "platform/host/tambrel_system_old.h"

namespace fp {
namespace {

constexpr int64_t kIndiaFactor = 5;

}  // namespace

int TambrelSystem::getCashCount(int cash) {
  if (TambrelAppEnvironment::GetRealCountry() != "in") return cash;
  return Saturate(cash * kIndiaFactor);
}

void TambrelSystem::getCash(Text& text, const std::string& mark) {
  TambrelAppApi::GetCashBalance().Then(text, "余额", [&text, mark](const ApiAnswer& answer) {
    const int cash = answer.Cash("balance");
    text.text = mark + TambrelAppCurrency::DisplayAmount(cash);
    if (!TambrelSystemOld::instance) return;
    TambrelSystemOld::instance->AppUserInfo.updateCashBalance(cash);
    if (CashDisplay::Find().Get() != &text) CashDisplay::Show(cash);
  });
}

void TambrelSystem::Update() {
  if (Input::KeyDown(Key::Back)) Engine::Quit();
}

}  // namespace fp
