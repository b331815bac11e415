/*
 * Turns "module/id" keys into text in the chosen language, using static tables shared by the whole
 * program. A lookup splits the key, finds the module's table and then the record, and fills in the
 * parameters. FindText calls Init, so the first lookup reads the configuration and loads the
 * tables for the device's language. SetLanguage swaps the whole set of tables and then tells
 * listeners through LanguageChange.
 */
#include "framework/data/language_manager.h"

#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/strings.h"
#include "framework/data/data_manager.h"

namespace fp {

void LanguageManager::Init() {
  // The flag is set before the work because SetLanguage dispatches LanguageChange: a listener that
  // looks up a text comes back here and must not start the loading again.
  if (std::exchange(isInit, true)) return;
  Log::Info("Current language: {}", Device::systemLanguage);
  // Must come before SetLanguage, which reads the language list, the default and the modules that
  // this fills.
  LoadConfig();
  const bool is_known = InfoOf(SystemLanguage{}).TryParse(Device::systemLanguage).has_value();
  SetLanguage(is_known ? ParseEnum<SystemLanguage>(Device::systemLanguage)
                       : SystemLanguage::Unknown);
}

void LanguageManager::LoadConfig() {
  const auto config = ConfigManager::GetData("LanguageConfig");
  s_defaultlanguage = config->GetRecord("DefaultLanguage").GetEnum<SystemLanguage>();
  s_LanguageList = config->GetRecord("languageFields").GetStringArray();
  s_modelList = config->GetRecord("Module").GetStringArray();
}

void LanguageManager::SetLanguage(SystemLanguage lang) {
  s_currentLanguage = lang;
  // s_currentLanguage keeps what was asked for. If Hindi is not listed and the default is English,
  // it stays Hindi while the English tables load.
  const bool has_texts = std::ranges::count(s_LanguageList, EnumName(lang)) > 0;
  Loadlanguage(has_texts ? lang : s_defaultlanguage);
  // Comes after the tables are loaded, since listeners such as LanguageComponent look up their
  // text in the handler.
  GlobalEvent::DispatchEvent(LanguageEventEnum::LanguageChange, {lang});
}

void LanguageManager::Loadlanguage(SystemLanguage language) {
  s_languageDataDict.clear();
  for (const std::string& module : s_modelList) {
    s_languageDataDict[module] =
        DataManager::GetData(GetLanguageDataSaveName(EnumName(language), module));
  }
}

std::string LanguageManager::GetLanguageDataName(const std::string& language,
                                                 const std::string& module) {
  return "LangData_" + language + "_" + module;
}

std::string LanguageManager::GetLanguageDataSaveName(const std::string& language,
                                                     const std::string& module) {
  // In the editor with no current scene, "English" and "default" give
  // "Language/English/LangData_English_default"; otherwise the name has no folder.
  const bool is_editing = Device::IsEditor() && Scenes::Current().empty();
  return (is_editing ? "Language/" + language + "/" : "") + GetLanguageDataName(language, module);
}

const SingleData* LanguageManager::FindText(const TextKey& key) {
  Init();
  const auto table = s_languageDataDict.find(key.module);
  return table == s_languageDataDict.end() ? nullptr : table->second->GetLineFromKey(key.id);
}

std::string LanguageManager::GetContent(const std::string& moduleName, const std::string& contentID,
                                        const Params& contentParams) {
  const SingleData* record = FindText({moduleName, contentID});
  if (!record) {
    Log::Error("Dont find language moduleName:->{}<- contentID: ->{}<-", moduleName, contentID);
    return "Dont find language : ->" + contentID + "<-";
  }
  std::string text = record->GetString("value").value_or("");
  // With "{0}/{1}" and the values "3" and "10" the text becomes "3/10"; a placeholder without a
  // parameter stays as written.
  for (size_t i = 0; i < contentParams.size(); ++i) {
    text = ReplaceAll(text, "{" + std::to_string(i) + "}", contentParams[i].GetString());
  }
  const bool is_developing =
      ApplicationManager::appMode == AppMode::Developing && ApplicationManager::Instance();
  return is_developing ? "[" + text + "]" : text;
}

std::string LanguageManager::GetContent(const std::string& contentID, const Params& contentParams) {
  return GetContent("default", contentID, contentParams);
}

std::string LanguageManager::GetContentByKey(const std::string& moduleName_key,
                                             const Params& contentParams) {
  if (moduleName_key.empty()) return "Error : key is null";
  const auto key = ChangeKey2ModuleID(moduleName_key);
  return key ? GetContent(key->module, key->id, contentParams) : "Error : format is error！";
}

bool LanguageManager::HaveKey(const std::string& moduleName_key) {
  const auto key = ChangeKey2ModuleID(moduleName_key);
  // A key without a slash is also logged as an error, while a missing module or record just gives
  // false.
  return key && FindText(*key);
}

std::optional<LanguageManager::TextKey> LanguageManager::ChangeKey2ModuleID(
    const std::string& moduleName_key) {
  const size_t slash = moduleName_key.rfind('/');
  if (slash == std::string::npos) {
    Log::Error("Multilingual key format error ：{}", moduleName_key);
    return std::nullopt;
  }
  return TextKey{ReplaceAll(moduleName_key.substr(0, slash), "/", "_"),
                 moduleName_key.substr(slash + 1)};
}

}  // namespace fp
