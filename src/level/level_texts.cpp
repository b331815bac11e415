/*
 * Fetches window texts by key and a level's lesson texts by row name, both in the player's
 * language.
 */
#include "level/level_texts.h"

#include "framework/core/util.h"
#include "framework/data/text_tables.h"
#include "framework/startup/game_entry.h"

namespace fp {

std::string WindowText(std::string_view key) {
  return Util::ReplaceText(GameEntry::GetString(key));
}

// The value goes in before ReplaceText runs, so it is processed along with the text around it.
std::string WindowText(std::string_view key, std::string_view value) {
  return Util::ReplaceText(ReplaceAll(GameEntry::GetString(key), "*", value));
}

std::string WindowLines(std::string_view key) { return Util::ReplaceTextLine(WindowText(key)); }

// Level 12 looks for the row named "level12". One lambda serves both tables, as they share key and
// column types.
LessonTexts LessonTexts::Of(int level) {
  const auto read = [name = "level" + std::to_string(level)](const auto& table) -> LessonTexts {
    for (const GuidENKey key : table.Keys()) {
      if (InfoOf(key).NameOf(static_cast<int>(key)) != name) continue;
      const auto row = table.GetContentByKey(key);
      return {row[GuidENType::text1], row[GuidENType::text2]};
    }
    return {};
  };
  return GameEntry::IsEnglish() ? read(DataGuidEN::Instance()) : read(DataGuidZH::Instance());
}

}  // namespace fp
