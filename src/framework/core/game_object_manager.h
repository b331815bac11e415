// Makes scene objects from templates, and keeps pools of idle ones. A pool's key is the name of its
// objects, which is the last segment of their template's path: whoever renames a pooled object
// gives the name back before recycling it. Objects keep their world position under a new parent.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "framework/core/delegate.h"
#include "framework/core/pool_object.h"

namespace fp {

class GameObjectManager {
 public:
  // These throw when the template is missing or, for a pool, carries no PoolObject.
  static GameObject& CreateGameObject(std::string_view gameObjectName, Ref<GameObject> parent = {});
  static GameObject& CreateGameObject(const Template& prefab, Ref<GameObject> parent = {});
  static PoolObject& CreatePoolObject(std::string_view gameObjectName, Ref<GameObject> parent = {});
  // The longest idle object of the pool, or a new one.
  static PoolObject& GetPoolObject(std::string_view _name, Ref<GameObject> parent = {});
  template <class T>
  static T& GetPoolObject(std::string_view _name, Ref<GameObject> parent = {}) {
    return dynamic_cast<T&>(GetPoolObject(_name, parent));
  }

  // Always a new object. Failures are logged and the callback is not called.
  static void CreatePoolObjectAsync(std::string path, CallBack<PoolObject&> callback,
                                    Ref<GameObject> parent = {});
  // Adds one idle object to a pool ahead of its use.
  static void PutPoolObject(std::string_view gameObjectName);

  // Ends the object's life, and with it its tweens, routines and owned callbacks. Throws when the
  // object is idle already.
  static void DestroyPoolObject(PoolObject& obj);
  // After `time` seconds, unless its present life has ended by then.
  static void DestroyPoolObject(PoolObject& go, float time);

  static bool IsExist_New(std::string_view objectName);
  static void CleanPool_New();
  static void CleanPoolByName_New(std::string_view name);

  static GameObject& PoolParent();

  static constexpr Vec3 s_OutOfRange{9000, 9000, 9000};

 private:
  static inline Ref<GameObject> s_poolParent;
  static inline std::map<std::string, std::deque<Ref<PoolObject>>, std::less<>> s_objectPool_new;
};

}  // namespace fp
