// The platform's numbered texts, in the language of the effective country. As a component it puts
// one of them into the text of its object.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace fp {

class LanguageController : public Component {
 public:
  explicit LanguageController(int stringNumber = 0) : stringNumber(stringNumber) {}

  static std::string GetString(int number);
  // With `argument` in place of "{0}".
  static std::string Format(int number, const std::string& argument);

  void UpdateString();

  int stringNumber;

 private:
  static void Load();
  void Start() override { UpdateString(); }

  static inline std::map<int, std::string> dic;
  static inline std::string lang = "us";
  static inline bool loaded_ = false;
};

}  // namespace fp
