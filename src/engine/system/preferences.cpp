/*
 * Keeps all values in one JSON object in memory, read from the file on first use. Getters look
 * only at that object; setters change it and then write the whole file anew. A value keeps its
 * JSON kind, and a getter that finds another kind answers with its fallback. Errors in reading or
 * writing end here as log lines and do not reach the caller.
 */
#include "engine/system/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace fp {
namespace {

using nlohmann::json;

// Empty until the first use, and again after Forget.
std::optional<json> loaded;

std::string FilePath() { return Device::persistentDataPath + "/preferences.json"; }

// The values are flat. Whatever nests deeper than this is damage, and writing it out again would
// exhaust the stack, so it is left out.
constexpr int kDeepestNesting = 8;

json ParseFlat(const std::string& text) {
  const auto shallow = [](int depth, json::parse_event_t, json&) {
    return depth < kDeepestNesting;
  };
  // With exceptions off, text that is not JSON gives a discarded value, which ReadFile turns away
  // because it is not an object.
  return json::parse(text, shallow, /*allow_exceptions=*/false);
}

json ReadFile() {
  const std::string path = FilePath();
  try {
    if (Files::Exists(path)) {
      json values = ParseFlat(Files::Read(path));
      if (values.is_object()) return values;
      Log::Error("The preferences are damaged and were set aside as {}", Files::SetAside(path));
      // The copy from before the last write loses that write only.
      const std::string previous = Files::PreviousOf(path);
      if (Files::Exists(previous)) {
        values = ParseFlat(Files::Read(previous));
        if (values.is_object()) {
          Log::Warning("The preferences are read from their copy from before their last write");
          return values;
        }
      }
    }
  } catch (const std::exception& error) {
    Log::Error("Cannot read the preferences: {}", error.what());
  }
  return json::object();
}

// Everything else reaches the values through here, so that the file is read before the first look
// or change.
json& Values() {
  if (!loaded) loaded = ReadFile();
  return *loaded;
}

void WriteFile() {
  try {
    // A string with broken UTF-8 would make dump throw, and then nothing would be saved. With
    // `replace` only the bad bytes are lost.
    Files::Replace(FilePath(), Values().dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  } catch (const std::exception& error) {
    Log::Error("Cannot write the preferences: {}", error.what());
  }
}

template <class T>
T Get(std::string_view key, bool (json::*is_kind)() const noexcept, T fallback) {
  // find rather than operator[], so that asking for a missing key does not create it.
  const auto found = Values().find(key);
  return found != Values().end() && ((*found).*is_kind)() ? found->template get<T>() : fallback;
}

void Set(std::string_view key, json value) {
  Values()[std::string(key)] = std::move(value);
  WriteFile();
}

// A number that the kind cannot hold was not written by the game, and reads as the fallback.
template <class T>
T GetNumber(std::string_view key, bool (json::*is_kind)() const noexcept, T fallback) {
  // Read as a double first, because converting straight to T would not report a number that does
  // not fit. For GetInt, 3000000000 exceeds 2147483647, so it is logged and the fallback returned.
  // A missing key yields the fallback here too, which passes the check without a log line.
  const double value = Get<double>(key, is_kind, fallback);
  using Limits = std::numeric_limits<T>;
  if (value >= Limits::lowest() && value <= Limits::max()) return Get(key, is_kind, fallback);
  Log::Error("The preference {} holds {}, which is out of range, and reads as {}", key, value,
             fallback);
  return fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  return GetNumber(key, &json::is_number_integer, fallback);
}

int64_t Preferences::GetInt64(std::string_view key, int64_t fallback) {
  return Get(key, &json::is_number_integer, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return GetNumber(key, &json::is_number_float, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, &json::is_string, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetInt64(std::string_view key, int64_t value) { Set(key, value); }

// Stored as a double, which holds every finite float exactly. A whole number such as 3 is written
// as 3.0, so it is still a float when read again.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

// True for a value of any kind, so a getter may still answer with its fallback.
bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key)) > 0) WriteFile();
}

void Preferences::DeleteAll() {
  // An empty object, not a reset: after a reset, WriteFile would read the old file back in and
  // save it again.
  loaded = json::object();
  WriteFile();
}

// A value whose write failed exists only in memory and is lost here.
void Preferences::Forget() { loaded.reset(); }

}  // namespace fp
