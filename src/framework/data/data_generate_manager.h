// A cache of objects that are each built from one record of a general table. The table of the class
// `ItemGenerate` is the resource "Item".
#pragma once

#include <stdexcept>

#include "framework/core/global_event.h"
#include "framework/core/memory_manager.h"
#include "framework/core/strings.h"
#include "framework/core/type_name.h"
#include "framework/data/data_manager.h"

namespace fp {

// The base that DataGenerateManager demands of its objects. LoadData is called once, straight
// after construction and before the object is cached.
class DataGenerateBase {
 public:
  virtual ~DataGenerateBase() = default;
  virtual void LoadData(const std::string& /*key*/) {}
};

template <std::derived_from<DataGenerateBase> T>
class DataGenerateManager {
 public:
  using Objects = std::map<std::string, std::shared_ptr<T>>;

  static std::shared_ptr<T> GetData(const std::string& key) {
    if (key.empty()) {
      throw std::invalid_argument("DataGenerateManager<" + TypeName(typeid(T)) +
                                  "> GetData key is Null !");
    }
    ListenForCleanUp();
    if (!s_dict.contains(key)) {
      const auto object = std::make_shared<T>();
      // Cached only after loading, so a LoadData that throws leaves no half-filled object. It must
      // not ask for its own key, which is not in the cache yet.
      object->LoadData(key);
      s_dict[key] = object;
    }
    return s_dict[key];
  }

  static void PreLoad() {
    ListenForCleanUp();
    // Holding the table keeps its ids alive even if the table cache is emptied during the loop.
    const auto table = GetDataTable();
    for (const std::string& id : table->TableIDs) GetData(id);
  }

  // Built afresh.
  static Objects GetAllData() {
    // Without this, PreLoad would keep the objects already cached.
    CleanCache();
    PreLoad();
    return s_dict;
  }

  static std::shared_ptr<DataTable> GetDataTable() {
    // Drops every "Generate" in the name, not just one at the end.
    return DataManager::GetData(ReplaceAll(TypeName(typeid(T)), "Generate", ""));
  }

  // The unused parameter lets this serve as an event listener.
  static void CleanCache(const Arguments& /*objs*/ = {}) { s_dict.clear(); }

 private:
  static void ListenForCleanUp() {
    // The flag exists per T, so each cache registers once.
    if (!std::exchange(s_isInit, true))
      GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory, &CleanCache);
  }

  static inline Objects s_dict;
  static inline bool s_isInit = false;
};

}  // namespace fp
