/*
 * Keeps one body per registered collider, brings the bodies up to date, and runs contact detection
 * after each fixed step of the world. Step syncs, lets Bullet detect contacts, has the tracker
 * turn them into events and the messenger tell them. Serials grow with each registration and so
 * show which bodies were present at the last step. Queries sync only the colliders added since the
 * last sync, not those that merely moved; SyncTransforms brings all of them up to date.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ContactMessenger.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"

namespace petri {

namespace {

bool ValidLayers(int layer1, int layer2) {
    if (LayerBit(layer1) && LayerBit(layer2)) return true;
    Log::Error("Physics layers run from 0 to {}; {} and {} do not name a pair.", kLayerCount - 1, layer1, layer2);
    return false;
}

}  // namespace

Physics::Physics()
    : _world(World::Instance()), _bullet(std::make_unique<BulletWorld>(_filter)), _contacts(std::make_unique<ContactTracker>()) {
    _world.afterFixedStep.Add(this, &Physics::Step);
}

Physics::~Physics() {
    _world.afterFixedStep.Remove(this, &Physics::Step);
    for (auto& body : _bodies) {
        _bullet->Remove(*body);
        // The bodies are freed with this object, and a collider that outlives it must not keep
        // pointing at one.
        body->collider()._body = nullptr;
    }
}

Physics& Physics::Current() { return World::Instance().Service<Physics>(); }

// ---- registry ---------------------------------------------------------------------------------

void Physics::Add(Collider& collider) {
    if (collider._body) return;
    // Each registration gets a new serial, so a collider that returns does not carry on its old
    // pairs.
    auto body = std::make_unique<ColliderBody>(collider, ++_lastSerial);
    body->SetSlot(_bodies.size());
    // Ignored pairs are kept in the filter and Remove does not touch them, so the new body of a
    // returning collider must be marked again.
    if (_filter.IgnoresAny(collider)) body->MarkMayIgnore();
    body->Resolve();
    body->Update();
    _bullet->Add(*body);
    collider._body = body.get();
    _fresh.push_back(body.get());
    _bodies.push_back(std::move(body));
}

// The pairs of a collider that leaves end at the next step, which tells their Exit.
void Physics::Remove(Collider& collider) {
    ColliderBody* body = collider._body;
    if (!body) return;
    collider._body = nullptr;
    // Queries goes through _fresh, so a pointer to a freed body must not stay there.
    std::erase(_fresh, body);
    _bullet->Remove(*body);
    const std::size_t slot = body->Slot();
    // The last body fills the gap: taking slot 1 of 4 moves the body at 3 to 1, and its slot is
    // corrected to match. When the body is itself the last, the swap changes nothing and pop_back
    // still frees the right one.
    std::swap(_bodies[slot], _bodies.back());
    _bodies[slot]->SetSlot(slot);
    _bodies.pop_back();
}

void Physics::Forget(Collider& collider) {
    Remove(collider);
    _filter.Forget(collider);
}

// ---- step -------------------------------------------------------------------------------------

void Physics::Step() {
    SyncAll();
    _bullet->DetectContacts();
    // Set before the listeners run, so a collider they add counts as new since this step and is
    // not seeded.
    _lastSteppedSerial = _lastSerial;
    // Must live until the Forget loop is done, because delivery.unheard points into it.
    const std::vector<ContactEvent> events = _contacts->Update(_bullet->Dispatcher(), _filter);
    const ContactMessenger::Delivery delivery = ContactMessenger::Deliver(events, _filter.SkipsUnheard(), delivered);
    for (const ContactEvent* unheard : delivery.unheard) _contacts->Forget(*unheard);
    _lastStep = {_bullet->PairCount(), _bullet->Dispatcher().getNumManifolds(), delivery.calls};
}

void Physics::SyncAll() {
    // Listeners first, while every pose is still the last step's, against which pairs are seeded.
    // Only the bodies found out of date are visited again.
    std::vector<ColliderBody*> gained;
    _stale.clear();
    // Each body is asked for twice as far ahead as what it points to, so its lines have arrived when
    // they are read for the addresses of the others.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        if (i + 2 * kAhead < _bodies.size()) _bodies[i + 2 * kAhead]->PrefetchOwn();
        if (i + kAhead < _bodies.size()) _bodies[i + kAhead]->PrefetchLinked();
        ColliderBody* body = _bodies[i].get();
        if (body->Inspect()) _stale.push_back(body);
        if (body->TakeHearingGained()) gained.push_back(body);
        if (body->TakeFilterChanged()) _bullet->Refresh(*body);
    }
    // While unheard contacts are skipped, a listener may start to hear a contact that was under
    // way but untracked; seeding makes it go on with a Stay instead of an Enter. Bodies added
    // after the last step are left out, since they took no part in it.
    if (_filter.SkipsUnheard())
        for (ColliderBody* body : gained)
            if (body->Serial() <= _lastSteppedSerial) SeedTouching(*body);
    for (ColliderBody* body : _stale) _bullet->Apply(*body, body->Update());
    _fresh.clear();
}

void Physics::Sync(ColliderBody& body) {
    if (body.Inspect()) _bullet->Apply(body, body.Update());
}

void Physics::SeedTouching(ColliderBody& body) {
    struct Touched : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self;
        std::vector<ColliderBody*> others;
        // The proxies' filter fields hold layers and hearing, not Bullet's groups.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet may pass the tested object on either side.
            const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
            ColliderBody* found = ColliderBody::Of(other);
            // This runs for each contact point, so the same body can come up repeatedly. The limit
            // of 0 matches ContactTracker::Update, which also leaves out points that are merely
            // within the margin.
            if (point.getDistance() <= 0 && found && std::find(others.begin(), others.end(), found) == others.end())
                others.push_back(found);
            return 0;
        }
    } touched;
    touched.self = &body.Object();
    _bullet->CollisionWorld().contactTest(&body.Object(), touched);
    for (ColliderBody* other : touched.others) {
        // A body new since the last step touched nothing then.
        if (other->Serial() > _lastSteppedSerial) continue;
        if (other->StructureChanged()) other->Resolve();
        if (_filter.Allows(body, *other))
            _contacts->Seed(body, *other, body.IsTrigger() || other->IsTrigger());
    }
}

// Only marks the transform; the bodies are inspected at the next SyncAll.
void Physics::HearingChanged(GameObject& object) { object.transform().MarkStructureChanged(); }

void Physics::SkipUnheardContacts(bool skip) {
    Current()._filter.SkipUnheard(skip);
    Current().RefreshAll();
}

void Physics::RefreshAll() {
    for (auto& body : _bodies) _bullet->Refresh(*body);
}

void Physics::SyncTransforms() { Current().SyncAll(); }

// ---- queries ----------------------------------------------------------------------------------

PhysicsQueries Physics::Queries(int layerMask, QueryTriggerInteraction triggers) {
    // Colliders enabled since the last step may have been placed after they were enabled.
    for (ColliderBody* body : _fresh) Sync(*body);
    // Further queries before the next step then cost no second sync, but a collider moved after
    // the first query is seen at its old place until the next SyncAll.
    _fresh.clear();
    return PhysicsQueries(_bullet->CollisionWorld(), QueryFilter{layerMask, triggers});
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Current().Queries(layerMask, triggers).Raycast(origin, direction, maxDistance, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return Current().Queries(layerMask, triggers).RaycastAll(origin, direction, maxDistance);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return Current().Queries(layerMask, triggers).OverlapSphere(center, radius);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers) {
    return Current().Queries(layerMask, triggers).CapsuleCastAll(point1, point2, radius, direction, maxDistance);
}

// ---- filters and layers -----------------------------------------------------------------------

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // An invalid pair stops at the first test, so the error is logged once although
    // GetIgnoreLayerCollision checks too. An unchanged setting returns before RefreshAll, which
    // visits all bodies; this matters to LayerCollisionRules, which calls here for each layer of
    // each rule.
    if (!ValidLayers(layer1, layer2) || GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    Current()._filter.IgnoreLayers(layer1, layer2, ignore);
    Current().RefreshAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An invalid pair gives false as well, so false alone does not prove that the layers meet.
    return ValidLayers(layer1, layer2) && !Current()._filter.LayersMeet(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    Current()._filter.IgnorePair(collider1, collider2, ignore);
    // The mark says only that a collider may be in an ignored pair, so it stays when a pair is
    // released. A collider without a body is marked by Add when it registers.
    if (!ignore) return;
    for (const Collider* collider : {&collider1, &collider2})
        if (collider->_body) collider->_body->MarkMayIgnore();
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    return Current()._filter.PairIgnored(collider1, collider2);
}

std::string_view Physics::LayerToName(int layer) {
    // LayerBit is 0 for a number that is not a layer, which keeps the index in range; the result
    // is then an empty view.
    return LayerBit(layer) ? kPhysicsLayerNames[static_cast<std::size_t>(layer)] : std::string_view{};
}

int Physics::NameToLayer(std::string_view name) {
    // Without this, an empty name would match a layer whose own name is empty.
    if (name.empty()) return -1;
    const auto it = std::find(kPhysicsLayerNames.begin(), kPhysicsLayerNames.end(), name);
    return it == kPhysicsLayerNames.end() ? -1 : static_cast<int>(it - kPhysicsLayerNames.begin());
}

}  // namespace petri
