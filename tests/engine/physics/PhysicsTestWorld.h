/*
 * Gives physics tests builders that make one object with one collider, a call that advances the
 * world, and a component that turns contact callbacks into lines of text. The log belongs to the
 * test, so several recorders can share it and the order of callbacks across objects can be
 * compared.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace petri::test {

// Writes "<object>.<callback>:<other object>" for each contact it hears; optional reactions run after.
class ContactRecorder : public Component, public ContactListener {
public:
    // Only the pointer is kept, so the vector must outlive the recorder.
    explicit ContactRecorder(std::vector<std::string>* log) : _log(log) {}

    void OnTriggerEnter(Collider& other) override {
        Write("TriggerEnter", other);
        // Calling an empty std::function throws, so the reaction runs only when one has been set.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Hear("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Hear("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Hear("CollisionExit", c); }

    std::function<void(Collider&)> onTriggerEnter;
    // Holds a copy of each collision in the order heard, with enter, stay and exit mixed; trigger
    // callbacks add nothing here.
    std::vector<Collision> collisions;

private:
    void Write(const char* what, const Collider& other) {
        // A ball entering a zone gives "ball.TriggerEnter:zone".
        _log->push_back(gameObject().Name() + "." + what + ":" + other.gameObject().Name());
    }
    void Hear(const char* what, const Collision& c) {
        Write(what, *c.collider);
        collisions.push_back(c);
    }
    std::vector<std::string>* _log;
};

// Small builders for the shapes the game uses.
inline SphereCollider& MakeSphere(const char* name, Vec3 at, float radius = 0.5f, bool trigger = false, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    // Layer and position are set before the collider is added, so it starts out in its place.
    // Radius and trigger flag are fields of the collider and can only follow.
    go.transform().SetPosition(at);
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
}

inline BoxCollider& MakeBox(const char* name, Vec3 at, Vec3 size, bool trigger = false, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

// Each frame advances the world by 0.02 seconds, so 50 steps cover one second.
inline void Step(World& world, int steps = 1) { world.RunFrames(steps, 0.02); }

}  // namespace petri::test
