/*
 * Keeps each record group as a table in memory, read from its JSON file on first use and written
 * out whole on each save. Getters reach the table through GetData; saves update the cached table
 * first and then replace the file, or only note the group while a OneWrite is alive. Two sets
 * remember which files could not be read and which groups failed to reach the disk, and both
 * saving and cache cleaning depend on them.
 */
#include "framework/core/record_manager.h"

#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "framework/core/file_tool.h"
#include "framework/core/parse_tool.h"
#include "framework/core/path_tool.h"

namespace fp {
namespace {

// CleanAllRecord deletes this whole folder, so whatever else is put in it goes too.
constexpr std::string_view kFolder = "Record";

// Files that could not be read. They may still hold a player's progress, so no write replaces them.
std::set<std::string> damaged_files;
// Groups whose last write failed: the cache holds the only copy of their newest values.
std::set<std::string, std::less<>> unsaved_groups;

// The group "Guide" is stored as Record/Guide.json under the persistent folder.
std::string FileOf(std::string_view group) {
  return PathTool::GetAbsolutePath(ResLoadLocation::Persistent,
                                   PathTool::GetRelativelyPath(kFolder, group, "json"));
}

// The table in the file, or nothing when the file is there but cannot be read.
std::optional<RecordTable> ReadFile(const std::string& path) {
  // A missing file is a group never saved, not damage, and so is an empty one below; both give an
  // empty table.
  if (!Files::Exists(path)) return RecordTable();
  try {
    const std::string text = Files::Read(path);
    if (text.empty()) return RecordTable();
    return RecordTable::TryAnalysis(text);
  } catch (const std::exception& error) {
    Log::Error("Load text fail ! message:{}", error.what());
    return std::nullopt;
  }
}

RecordTable ReadGroup(const std::string& path) {
  // Forgets the verdict of an earlier read, as the file may have been replaced since.
  damaged_files.erase(path);
  if (auto table = ReadFile(path)) return *std::move(table);
  // The mark stays even when the previous copy can be used, so that the next save sets the damaged
  // file aside first.
  damaged_files.insert(path);
  // The copy from before the last write loses that write only.
  const std::string previous = Files::PreviousOf(path);
  // Without this test a missing copy would pass for a good one, since ReadFile gives an empty
  // table for a file that does not exist.
  if (Files::Exists(previous)) {
    if (auto table = ReadFile(previous)) {
      Log::Error("The record file {} is damaged and reads as its copy from before its last write",
                 path);
      return *std::move(table);
    }
  }
  Log::Error("The record file {} is damaged and reads as empty", path);
  return {};
}

}  // namespace

int RecordManager::GetIntRecord(Name RecordName, Name key, int defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

namespace {

// Reads a whole number and checks its range. An absent key gives the default quietly; a text that
// does not parse or lies outside the range is logged and dropped as well.
template <class T>
T ReadInRange(RecordManager::Name RecordName, RecordManager::Name key, T defaultValue, T lowest,
              T highest) {
  RecordTable& table = RecordManager::GetData(RecordName);
  if (!table.ContainsKey(key)) return defaultValue;
  const std::string& text = table.GetRecord(key).m_content;
  try {
    T value;
    if constexpr (std::is_same_v<T, int>) {
      value = ParseTool::String2Int(text);
    } else {
      value = ParseTool::String2Int64(text);
    }
    // Both ends are allowed. With 0 to 5, "5" is returned, while "6" falls out of the block and
    // "abc" passes through the empty catch, and both reach the log line below.
    if (value >= lowest && value <= highest) return value;
  } catch (const std::invalid_argument&) {
  }
  // The text may lie inside the table's own entry, so it is logged before that entry is dropped.
  Log::Error("The record {} holds \"{}\", not a whole number from {} to {}, and reads as absent",
             key, text, lowest, highest);
  // Dropped in memory only, so that it is logged once; the group's next save leaves it out.
  table.DropDamaged(key);
  return defaultValue;
}

}  // namespace

int RecordManager::GetIntRecord(Name RecordName, Name key, int defaultValue, int lowest,
                                int highest) {
  return ReadInRange(RecordName, key, defaultValue, lowest, highest);
}

int64_t RecordManager::GetInt64Record(Name RecordName, Name key, int64_t defaultValue,
                                      int64_t lowest, int64_t highest) {
  return ReadInRange(RecordName, key, defaultValue, lowest, highest);
}

int64_t RecordManager::GetInt64Record(Name RecordName, Name key, int64_t defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

std::string RecordManager::GetStringRecord(Name RecordName, Name key,
                                           std::string_view defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

bool RecordManager::GetBoolRecord(Name RecordName, Name key, bool defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

float RecordManager::GetFloatRecord(Name RecordName, Name key, float defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

Vec2 RecordManager::GetVector2Record(Name RecordName, Name key, Vec2 defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

Vec3 RecordManager::GetVector3Record(Name RecordName, Name key, Vec3 defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

Color RecordManager::GetColorRecord(Name RecordName, Name key, Color defaultValue) {
  return GetData(RecordName).GetRecord(key, defaultValue);
}

// Each call writes the whole group to disk; put several inside one OneWrite to write the file
// once.
void RecordManager::SaveRecord(Name RecordName, Name key, SingleField value) {
  RecordTable& table = GetData(RecordName);
  table.SetRecord(key, std::move(value));
  SaveData(RecordName, table);
}

// The reference lasts only as long as the cache entry, so do not keep it across CleanCache.
RecordTable& RecordManager::GetData(Name RecordName) {
  auto found = s_RecordCache.find(RecordName);
  if (found == s_RecordCache.end()) {
    found = s_RecordCache.emplace(RecordName, ReadGroup(FileOf(RecordName))).first;
  }
  return found->second;
}

void RecordManager::SaveData(Name RecordName, const RecordTable& data) {
  // SaveRecord and the end of a hold pass the cached table itself, so this must stand assignment
  // to itself. It comes before the write, so the cache has the new values even when the write
  // fails.
  GetData(RecordName) = data;
  if (s_holds > 0) {
    // Only the name is noted; the values wait in the cache, and further saves of the group add
    // nothing.
    s_heldGroups.emplace(RecordName);
    return;
  }
  const std::string path = FileOf(RecordName);
  try {
    // The file may have gone since it was marked, for example through CleanAllRecord, and then
    // there is nothing to set aside.
    if (damaged_files.contains(path) && Files::Exists(path)) {
      Log::Warning("The damaged record file is kept as {}", Files::SetAside(path));
    }
    // Reached only once the file has been set aside. If that throws, the mark stays and the file
    // is not replaced.
    damaged_files.erase(path);
    Files::Replace(path, RecordTable::Serialize(data));
    unsaved_groups.erase(std::string(RecordName));
  } catch (const std::exception& error) {
    // The caller is not told of the failure. The group stays cached, and its next save tries again
    // with the whole table.
    unsaved_groups.emplace(RecordName);
    Log::Error("File Create Fail! \n{}", error.what());
  }
}

RecordManager::OneWrite::~OneWrite() {
  // Holds may nest: when the count falls from 2 to 1 nothing is written, and the last one to end
  // writes for all.
  if (--s_holds > 0) return;
  // The count is no longer above zero, so SaveData now writes instead of noting the group again.
  // Taking the set out first leaves it empty for the next hold.
  for (const std::string& group : std::exchange(s_heldGroups, {})) SaveData(group, GetData(group));
}

// The group's file stays, holding an empty table, and inside a hold this write waits like others.
void RecordManager::CleanRecord(Name recordName) { SaveData(recordName, {}); }

void RecordManager::CleanAllRecord() {
  FileTool::DeleteDirectory(PathTool::GetAbsolutePath(ResLoadLocation::Persistent, kFolder));
  // Must come before CleanCache, which would otherwise keep the groups whose last write failed,
  // and their values would outlive the deletion.
  unsaved_groups.clear();
  CleanCache();
}

// Also run by the memory watch through FreeHeapMemory, so it can happen in any frame. A dropped
// group is read from its file on next use, which would bring back old values for a group whose
// write failed.
void RecordManager::CleanCache() {
  // What a hold has yet to write stays too.
  std::erase_if(s_RecordCache, [](const auto& group) {
    return !unsaved_groups.contains(group.first) && !s_heldGroups.contains(group.first);
  });
}

}  // namespace fp
