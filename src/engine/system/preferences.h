// Small values that outlast the run, in one file of the data folder. Every change is on disk when
// the call returns; a failure to write is logged and the value still holds for this run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fp {

class Preferences {
 public:
  // A key that is missing, or holds a value of another kind, reads as the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  // A whole number that may pass 32 bits, such as a time.
  static int64_t GetInt64(std::string_view key, int64_t fallback);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetInt64(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The next use reads the file again, as after a restart.
  static void Forget();
};

}  // namespace fp
