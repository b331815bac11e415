// The base of plain objects that exist once: `class UserData : public Singleton<UserData>`.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/type_name.h"

namespace fp {

class SingletonException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  // Made on first use and kept until the process ends. When Init() throws, nothing is kept and the
  // next use tries again.
  static T& Instance() {
    if (!_Instance) {
      auto made = std::make_unique<T>();
      static_cast<Singleton&>(*made).Init();
      _Instance = made.release();
    }
    return *_Instance;
  }

 protected:
  Singleton() {
    if (_Instance) {
      throw SingletonException("This " + FullTypeName(typeid(T)) +
                               " Singleton Instance is not null !!!");
    }
  }

  // Must not use Instance() of its own class.
  virtual void Init() {}

 private:
  static inline T* _Instance = nullptr;
};

}  // namespace fp
