// Components that keep a text control in step with LanguageManager's language.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace fp {

class LanguageComponent : public Component {
 public:
  std::string languageKey;
  Ref<Text> m_text;  // Without one, the text of its own object.

 private:
  void Start() override;
  void ShowText();
};

class FontChooserComponent : public Component {
 public:
  Font m_Traditional = Font::Chinese;
  Font m_Simplified = Font::Latin;  // For every language but traditional Chinese.
  Ref<Text> m_text;                 // Without one, the text of its own object.

 private:
  void Start() override;
  void ChooseFont();
};

}  // namespace fp
