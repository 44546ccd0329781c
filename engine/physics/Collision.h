#pragma once
#include <vector>

#include "engine/physics/ContactPoint.h"

namespace petri {

class Collider;
class GameObject;

// A contact between two solid colliders, as told to one of them.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    std::vector<ContactPoint> contacts;
};

}  // namespace petri
