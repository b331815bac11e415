#include "platform/host/tambrel_api.h"

#include <nlohmann/json.hpp>

#include "engine/system/log.h"
#include "platform/client/json_fields.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/archive_controller.h"
#include "platform/host/tambrel_system_old.h"

namespace fp {

using Environment = TambrelAppEnvironment;

TambrelApi::TambrelApi() {
  instance = *this;
  Environment::packageId = "engine.tambrel.stivelmorn.tq8640";
}

void TambrelApi::TestLogin() {
  Log::Info("测试登陆");
  TambrelAppApi::loginInByDeviceId().ThenStoreLogin(*this);
}

void TambrelApi::NormalLogin() {
  const nlohmann::json given =
      ParseObject(TambrelSystemOld::instance->tambrelEnv, "tambrelEnv").at("environment");
  Environment::environment = RequiredText(given, "env");
  Environment::deviceId = RequiredText(given, "deviceId");
  Environment::shumeiDeviceId = RequiredText(given, "shumeiDeviceId");
  Environment::appChannel = RequiredText(given, "appChannel");
  Environment::country = RequiredText(given, "deviceCountry");
  Environment::appVersion = RequiredText(given, "appVersion");

  if (const auto token = TextField(given, "token")) ArchiveController::SetToken(*token);
  Environment::token = ArchiveController::GetToken();
  if (const auto macKey = TextField(given, "mac")) ArchiveController::SetMackey(*macKey);
  Environment::macKey = ArchiveController::GetMackey();
}

}  // namespace fp
