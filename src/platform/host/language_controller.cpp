/*
 * Looks texts up by number in one static table, which is filled on the first lookup and again when
 * the effective country differs from the one it was filled for. A component fetches its text at
 * Start, so a text on screen keeps its language until UpdateString runs again.
 */
#include "platform/host/language_controller.h"

#include <stdexcept>

#include "engine/system/log.h"
#include "engine/system/resources.h"
#include "engine/ui/text.h"
#include "framework/core/strings.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {
namespace {

std::string ResourceFor(const std::string& country) {
  const char* language = country == "in" ? "Hindi" : country == "cn" ? "Chinese" : "English";
  return std::string("TambrelLocalization/") + language;
}

}  // namespace

std::string LanguageController::GetString(int number) {
  const std::string country = TambrelAppEnvironment::GetRealCountry();
  if (!loaded_ || country != lang) {
    // Both fields are set before Load runs, so a missing or malformed file is not read again at
    // each lookup, but only once the country has changed.
    loaded_ = true;
    lang = country;
    Guarded(Load);
  }
  const auto found = dic.find(number);
  return found != dic.end() ? found->second : fmt::format("没有这个值 {}", number);
}

std::string LanguageController::Format(int number, const std::string& argument) {
  return ReplaceAll(GetString(number), "{0}", argument);
}

void LanguageController::UpdateString() {
  if (const Ref<Text> text = Get<Text>()) text->text = GetString(stringNumber);
}

void LanguageController::Load() {
  dic.clear();
  const std::string path = ResourceFor(lang);
  const std::optional<std::string> content = Resources::ReadText(path);
  if (!content) throw std::runtime_error(path + " is missing");
  int lineNumber = 0;
  for (const std::string& line : Split(*content, '\n')) {
    ++lineNumber;
    if (Trim(line).empty()) continue;
    const std::vector<std::string> pieces = Split(line, ':');
    const std::optional<int> number = ParseDecimal<int>(pieces[0]);
    // A number given twice is an error too, since emplace refuses it. The entries of the lines
    // before the bad one stay in the table.
    if (pieces.size() < 2 || !number || !dic.emplace(*number, Trim(pieces[1])).second) {
      throw std::runtime_error(
          fmt::format("{}:{}: expected a new number, a colon and a text", path, lineNumber));
    }
  }
}

}  // namespace fp
