// A last-in-first-out pool of plain objects, one for each type.
#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fp {

// For pooled objects that want to hear of it.
class IHeapObjectInterface {
 public:
  virtual ~IHeapObjectInterface() = default;

  virtual void OnInit() = 0;  // Once, when the pool makes the object.
  virtual void OnPop() = 0;   // Each time it is handed out.
  virtual void OnPush() = 0;  // Each time it is handed back.
};

template <class T = void>
class HeapObjectPool {
 public:
  static std::shared_ptr<T> GetObject() {
    std::shared_ptr<T> object;
    if (s_pool.empty()) {
      object = std::make_shared<T>();
      if constexpr (kHasHooks) object->OnInit();
    } else {
      object = std::move(s_pool.back());
      s_pool.pop_back();
    }
    if constexpr (kHasHooks) object->OnPop();
    return object;
  }

  static void PutObject(std::shared_ptr<T> obj) {
    if constexpr (kHasHooks) obj->OnPush();
    s_pool.push_back(std::move(obj));
  }

  // The number of idle objects.
  static int GetCount() { return std::ssize(s_pool); }

 private:
  static constexpr bool kHasHooks = std::derived_from<T, IHeapObjectInterface>;
  static inline std::vector<std::shared_ptr<T>> s_pool;
};

// HeapObjectPool<>: pooled dictionaries from text to anything.
template <>
class HeapObjectPool<void> {
 public:
  using SODict = std::map<std::string, std::any>;

  static std::shared_ptr<SODict> GetSODict() { return HeapObjectPool<SODict>::GetObject(); }

  static void PutSODict(std::shared_ptr<SODict> dict) {
    dict->clear();
    HeapObjectPool<SODict>::PutObject(std::move(dict));
  }
};

}  // namespace fp
