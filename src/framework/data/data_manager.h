// Caches of general tables and of configuration files, by resource name. The memory watch empties
// them; what was handed out stays valid. A load that fails throws and caches nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/record_table.h"
#include "framework/data/data_table.h"

namespace fp {

class DataManager {
 public:
  static std::shared_ptr<DataTable> GetData(const std::string& DataName);
  static void CleanCache() { s_dataCache.clear(); }

 private:
  static inline std::map<std::string, std::shared_ptr<DataTable>> s_dataCache;
};

// A configuration file has the form of a record file.
class ConfigManager {
 public:
  static std::shared_ptr<const RecordTable> GetData(const std::string& ConfigName);
  static void CleanCache() { s_configCache.clear(); }

 private:
  static inline std::map<std::string, std::shared_ptr<const RecordTable>> s_configCache;
};

}  // namespace fp
