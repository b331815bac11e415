/*
 * Spoils a text by one to four changes in a row, each applied to the result of the last. Most swap
 * a run of digits or letters for another value, and the rest cut, repeat or insert characters
 * without regard to the syntax.
 */
#include "monkey/mutate.h"

#include <cctype>

namespace fp::monkey {
namespace {

constexpr std::string_view kNumbers[] = {
    "0",          "-1",          "1",          "7",          "99",    "1100",
    "1101",       "100000",      "-100000",    "0.5",        "1e38",  "1e999",
    "2147483647", "-2147483648", "2147483000", "4294967296", "-1e30", "99999999999999999999"};
constexpr std::string_view kWords[] = {"",   "null", "true", "[]",   "{}", "nan",  "inf",
                                       "%s", "{0}",  "../x", "\xff", "😀",  "a_b|c"};
// The length is given because the marks include a null character, where a plain literal would end.
constexpr std::string_view kMarks{"\"\\,:[]{}\t\r\n\0\xc3", 13};
// More than a stack holds, for whatever reads nested values by recursion.
constexpr int kDepth = 200'000;
constexpr int kMostChanges = 4, kLongestCut = 200;

struct Word {
  size_t at = 0, length = 0;
};

bool IsDigit(unsigned char c) { return std::isdigit(c); }
// Bytes above 127 count as letters, so a character of several bytes in UTF-8 is not split.
bool IsLetter(unsigned char c) { return std::isalnum(c) || c == '_' || c > 127; }

// Picks one unbroken run: in "a12,7" the digits form a run of length 2 at 1 and one of length 1 at
// 4. Without a run it returns an empty word at 0, so ChangeValue then inserts at the front.
Word AnyRunOf(bool (*belongs)(unsigned char), const std::string& text, Dice& dice) {
  std::vector<Word> words;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!belongs(text[at])) continue;
    if (at == 0 || !belongs(text[at - 1])) words.push_back({at});
    ++words.back().length;
  }
  return words.empty() ? Word{} : dice.Pick(words);
}

void ChangeValue(std::string& text, Dice& dice) {
  const bool isNumber = dice.Chance(0.7f);
  const Word word = AnyRunOf(isNumber ? IsDigit : IsLetter, text, dice);
  const Word other = AnyRunOf(isNumber ? IsDigit : IsLetter, text, dice);
  const std::string value(dice.Chance(0.25f)              ? text.substr(other.at, other.length)
                          : isNumber && dice.Chance(0.9f) ? std::string(dice.Pick(kNumbers))
                                                          : std::string(dice.Pick(kWords)));
  text.replace(word.at, word.length, value);
}

void ChangeShape(std::string& text, Dice& dice) {
  // `at` may equal the size, which erase, insert and substr still accept; beyond it they would
  // throw.
  const size_t at = dice.Range(0, text.size() + 1), length = dice.Range(1, kLongestCut);
  switch (dice.Range(0, 5)) {
    case 0:
      return text.resize(at);
    case 1:
      text.erase(at, length);
      return;
    case 2:
      text.insert(at, text.substr(at, length));
      return;
    case 3:
      text.insert(at, 1, dice.Pick(kMarks));
      return;
    default:
      // Goes in after the nearest brace at or before `at`, or at the end if there is none. For an
      // empty text, size() - 1 wraps to the largest value and adding 1 brings it back to 0.
      text.insert(std::min(text.rfind('{', at), text.size() - 1) + 1,
                  R"("deep":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + ",");
  }
}

}  // namespace

std::string Mutate(std::string text, Dice& dice) {
  for (int changes = dice.Range(0, kMostChanges); changes >= 0; --changes) {
    dice.Chance(0.85f) ? ChangeValue(text, dice) : ChangeShape(text, dice);
  }
  return text;
}

}  // namespace fp::monkey
