/*
 * Instantiates templates and recycles pooled objects through one map of idle queues, keyed by
 * object name. GetPoolObject takes from the front of a queue or falls back on CreatePoolObject,
 * and DestroyPoolObject appends at the back and parks the object under PoolParent. An object's
 * idle_ flag is set while it waits in a queue, so both sides must change the flag and the queue
 * together. The hooks run in the order OnCreate, then OnFetch and OnRecycle for each use, and
 * OnObjectDestroy when a pool is cleaned.
 */
#include "framework/core/game_object_manager.h"

#include <stdexcept>

#include "engine/render/renderer.h"
#include "framework/core/resource_manager.h"
#include "framework/core/singleton_component.h"
#include "framework/core/strings.h"
#include "framework/core/timer.h"

namespace fp {
namespace {

// Spares every frame a look at thousands of idle objects.
class OutOfSight : public Visual {
  void Adjust(Placement& placement) override { placement.clip = {}; }
};

}  // namespace

GameObject& GameObjectManager::CreateGameObject(std::string_view gameObjectName,
                                                Ref<GameObject> parent) {
  const Template prefab = Template::Load(gameObjectName);
  if (!prefab) {
    throw std::runtime_error(fmt::format("CreateGameObject error dont find :{}", gameObjectName));
  }
  return CreateGameObject(prefab, parent);
}

GameObject& GameObjectManager::CreateGameObject(const Template& prefab, Ref<GameObject> parent) {
  if (!prefab) throw std::runtime_error("CreateGameObject error : l_prefab  is null");
  GameObject& object = prefab.Instantiate();
  if (parent) object.SetParent(parent);
  return object;
}

PoolObject& GameObjectManager::CreatePoolObject(std::string_view gameObjectName,
                                                Ref<GameObject> parent) {
  const Template prefab = Template::Load(gameObjectName);
  if (!prefab) {
    throw std::runtime_error(
        fmt::format("CreatPoolObject error dont find : ->{}<-", gameObjectName));
  }
  GameObject& object = prefab.Instantiate();
  const Ref<PoolObject> pooled = object.Get<PoolObject>();
  if (!pooled) {
    throw std::runtime_error(
        fmt::format("CreatPoolObject error : ->{}<- not is PoolObject !", gameObjectName));
  }
  pooled->OnCreate();
  if (parent) object.SetParent(parent);
  object.SetActive(true);
  return *pooled;
}

PoolObject& GameObjectManager::GetPoolObject(std::string_view _name, Ref<GameObject> parent) {
  // The key is the part after the last slash, "Coin" for "items/Coin", and the whole name if there
  // is none.
  const std::string_view key = _name.substr(_name.rfind('/') + 1);
  Ref<PoolObject> pooled;
  // This check has to come before front(): it also throws out dead objects, so a true result means
  // that the first one can be used.
  if (IsExist_New(key)) {
    auto& idle = s_objectPool_new.find(key)->second;
    pooled = idle.front();
    idle.pop_front();
    pooled->idle_ = false;
    // An object whose SetActive is false was never switched off but moved to s_OutOfRange. This
    // method does not move it back.
    if (pooled->SetActive) pooled->gameObject().SetActive(true);
    // Done for an empty parent too, unlike in CreatePoolObject, because a recycled object still
    // hangs under PoolParent.
    pooled->gameObject().SetParent(parent);
  } else {
    pooled = CreatePoolObject(_name, parent);
  }
  pooled->OnFetch();
  return *pooled;
}

void GameObjectManager::CreatePoolObjectAsync(std::string path, CallBack<PoolObject&> callback,
                                              Ref<GameObject> parent) {
  // The callback can run after this method has returned, so it holds copies of the path, the
  // callback and the parent. Reports before the load is done are ignored.
  ResourceManager::LoadAsync(path, [=](const LoadState& state, const std::any&) {
    if (!state.isDone) return;
    Guarded([&] { callback(CreatePoolObject(path, parent)); }, "CreatePoolObjectAsync Exception: ");
  });
}

void GameObjectManager::PutPoolObject(std::string_view gameObjectName) {
  // The new object passes through OnCreate and OnRecycle, but not through OnFetch.
  DestroyPoolObject(CreatePoolObject(gameObjectName));
}

void GameObjectManager::DestroyPoolObject(PoolObject& obj) {
  GameObject& object = obj.gameObject();
  // A second entry in the queue would hand the same object to two users.
  if (obj.idle_) {
    throw std::logic_error(fmt::format("DestroyPoolObject:-> Repeat Destroy GameObject !{} ({})",
                                       object.name, TypeName(typeid(obj))));
  }
  // Has to give the key that GetPoolObject looks up: "Coin(Clone)" goes back to the pool "Coin".
  // Under another name the object would wait in a pool that nobody asks for.
  const std::string key = ReplaceAll(object.name, "(Clone)", "");
  s_objectPool_new[key].emplace_back(obj);
  // Set before the steps below, so that a hook which recycles the object again meets the exception
  // above.
  obj.idle_ = true;

  object.EndLife();
  if (obj.SetActive) {
    object.SetActive(false);
  } else {
    object.SetPosition({s_OutOfRange.x, s_OutOfRange.y});
  }
  obj.OnRecycle();
  object.name = key;
  object.SetParent(PoolParent());
}

void GameObjectManager::DestroyPoolObject(PoolObject& go, float time) {
  // The object is passed as the timer's owner, so the EndLife of an earlier recycling cancels the
  // call and it cannot hit the object's next use.
  Timer::DelayCallBack(go, time, [&go] { DestroyPoolObject(go); });
}

// More than a query: it drops destroyed and doomed objects from the front of the queue until a
// usable one is there. Those behind a usable one stay until they reach the front.
bool GameObjectManager::IsExist_New(std::string_view objectName) {
  if (objectName.empty()) {
    Log::Error("IsExist_New error : objectName is null!");
    return false;
  }
  const auto pool = s_objectPool_new.find(objectName);
  if (pool == s_objectPool_new.end()) return false;
  // An object can be recycled in the frame in which its owner is destroyed.
  auto& idle = pool->second;
  while (!idle.empty() && (!idle.front() || idle.front()->IsDoomed())) idle.pop_front();
  return !idle.empty();
}

void GameObjectManager::CleanPool_New() {
  while (!s_objectPool_new.empty()) CleanPoolByName_New(s_objectPool_new.begin()->first);
}

void GameObjectManager::CleanPoolByName_New(std::string_view name) {
  const auto found = s_objectPool_new.find(name);
  if (found == s_objectPool_new.end()) return;
  // Takes the pool out of the map before any hook runs, so a hook that recycles an object fills a
  // new queue and leaves this loop undisturbed. The extracted node also keeps the key alive, which
  // `name` refers to when CleanPool_New calls.
  const auto pool = s_objectPool_new.extract(found);
  for (const Ref<PoolObject>& pooled : pool.mapped()) {
    // An idle object may have been destroyed by other means, which leaves an empty reference.
    if (!pooled) continue;
    // An exception from one hook is logged, and this object and the remaining ones are still
    // destroyed.
    try {
      pooled->OnObjectDestroy();
    } catch (const std::exception& error) {
      Log::Info("{}", error.what());
    }
    Destroy(pooled->gameObject());
  }
}

GameObject& GameObjectManager::PoolParent() {
  // Made on first use, and again if the old one has been destroyed.
  if (!s_poolParent) {
    s_poolParent = CreateKeptObject("ObjectPool");
    s_poolParent->Add<OutOfSight>();
  }
  return *s_poolParent;
}

}  // namespace fp
