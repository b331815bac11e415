/*
 * Mirrors running colliders as Box2D bodies and runs the physics part of a frame. Changes only put
 * a collider on a list; CatchUp later reads its object and moves or rebuilds the body, and every
 * question calls it first. Rigidbodies of the dynamic type are stepped by Box2D and their objects
 * follow. Triggers are found apart from that, by sweeping each mover along its way since the last
 * check.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {
namespace {

using Presence = PhysicsWorld::Presence;

constexpr int kVelocityIterations = 4, kPositionIterations = 2;
// Box2D accepts no shape without an area, such as one on an object of scale 0.
constexpr float kSmallestSize = 0.02f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

Presence& PresenceOf(b2Fixture& fixture) {
  // Build stores this address in the fixture. It stays valid because Remove destroys the body
  // before it frees the presence.
  return *reinterpret_cast<Presence*>(fixture.GetUserData().pointer);
}

bool IsDynamic(const Presence& presence) { return presence.body->GetType() == b2_dynamicBody; }

void Tell(Ref<Collider> collider, Ref<Collider> other) {
  // An earlier listener may have stopped or removed either collider, so both are checked again
  // before each call.
  if (!collider || !other || !collider->IsRunning() || !other->IsRunning()) return;
  if (const auto listener = collider->gameObject().GetInParents<TriggerListener>()) {
    Guarded([&] { listener->OnTriggerEnter(other); });
  }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed, so that colliders may leave it at any time.
  static PhysicsWorld& world = *new PhysicsWorld;
  return world;
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, Physics::kGravity))) {
  world_->SetAllowSleeping(false);
  world_->SetAutoClearForces(false);
  Engine::AddFrameStep(Engine::Phase::Physics, [this] { RunFrame(); });
}

void PhysicsWorld::Add(Collider& collider) {
  // A collider that is disabled and enabled again gets a new, higher serial and so loses its place
  // in the order.
  collider.presence_ = new Presence{.collider = collider, .serial = ++lastSerial_};
  // The body is made only in CatchUp, as a new presence starts out outdated.
  Note(*collider.presence_);
}

void PhysicsWorld::Remove(Collider& collider) {
  const std::unique_ptr<Presence> presence(std::exchange(collider.presence_, nullptr));
  // Both the fixture and movers_ point to the presence, so they must let go before it is freed at
  // the end of this method.
  Unbuild(*presence);
}

void PhysicsWorld::Note(Presence& presence) {
  if (!std::exchange(presence.noted, true)) noted_.push_back(presence.collider);
}

void PhysicsWorld::CatchUp() {
  for (const Ref<Collider>& collider : noted_) {
    if (!collider || !collider->presence_) continue;
    Presence& presence = *collider->presence_;
    // A collider disabled and enabled again since the last call is listed twice. The first entry
    // clears the flag of its new presence, and the second is skipped here.
    if (!std::exchange(presence.noted, false)) continue;

    const Affine& toWorld = collider->gameObject().ToWorld();
    const Vec2 center = toWorld * collider->offset_;
    // A circle scales with the object's x axis only. A box becomes the upright rectangle around
    // the turned one: 2 by 1, turned by 90 degrees, gives 1 by 2.
    const Vec2 size =
        collider->round_
            ? collider->size_ * Length(toWorld.x)
            : Affine{toWorld.x, toWorld.y}.Bounds(Rect::AroundPivot(collider->size_)).Size();
    const bool moved = std::exchange(presence.center, center) != center;
    // The stored size changes only with a rebuild, so small changes add up until they exceed
    // Box2D's tolerance.
    if (presence.outdated || Distance(presence.size, size) > b2_linearSlop) {
      presence.size = size;
      Build(presence);
    } else if (moved) {
      presence.body->SetTransform(ToBox2d(center), 0);
    }
    changed_ = true;
  }
  noted_.clear();
}

void PhysicsWorld::Build(Presence& presence) {
  const Collider& collider = presence.collider;
  Unbuild(presence);
  // A new or changed collider begins its sweep where it stands, so a mover that appears inside a
  // trigger sets it off only after moving. A rebuild for size alone keeps the way covered so far.
  if (std::exchange(presence.outdated, false)) presence.sweptTo = presence.center;
  // Looked up only here, which is why a rigidbody has to rebuild its collider when it starts,
  // stops or changes type.
  presence.rigidbody = collider.gameObject().GetInParents<Rigidbody>();
  const bool moves = presence.rigidbody && presence.rigidbody->IsRunning();
  if (moves) movers_.push_back(&presence);

  b2BodyDef body;
  // All others keep Box2D's default, a static body. That includes kinematic movers, which CatchUp
  // puts in place.
  if (moves && presence.rigidbody->GetType() == Rigidbody::Type::Dynamic) {
    body.type = b2_dynamicBody;
  }
  body.position = ToBox2d(presence.center);
  body.fixedRotation = true;
  presence.body = world_->CreateBody(&body);

  const Vec2 half{std::max(presence.size.x, kSmallestSize) / 2,
                  std::max(presence.size.y, kSmallestSize) / 2};
  b2CircleShape circle;
  circle.m_radius = half.x;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);

  b2FixtureDef fixture;
  // CreateFixture copies the shape, so the two locals need not outlive this call.
  fixture.shape = collider.round_ ? static_cast<b2Shape*>(&circle) : &box;
  fixture.friction = 0;
  fixture.restitution = collider.bounciness;
  fixture.filter.categoryBits = collider.layer_.Bits();
  // Box2D's own sensors miss fast movers, so triggers are kept out of its contacts altogether.
  fixture.filter.maskBits = collider.trigger_ ? 0 : collider.layer_.Met().Bits();
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
  presence.body->CreateFixture(&fixture);
}

void PhysicsWorld::Unbuild(Presence& presence) {
  // There is no body yet if the collider leaves before its first CatchUp.
  if (presence.body) world_->DestroyBody(std::exchange(presence.body, nullptr));
  std::erase(movers_, &presence);
}

void PhysicsWorld::RunFrame() {
  // Comes first, so that whatever a press changes is in the bodies before the step. DetectTriggers
  // catches up once more, because Simulate moves objects.
  DispatchPointer();
  CatchUp();
  Simulate();
  DetectTriggers();
}

void PhysicsWorld::DispatchPointer() {
  const PointerState pointer = Input::Pointer();
  if (pointer.pressed) {
    const Affine screenToWorld = Camera::WorldToScreenOf(Camera::Main()).Inverse();
    pressed_ = Physics::PressListenerAt(screenToWorld * pointer.position);
    if (pressed_) Guarded([&] { pressed_->OnPress(); });
  }
  // pressed_ is emptied before the call, so a press gets no more than one release. If both fall in
  // one frame, the press is still told first.
  if (pointer.released && pressed_) Guarded([&] { std::exchange(pressed_, {})->OnRelease(); });
}

void PhysicsWorld::Simulate() {
  std::vector<Presence*> falling;
  std::ranges::copy_if(movers_, std::back_inserter(falling),
                       [](const Presence* mover) { return IsDynamic(*mover); });
  if (falling.empty()) {
    // A step of no length empties Box2D's list of moved shapes, which would grow for ever.
    if (std::exchange(changed_, false)) world_->Step(0, 0, 0);
    // Drops the time left over, so that the next body to fall does not start with it.
    unsimulated_ = 0;
    return;
  }

  // The rigidbody's fields are the master copy: they are written to the body before the steps, and
  // the velocity is read back after them.
  for (const Presence* presence : falling) {
    const Rigidbody& rigidbody = presence->rigidbody;
    const b2MassData mass{rigidbody.mass, b2Vec2_zero, 0};
    presence->body->SetMassData(&mass);
    presence->body->SetGravityScale(rigidbody.gravityScale);
    presence->body->SetLinearDamping(rigidbody.drag);
    presence->body->SetLinearVelocity(ToBox2d(rigidbody.velocity));
  }
  // With nothing left over, a frame of 0.04 s runs two steps of 1/60 s and keeps about 0.0067 s
  // for the next.
  for (unsimulated_ += Time::Delta(); unsimulated_ >= Physics::kFixedStep;
       unsimulated_ -= Physics::kFixedStep) {
    world_->Step(Physics::kFixedStep, kVelocityIterations, kPositionIterations);
  }
  for (Presence* presence : falling) {
    Rigidbody& rigidbody = presence->rigidbody;
    rigidbody.velocity = FromBox2d(presence->body->GetLinearVelocity());
    // Shown ahead by the time left over, or frames that do not match the steps would stutter.
    const Vec2 shown = FromBox2d(presence->body->GetPosition()) + rigidbody.velocity * unsimulated_;
    GameObject& object = rigidbody.gameObject();
    // Moves by the difference, since the collider may sit on a child or have an offset. With the
    // centre at height 6 and the body shown at 5, the object goes down by 1.
    object.SetPosition(object.Position() + shown - presence->center);
    // This is the value that the next CatchUp will compute, so it sees no move and leaves the body
    // where the simulation put it, not at the place shown ahead.
    presence->center = presence->collider->gameObject().ToWorld() * presence->collider->offset_;
  }
}

void PhysicsWorld::DetectTriggers() {
  CatchUp();
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> meetings;
  // Nothing is left on the noted list here, so the CatchUp inside Sweep cannot change movers_
  // during the loop.
  for (Presence* mover : movers_) {
    // A mover at rest keeps its list of what it touches.
    if (mover->sweptTo == mover->center) continue;
    const Ref<Collider> self = mover->collider;
    // The exchange passes the old place and marks the new one as swept. The round has half the
    // shorter side as its radius: 0.5 for a box of 2 by 1.
    auto covered = Sweep(std::exchange(mover->sweptTo, mover->center), mover->center,
                         std::min(mover->size.x, mover->size.y) / 2, self->layer_.Met());
    std::erase_if(covered, [&](const Ref<Collider>& other) {
      return other == self || !(self->trigger_ || other->trigger_);
    });
    for (const Ref<Collider>& other : covered) {
      // When two movers meet, the first sweep notes the pair, and the second finds it in the
      // other's list.
      const bool known = std::ranges::count(mover->touching, other) ||
                         std::ranges::count(other->presence_->touching, self);
      if (!known) meetings.emplace_back(self, other);
    }
    // Whatever this sweep no longer covered counts as parted and can be met again.
    mover->touching = std::move(covered);
  }
  // Only now, because listeners take colliders out of the world.
  for (const auto& [mover, other] : meetings) {
    Tell(mover, other);
    Tell(other, mover);
  }
}

std::optional<LineHit> PhysicsWorld::Linecast(Vec2 from, Vec2 to, Layers layers) {
  struct Nearest : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
      if (!(fixture->GetFilterData().categoryBits & layers.Bits())) return -1;  // pass over it
      // Fixtures come in no fixed order, but each hit shortens the ray, so a later one is nearer
      // and may replace it.
      hit = {PresenceOf(*fixture).collider, FromBox2d(point)};
      return fraction;  // look no further than this
    }

    Layers layers;
    std::optional<LineHit> hit;
  } nearest;
  nearest.layers = layers;
  CatchUp();
  // Box2D does not accept a ray without length; such a line hits nothing.
  if (Distance(from, to) > b2_epsilon) world_->RayCast(&nearest, ToBox2d(from), ToBox2d(to));
  return nearest.hit;
}

std::vector<Ref<Collider>> PhysicsWorld::Sweep(Vec2 from, Vec2 to, float radius, Layers layers) {
  struct Near : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->GetFilterData().categoryBits & layers.Bits()) fixtures.push_back(fixture);
      return true;
    }

    Layers layers;
    std::vector<b2Fixture*> fixtures;
  } near;
  near.layers = layers;
  CatchUp();
  const Rect area = Rect{from, from}.Union({to, to}).Grown(radius);
  // This compares enlarged bounding boxes, so it yields candidates only. The distance test below
  // decides.
  world_->QueryAABB(&near, {ToBox2d(area.min), ToBox2d(area.max)});
  std::ranges::sort(near.fixtures, {}, [&](b2Fixture* fixture) {
    const Presence& presence = PresenceOf(*fixture);
    // Sorts by how far along the way each centre lies. From (0, 0) to (10, 0), centres at (7, 1)
    // and (2, -3) give 70 and 20, so the second comes first.
    return std::pair(b2Dot(ToBox2d(presence.center - from), ToBox2d(to - from)), presence.serial);
  });

  const b2Vec2 way[] = {ToBox2d(from), ToBox2d(to)};
  b2DistanceInput input;
  // Two points with a radius form a capsule, or a circle if they coincide. The proxy keeps only a
  // pointer, so the array must live as long as the input.
  input.proxyA.Set(way, 2, radius);
  input.transformA.SetIdentity();
  input.useRadii = true;
  std::vector<Ref<Collider>> covered;
  for (b2Fixture* fixture : near.fixtures) {
    input.proxyB.Set(fixture->GetShape(), 0);
    input.transformB = fixture->GetBody()->GetTransform();
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // With the radii counted in, a distance of 0 means that the shapes touch or overlap.
    if (output.distance <= 0) covered.push_back(PresenceOf(*fixture).collider);
  }
  return covered;
}

}  // namespace fp
