// Objects, lists and dictionaries as JSON text. Unlike in the Serializer's form, each element of a
// list or dictionary is a JSON text of its own inside a string, as in the record files.
#pragma once

#include "framework/core/serializer.h"

namespace fp {

class JsonTool {
 public:
  template <class T>
  static std::string Object2Json(const T& obj) {
    if constexpr (kIsInstanceOf<T, std::vector>) {
      return List2Json(obj);
    } else if constexpr (kIsInstanceOf<T, std::map>) {
      return Dictionary2Json(obj);
    } else {
      return Serializer().Serialize(obj);
    }
  }

  template <class T>
  static std::string List2Json(const std::vector<T>& list) {
    std::vector<std::string> texts;
    for (const T& item : list) texts.push_back(Object2Json(item));
    return Serializer().Serialize(texts);
  }

  template <class T>
  static std::string Dictionary2Json(const std::map<std::string, T>& dictionary) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, item] : dictionary) texts[key] = Object2Json(item);
    return Serializer().Serialize(texts);
  }

  template <class T>
  static T Json2Object(std::string_view json) {
    if constexpr (kIsInstanceOf<T, std::vector>) {
      return Json2List<typename T::value_type>(json);
    } else if constexpr (kIsInstanceOf<T, std::map>) {
      return Json2Dictionary<typename T::mapped_type>(json);
    } else {
      return Deserializer().Deserialize<T>(json);
    }
  }

  // The empty text is the empty list or dictionary.
  template <class T>
  static std::vector<T> Json2List(std::string_view json) {
    std::vector<T> list;
    for (const std::string& text : Texts<std::vector<std::string>>(json)) {
      list.push_back(Json2Object<T>(text));
    }
    return list;
  }

  template <class T>
  static std::map<std::string, T> Json2Dictionary(std::string_view json) {
    std::map<std::string, T> dictionary;
    for (const auto& [key, text] : Texts<std::map<std::string, std::string>>(json)) {
      dictionary.emplace(key, Json2Object<T>(text));
    }
    return dictionary;
  }

 private:
  template <class Container>
  static Container Texts(std::string_view json) {
    return json.empty() ? Container() : Deserializer().Deserialize<Container>(json);
  }
};

}  // namespace fp
