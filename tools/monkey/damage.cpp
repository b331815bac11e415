/*
 * Picks text files with the dice and writes mutated copies of them, either over the original or
 * into a folder of overrides. The dice are rolled file by file, so the same seed and the same
 * files give the same damage.
 */
#include "monkey/damage.h"

#include <algorithm>
#include <filesystem>

#include "board/level_file.h"
#include "engine/system/files.h"
#include "engine/system/resources.h"

namespace fp::monkey {
namespace {

namespace fs = std::filesystem;

constexpr float kShareOfSaves = 0.7f, kShareOfTables = 0.2f;

// Relative to the folder, and in a fixed order.
std::vector<std::string> TextFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    for (const char* extension : {".json", ".csv", ".tsv", ".txt"}) {
      if (file.extension() == extension) files.push_back(file.lexically_relative(folder));
    }
  }
  // A directory is walked in no specified order, and without the sort the same rolls could fall on
  // other files.
  std::ranges::sort(files);
  return files;
}

// The file is read in full before it is replaced, so both folders may be the same.
void CopySpoilt(const std::string& file, const std::string& from, const std::string& to,
                Dice& dice) {
  Files::Replace(to + "/" + file, Mutate(Files::Read(from + "/" + file), dice));
}

const std::string& BakedFolder() { return Resources::Folders().back(); }

}  // namespace

void DamageSaves(const std::string& dataFolder, Dice& dice) {
  for (const std::string& file : TextFilesIn(dataFolder)) {
    if (dice.Chance(kShareOfSaves)) CopySpoilt(file, dataFolder, dataFolder, dice);
  }
}

void DamageTables(const std::string& resourceFolder, Dice& dice) {
  for (const std::string& file : TextFilesIn(BakedFolder())) {
    // Level files are passed over before the dice are rolled, so they use up no rolls.
    if (!file.starts_with("Data/level/") && dice.Chance(kShareOfTables)) {
      CopySpoilt(file, BakedFolder(), resourceFolder, dice);
    }
  }
}

void DamageLevel(int level, const std::string& resourceFolder, Dice& dice) {
  CopySpoilt(LevelFile::ResourcePath(level) + ".json", BakedFolder(), resourceFolder, dice);
}

}  // namespace fp::monkey
