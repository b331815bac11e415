/*
 * Sets a text control's words or font at start and again at each language change, using the
 * object's own text when no control is given.
 */
#include "framework/data/language_components.h"

#include "framework/core/global_event.h"
#include "framework/data/language_manager.h"

namespace fp {

void LanguageComponent::Start() {
  if (!m_text) m_text = Get<Text>();
  GlobalEvent::AddEvent(*this, LanguageEventEnum::LanguageChange, [this] { ShowText(); });
  ShowText();
}

void LanguageComponent::ShowText() {
  if (!languageKey.empty()) m_text->text = LanguageManager::GetContentByKey(languageKey);
}

void FontChooserComponent::Start() {
  if (!m_text) m_text = Get<Text>();
  ChooseFont();
  GlobalEvent::AddEvent(*this, LanguageEventEnum::LanguageChange, [this] { ChooseFont(); });
}

void FontChooserComponent::ChooseFont() {
  // Reading this does not run LanguageManager::Init, so before the first lookup it is still
  // English; the LanguageChange event then corrects the font.
  const bool traditional = LanguageManager::s_currentLanguage == SystemLanguage::ChineseTraditional;
  m_text->style.font = traditional ? m_Traditional : m_Simplified;
}

}  // namespace fp
