/*
 * Turns text into JSON values and reads single typed members out of them, with failures that name
 * the key or the kind of text but not the content. The readers are stacked: Member finds,
 * TextField builds on it, IntegerField on TextField, and the two Required readers on those, so a
 * change to TextField reaches them all. The three parsers share one depth-limited parse.
 */
#include "platform/client/json_fields.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "framework/core/strings.h"

namespace fp {
namespace {

using Json = nlohmann::json;

// Nothing we are sent nests this far, and copying or printing what does would exhaust the stack.
constexpr int kDeepestNesting = 32;

[[noreturn]] void ThrowNot(const char* key, const char* expected) {
  throw std::runtime_error(fmt::format("\"{}\" is not {}", key, expected));
}

// `find` gives end() for a value that is not an object, so a wrong container reads as a missing
// member. The result points into `object` and must not outlive it.
const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

template <class AnyJson>
AnyJson ParseShallow(const std::string& text) {
  // Returning false drops the value. The outermost value has depth 0, so a container that opens at
  // depth 32 is left out while its surroundings stay.
  const auto shallow = [](int depth, typename AnyJson::parse_event_t, AnyJson&) {
    return depth < kDeepestNesting;
  };
  // Bad text gives a discarded value instead of an exception. It fails is_object(), so
  // ParseShallowObject throws for it as for an array.
  return AnyJson::parse(text, shallow, /*allow_exceptions=*/false);
}

template <class AnyJson>
AnyJson ParseShallowObject(const std::string& text, const char* what) {
  AnyJson parsed = ParseShallow<AnyJson>(text);
  if (!parsed.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", what));
  return parsed;
}

}  // namespace

Json ParseObject(const std::string& text, const char* what) {
  return ParseShallowObject<Json>(text, what);
}

nlohmann::ordered_json ParseOrderedObject(const std::string& text, const char* what) {
  return ParseShallowObject<nlohmann::ordered_json>(text, what);
}

nlohmann::ordered_json ParseOrderedValue(const std::string& text) {
  return ParseShallow<nlohmann::ordered_json>(text);
}

std::optional<bool> BoolField(const Json& object, const char* key) {
  const Json* member = Member(object, key);
  if (!member) return std::nullopt;
  if (!member->is_boolean()) ThrowNot(key, "true or false");
  return member->get<bool>();
}

std::optional<std::string> TextField(const Json& object, const char* key) {
  const Json* member = Member(object, key);
  if (!member) return std::nullopt;
  if (member->is_structured()) ThrowNot(key, "a text");
  // Numbers and booleans pass as their JSON form: 12 gives "12" and true gives "true".
  return member->is_string() ? member->get<std::string>() : member->dump();
}

std::optional<int64_t> IntegerField(const Json& object, const char* key) {
  std::optional<std::string> digits = TextField(object, key);
  if (!digits) return std::nullopt;
  // A number sent as 5.0 prints as "5.0", and the ending is cut so that it still counts as whole.
  if (digits->ends_with(".0")) digits->resize(digits->size() - 2);
  const std::optional<int64_t> number = ParseDecimal<int64_t>(*digits);
  if (!number) ThrowNot(key, "a whole number");
  return number;
}

int RequiredInt(const Json& object, const char* key) {
  const std::optional<int64_t> number = IntegerField(object, key);
  // The range test has to come before the cast: 3000000000 fits an int64_t but not a 32-bit int.
  if (!number || !std::in_range<int>(*number)) ThrowNot(key, "given as an integer");
  return static_cast<int>(*number);
}

std::string RequiredText(const Json& object, const char* key) {
  std::optional<std::string> text = TextField(object, key);
  if (!text) ThrowNot(key, "given");
  return std::move(*text);
}

std::string CompactText(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace fp
