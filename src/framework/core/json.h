// JSON text in the compact, pure-ASCII form of the record files. Slow to compile: include it from
// source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fp {

using JsonValue = nlohmann::ordered_json;

namespace FrameWork::Json {

// Values nested deeper than a record's are left out.
// Null for a text that is not JSON.
JsonValue Deserialize(std::string_view json);
// Throws for a text that is not JSON.
JsonValue Parse(std::string_view json);

std::string Serialize(const JsonValue& obj);

}  // namespace FrameWork::Json
}  // namespace fp
