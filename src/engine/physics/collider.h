// Shapes that casts and point tests find, that bodies bounce off and that notice what enters them.
// A collider follows its object and counts only while it is running.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/layer.h"
#include "engine/scene/component.h"

namespace fp {

class Rigidbody;

class Collider : public Component {
 public:
  Layers Layer() const { return layer_; }
  void SetLayer(Layers layer) { Change(layer_, layer); }
  // Nothing bounces off a trigger.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { Change(trigger_, trigger); }
  // Of the shape's centre, in the object's units.
  void SetOffset(Vec2 offset) { Change(offset_, offset); }

  float bounciness = 0;  // the share of its speed that a body keeps; set it before the scene runs

 protected:
  Collider(bool round, Vec2 size, Layers layer) : size_(size), round_(round), layer_(layer) {}

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Rebuild();
  }

  Vec2 size_;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  struct Presence;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void Rebuild();

  bool round_, trigger_ = false;
  Layers layer_;
  Vec2 offset_;
  Presence* presence_ = nullptr;  // owned by the physics world while the collider runs
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius, Layers layer = {})
      : Collider(true, Vec2(2 * radius), layer) {}

  float Radius() const { return size_.x / 2; }
  void SetRadius(float radius) { Change(size_, Vec2(2 * radius)); }
};

// Always upright: on a turned object it is the rectangle around the turned one.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Layers layer = {}) : Collider(false, size, layer) {}
};

// Makes the one collider on or below its object a mover. Only movers set off triggers, and they do
// so along the whole straight way from where they last were. A disabled body counts as none.
class Rigidbody : public Component {
 public:
  enum class Type {
    Kinematic,  // goes where its object is put
    Dynamic,    // falls, bounces and takes its object along, without turning it
  };

  explicit Rigidbody(Type type = Type::Dynamic) : type_(type) {}

  Type GetType() const { return type_; }
  void SetType(Type type);

  Vec2 velocity;
  float gravityScale = 1, mass = 1, drag = 0;

 private:
  void OnEnable() override { RebuildCollider(); }
  void OnDisable() override { RebuildCollider(); }
  void RebuildCollider();

  Type type_;
};

// For a component on a collider's object or above it. Of two colliders that meet, one of them a
// trigger, each hears of the other once, until they have parted.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

// For a component on a collider's object or above it.
class PressListener {
 public:
  virtual void OnPress() = 0;
  // Follows each press, wherever the pointer is by then.
  virtual void OnRelease() = 0;

 protected:
  ~PressListener() = default;
};

}  // namespace fp
