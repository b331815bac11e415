// Texts for controls that a scene places, in the device's language. A text key is "module/id"; each
// language has a table for each module. The windows' texts come from GameEntry::GetString instead.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/data_table.h"

namespace fp {

FP_NAMED_ENUM(SystemLanguage, Unknown, English, Chinese, ChineseSimplified, ChineseTraditional,
              Hindi);

// Its one argument is the SystemLanguage that was asked for.
FP_NAMED_ENUM(LanguageEventEnum, LanguageChange);

class LanguageManager {
 public:
  // Each replaces the placeholder of its index: "{0}", "{1}" and so on.
  using Params = std::vector<SingleField>;

  struct TextKey {
    std::string module;
    std::string id;
  };

  // Runs by itself at the first lookup.
  static void Init();
  static bool IsInit() { return isInit; }
  static void LoadConfig();

  // A language without texts shows those of the default language.
  static void SetLanguage(SystemLanguage lang);
  static void Loadlanguage(SystemLanguage language);
  static std::string GetLanguageDataName(const std::string& language, const std::string& module);
  static std::string GetLanguageDataSaveName(const std::string& language,
                                             const std::string& module);

  // A missing text is logged, and a marker shows in its place.
  static std::string GetContent(const std::string& moduleName, const std::string& contentID,
                                const Params& contentParams = {});
  // From the module "default".
  static std::string GetContent(const std::string& contentID, const Params& contentParams = {});
  static std::string GetContentByKey(const std::string& moduleName_key,
                                     const Params& contentParams = {});
  static bool HaveKey(const std::string& moduleName_key);
  // "a/b/c" is the text "c" of the module "a_b".
  static std::optional<TextKey> ChangeKey2ModuleID(const std::string& moduleName_key);

  static inline std::vector<std::string> s_LanguageList;
  static inline std::vector<std::string> s_modelList;
  static inline SystemLanguage s_defaultlanguage = SystemLanguage::English;
  static inline SystemLanguage s_currentLanguage = SystemLanguage::English;

 private:
  static const SingleData* FindText(const TextKey& key);

  static inline std::map<std::string, std::shared_ptr<DataTable>> s_languageDataDict;
  static inline bool isInit = false;
};

}  // namespace fp
