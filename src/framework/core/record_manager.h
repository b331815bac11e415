// The player's saved state: groups of typed values by key, one file a group in the data folder's
// "Record". Reads come from memory; every save rewrites its group's file before it returns.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/record_table.h"

namespace fp {

class RecordManager {
 public:
  using Name = std::string_view;

  static int GetIntRecord(Name RecordName, Name key, int defaultValue);
  // For a number that means something only from `lowest` to `highest`. A stored one outside can
  // only be damage: it is logged once and reads as absent, as `defaultValue`, until it is saved.
  static int GetIntRecord(Name RecordName, Name key, int defaultValue, int lowest, int highest);
  // Whether the key was stored but has been found damaged since, by the load or a read above.
  static bool IsDamaged(Name RecordName, Name key) { return GetData(RecordName).IsDamaged(key); }
  // An int record that may hold a time.
  static int64_t GetInt64Record(Name RecordName, Name key, int64_t defaultValue);
  // The same within a range, as GetIntRecord above.
  static int64_t GetInt64Record(Name RecordName, Name key, int64_t defaultValue, int64_t lowest,
                                int64_t highest);
  static std::string GetStringRecord(Name RecordName, Name key, std::string_view defaultValue);
  static bool GetBoolRecord(Name RecordName, Name key, bool defaultValue);
  static float GetFloatRecord(Name RecordName, Name key, float defaultValue);
  static Vec2 GetVector2Record(Name RecordName, Name key, Vec2 defaultValue);
  static Vec3 GetVector3Record(Name RecordName, Name key, Vec3 defaultValue);
  static Color GetColorRecord(Name RecordName, Name key, Color defaultValue);

  // Takes a text, int, bool, float, vector or colour. A failure to write is logged; the old file
  // stays whole and the new value holds in memory.
  static void SaveRecord(Name RecordName, Name key, SingleField value);

  // For anything that the Serializer can write. Defined in record_objects.h.
  template <class T>
  static T GetObjectRecord(Name RecordName, Name key, T defaultValue);
  template <class T>
  static void SaveObjectRecord(Name RecordName, Name key, const T& value);

  // Valid until the next CleanCache().
  static RecordTable& GetData(Name RecordName);
  static void SaveData(Name RecordName, const RecordTable& data);

  // While one of these lives, saves change memory only; when the last one ends, each group that
  // they changed is written once. A kill then finds all of the changes to a group or none of them.
  class OneWrite {
   public:
    OneWrite() { ++s_holds; }
    ~OneWrite();
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;
  };

  static void CleanRecord(Name recordName);
  static void CleanAllRecord();
  // The next use of a group reads its file again, as after a restart.
  static void CleanCache();

 private:
  static inline std::map<std::string, RecordTable, std::less<>> s_RecordCache;
  static inline int s_holds = 0;
  static inline std::set<std::string, std::less<>> s_heldGroups;
};

}  // namespace fp
