#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vec3.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactMessenger.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/World.h"

namespace petri {

class BulletWorld;
class Collider;
class ColliderBody;
class ContactTracker;
class PhysicsQueries;

// The world's collision service: the enabled colliders in a Bullet collision world, contact events
// after every fixed step, and queries. No dynamics are simulated; objects move by their transforms.
//
// After each fixed step every collider's pose and size are read from its transform (scale applied)
// and the contacts of the step are delivered to ContactListener components. Queries see the poses of
// the last step, plus colliders enabled since then at their current pose; SyncTransforms brings
// every collider up to date at once.
//
// A collider disabled, or whose object is deactivated, ends its contacts at the next step: each of
// its pairs gets its Exit there, told to the sides still active. A destroyed collider ends them
// silently, leaving no collider to name. One that leaves and comes back before the step gets an
// Exit and a fresh Enter.
class Physics : public WorldService {
public:
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The current world's service.
    static Physics& Current();

    // An unlimited cast is cut to this length, far beyond any arena.
    static constexpr float kUnlimitedCastDistance = 1e4f;

    // The nearest hit along the ray; a ray starting inside a collider does not hit that collider.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider met by a capsule (point1 and point2 are the centres of its caps) swept along
    // direction, nearest first; the ones it overlaps at the start come at distance 0.
    static std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                  float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static void SyncTransforms();

    // What the last fixed step did, for the benchmarks.
    struct StepCounts {
        int pairs = 0;       // overlapping pairs the broadphase holds
        int manifolds = 0;   // pairs that reached the narrowphase
        int calls = 0;       // listener calls made
    };
    const StepCounts& LastStep() const { return _lastStep; }

    // A listener's hearing changed (see ContactListener::Hearing). Pairs it starts to hear while
    // already touching go on with a Stay, as if they had been heard all along.
    static void HearingChanged(GameObject& object);
    // With false, every allowed pair is computed and told to every listener, heard or not.
    static void SkipUnheardContacts(bool skip);
    // Each listener call of the contacts, just before it is made.
    Event<const ContactMessenger::Delivered&> delivered;

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The pair stays ignored while either collider is disabled, until one of them is destroyed.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    // The name of a layer, empty for unnamed or invalid ones.
    static std::string_view LayerToName(int layer);
    // The layer of a name, or -1.
    static int NameToLayer(std::string_view name);

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    void Step();
    void SyncAll();
    // After a filter change the broadphase cannot see, so that it looks for every pair again.
    void RefreshAll();
    void Sync(ColliderBody& body);
    // Takes the pairs a body touched at the last step that it now hears as touching since then.
    void SeedTouching(ColliderBody& body);
    PhysicsQueries Queries(int layerMask, QueryTriggerInteraction triggers);

    World& _world;
    ContactFilter _filter;
    std::unique_ptr<BulletWorld> _bullet;
    std::unique_ptr<ContactTracker> _contacts;
    std::vector<std::unique_ptr<ColliderBody>> _bodies;
    std::vector<ColliderBody*> _fresh;  // registered since the last sync
    std::vector<ColliderBody*> _stale;  // out of date at the sync under way, kept for its capacity
    std::uint32_t _lastSerial = 0;
    std::uint32_t _lastSteppedSerial = 0;  // bodies up to it took part in the last step
    StepCounts _lastStep;
};

}  // namespace petri
