// The stored preferences of the newcomer withdraw activity: their keys, and access by type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/math/saturate.h"

namespace fp {

struct TAMBRELPLAYERPRFEFTYPE {
  static constexpr char FIRSTLOGINTIME[] = "TAMBRELFIRSTLOGINTIME";            // Unix seconds
  static constexpr char TOTALPASSLEVELCOUNT[] = "TAMBRELTOTALPASSLEVELCOUNT";  // every win counts
  static constexpr char TOTALATACTHLEVELCOUNT[] = "TAMBRELATACTHLEVELCOUNT";   // highest passed
  static constexpr char TOTALSHOOTBUBBLECOUNT[] = "TAMBRELTOTALSHOOTBUBBLECOUNT";
  static constexpr char TOTALOPENBOXCOUNT[] = "TAMBRELTOTALOPENBOXCOUNT";
  static constexpr char WITHDRAWPROGRESS[] = "TAMBRELWITHDRAWPROGRESS";      // a float, 0 to 100
  static constexpr char ISBOOLWITHDRAWCASH[] = "TAMBRELISBOOLWITHDRAWCASH";  // presence counts
  static constexpr char ISRECEIVED[] = "TAMBRELISRECEIVED";  // part of each task's claim key
  static constexpr char SELECTDAYINDEX[] = "TAMBRELSELECTDAYINDEX";
  static constexpr char LASTONCLICKDAYELEMNTINDEX[] = "TAMBRELLASTONCLICKDAYELEMNTINDEX";
  static constexpr char TASKSTATUS[] = "TAMBRELTASKSTATUS";
  static constexpr char PASSLEVELCOUNT[] = "TAMBRELPASSLEVELCOUNT";
  static constexpr char SHOOTBUBBLECOUNT[] = "TAMBRELSHOOTBUBBLECOUNT";
  static constexpr char OPENBOXCOUNT[] = "TAMBRELOPENBOXCOUNT";
};

class PlayerPrefsManager {
 public:
  // Without a value it only marks the key as present.
  static void SetData(const std::string& key, int value = 0);
  static void SetData(const std::string& key, int64_t value);
  static void SetData(const std::string& key, float value);
  static void SetData(const std::string& key, const std::string& value);

  // `value` is the default.
  static int GetData(const std::string& key, int value = 0);
  static int64_t GetData(const std::string& key, int64_t value);
  static float GetData(const std::string& key, float value);
  static std::string GetData(const std::string& key, const std::string& value);

  // A count at the largest int stays there; one below zero is damage, and counts on from none.
  static void AddOne(const std::string& key) {
    SetData(key, Saturate(std::max<int64_t>(GetData(key), 0) + 1));
  }

  static bool ISHaveKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Every stored preference, not only the activity's.
  static void ClearData();
};

}  // namespace fp
