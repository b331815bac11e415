#include "framework/core/json.h"

namespace fp::FrameWork::Json {

JsonValue Deserialize(std::string_view json) {
  JsonValue value = JsonValue::parse(json, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return nullptr;
  return value;
}

std::string Serialize(const JsonValue& obj) {
  return obj.dump(-1, ' ', /*ensure_ascii=*/true, JsonValue::error_handler_t::replace);
}

}  // namespace fp::FrameWork::Json
