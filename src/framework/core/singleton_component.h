// Bases for components that exist once, and the marker for objects that outlive their scene.
#pragma once

#include "engine/scene/component.h"
#include "engine/system/log.h"
#include "framework/core/type_name.h"

namespace fp {

// For a component that a scene places. A later duplicate removes itself.
template <class T>
class SingletonComponent : public Component {
 public:
  // Logs an error and is empty when the scene has none.
  static Ref<T> Instance() {
    if (!instance) instance = GameObject::FindComponent<T>();
    if (!instance) Log::Error("{}is nothing", TypeName(typeid(T)));
    return instance;
  }

  bool isDontDestroy = false;

 protected:
  void Awake() override {
    if (CheckInstance() && isDontDestroy) gameObject().KeepAcrossScenes();
  }

  bool CheckInstance() {
    if (Instance().GetHandle() == GetHandle()) return true;
    Destroy(*this);
    return false;
  }

 private:
  static inline Ref<T> instance;
};

// A new top-level object that scene loads leave alone.
inline GameObject& CreateKeptObject(std::string name) {
  GameObject& object = GameObject::Create(std::move(name));
  object.KeepAcrossScenes();
  return object;
}

// For a component that is made on first use, on an object that all such components share.
template <class T>
class DDOLSingleton : public Component {
 public:
  static T& Instance() {
    if (!_Instance) {
      constexpr char kSharedObject[] = "[Singletons]";
      const Ref<GameObject> found = GameObject::Find(kSharedObject);
      _Instance = (found ? *found : CreateKeptObject(kSharedObject)).template Add<T>();
    }
    return *_Instance;
  }

 protected:
  void OnApplicationQuit() override { _Instance = nullptr; }

 private:
  static inline Ref<T> _Instance;
};

class KeepOnLoadScr : public Component {
  void Awake() override { gameObject().KeepAcrossScenes(); }
};

}  // namespace fp
