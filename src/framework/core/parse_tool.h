// Parsers for the text forms of tables and records, alike in every locale. "|" separates the items
// of an array and "," the components of a vector or colour. All throw on a text that does not
// parse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace fp {

class ParseTool {
 public:
  // These three ignore surrounding blanks and line ends.
  static int String2Int(std::string_view value);
  static int64_t String2Int64(std::string_view value);
  static float String2Float(std::string_view value);
  static bool String2Bool(std::string_view value);

  static Vec2 String2Vector2(std::string_view value);
  static Vec3 String2Vector3(std::string_view value);
  static Color String2Color(std::string_view value);

  // The empty text, "null", "Null", "NULL" and "None" are the empty array.
  static std::vector<std::string> String2StringArray(std::string_view value);
  static std::vector<int> String2IntArray(std::string_view value);
  static std::vector<float> String2FloatArray(std::string_view value);
  static std::vector<bool> String2BoolArray(std::string_view value);
  static std::vector<Vec2> String2Vector2Array(std::string_view value);
  static std::vector<Vec3> String2Vector3Array(std::string_view value);
};

}  // namespace fp
