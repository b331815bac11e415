// Safe references to scene objects and components, and the lives that delayed work is tied to.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fp {

// A slot in the table of living objects, and which of the slot's tenants is meant.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 is nobody's

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Handle&) const = default;

  static inline std::vector<uint32_t>& generations = *new std::vector<uint32_t>;
};

// The base of GameObject and Component.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle GetHandle() const { return handle_; }
  // Destroy was called on it or on an ancestor: it does no more work and is gone after this frame.
  bool IsDoomed() const { return doomed_; }

 private:
  friend class Life;
  friend class GameObject;
  friend class World;

  Handle handle_;
  uint32_t life_ = 0;
  bool doomed_ = false;
};

[[noreturn]] void ThrowDeadReference();

// Tests false when empty and once its object is destroyed; using it then throws. It converts from
// and to a plain reference, which must not be kept beyond the call that obtained it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object, Handle handle) : object_(object), handle_(handle) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object, object.GetHandle()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) {
    if (object) *this = *object;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : Ref(other.Get(), other.GetHandle()) {}

  explicit operator bool() const { return handle_.IsAlive(); }
  T* Get() const { return handle_.IsAlive() ? object_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.IsAlive()) ThrowDeadReference();
    return *object_;
  }
  operator T&() const { return **this; }

  // Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    U* other = dynamic_cast<U*>(Get());
    return other ? Ref<U>(other, handle_) : Ref<U>();
  }

  Handle GetHandle() const { return handle_; }
  // Identity, which outlasts the object; use the bool test to ask whether it is still there.
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }

 private:
  T* object_ = nullptr;
  Handle handle_;
};

// One life of an object. It ends when the object is destroyed or goes back to a pool.
class Life {
 public:
  Life() = default;
  explicit Life(const Object& object) : object_(object), life_(object.life_) {}

  bool Lasts() const {
    const Object* object = object_.Get();
    return object && object->life_ == life_ && !object->doomed_;
  }
  bool IsOf(const Object& object) const { return object_.GetHandle() == object.GetHandle(); }

 private:
  Ref<const Object> object_;
  uint32_t life_ = 0;
};

// `callback`, made to do nothing once the present life of `owner` is over. That makes it safe for
// the callback to capture the owner's `this`.
template <class Callback>
auto Owned(const Object& owner, Callback callback) {
  return [ life = Life(owner), callback = std::move(callback) ]<class... Args>
  requires std::invocable<const Callback&, Args...>(Args && ... args) {
    if (life.Lasts()) callback(std::forward<Args>(args)...);
  };
}

}  // namespace fp

template <class T>
struct std::hash<fp::Ref<T>> {
  size_t operator()(const fp::Ref<T>& ref) const { return ref.GetHandle().slot; }
};
