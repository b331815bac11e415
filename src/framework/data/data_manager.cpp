/*
 * Loads tables and configurations on first request, parses them and keeps them by name. Each load
 * also hands the memory watch a function that empties both caches, after which the next request
 * reads the resource again.
 */
#include "framework/data/data_manager.h"

#include <stdexcept>

#include "framework/core/memory_manager.h"
#include "framework/core/resource_manager.h"

namespace fp {
namespace {

// Both caches are emptied together, by the memory watch's heap clean-up.
void OfferCachesToTheWatch() {
  MemoryManager::s_cleanTableCaches = [] {
    DataManager::CleanCache();
    ConfigManager::CleanCache();
  };
}

}  // namespace

// The function-level try turns every standard exception into a runtime_error that names the table.
// ConfigManager lets parse errors through as they are.
std::shared_ptr<DataTable> DataManager::GetData(const std::string& DataName) try {
  if (!s_dataCache.contains(DataName)) {
    const std::string text = ResourceManager::ReadTextFile(DataName);
    // An empty resource counts as missing.
    if (text.empty()) throw std::runtime_error("Dont Find ->" + DataName + "<-");
    const auto table = DataTable::Analysis(text);
    // Callers share this one table, so a change made through it is seen by all who hold it.
    table->m_tableName = DataName;
    s_dataCache[DataName] = table;
    OfferCachesToTheWatch();
  }
  return s_dataCache[DataName];
} catch (const std::exception& error) {
  throw std::runtime_error("GetData Exception ->" + DataName + "<- : " + error.what());
}

std::shared_ptr<const RecordTable> ConfigManager::GetData(const std::string& ConfigName) {
  if (!s_configCache.contains(ConfigName)) {
    const std::string text = ResourceManager::ReadTextFile(ConfigName);
    if (text.empty()) throw std::runtime_error("ConfigManager GetData not find " + ConfigName);
    s_configCache[ConfigName] = std::make_shared<RecordTable>(RecordTable::Analysis(text));
    OfferCachesToTheWatch();
  }
  return s_configCache[ConfigName];
}

}  // namespace fp
