#include "framework/core/json.h"

namespace fp::FrameWork::Json {
namespace {

// A record file is an object of texts, and each text an object of three. Whatever nests deeper than
// this is damage, and keeping it would exhaust the stack as the members after it are added, so it
// is left out.
constexpr int kDeepestNesting = 8;

bool IsShallow(int depth, JsonValue::parse_event_t, JsonValue&) { return depth < kDeepestNesting; }

}  // namespace

JsonValue Parse(std::string_view json) { return JsonValue::parse(json, IsShallow); }

JsonValue Deserialize(std::string_view json) {
  JsonValue value = JsonValue::parse(json, IsShallow, /*allow_exceptions=*/false);
  if (value.is_discarded()) return nullptr;
  return value;
}

std::string Serialize(const JsonValue& obj) {
  return obj.dump(-1, ' ', /*ensure_ascii=*/true, JsonValue::error_handler_t::replace);
}

}  // namespace fp::FrameWork::Json
