// Reading the JSON that the host and the platform send. It may hold secrets, so no failure here
// quotes the text. A member that is null counts as missing.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace fp {

// Throws unless `text` is a JSON object. `what` names the text in the failure. What nests too deep
// to copy or print safely is left out. The ordered form keeps the sender's order of members.
nlohmann::json ParseObject(const std::string& text, const char* what);
nlohmann::ordered_json ParseOrderedObject(const std::string& text, const char* what);
// Any JSON value, in the sender's order, or a discarded one when `text` is not JSON. What nests too
// deep is left out here too.
nlohmann::ordered_json ParseOrderedValue(const std::string& text);

// Each gives nothing for a missing member and throws for one of the wrong kind.
std::optional<bool> BoolField(const nlohmann::json& object, const char* key);
std::optional<std::string> TextField(const nlohmann::json& object, const char* key);
// Takes digits in quotes too.
std::optional<int64_t> IntegerField(const nlohmann::json& object, const char* key);

// Both also throw for a missing member.
int RequiredInt(const nlohmann::json& object, const char* key);
std::string RequiredText(const nlohmann::json& object, const char* key);

// Compact, with the members in the order they were added. Bytes that are not UTF-8 are replaced.
std::string CompactText(const nlohmann::ordered_json& json);

}  // namespace fp
