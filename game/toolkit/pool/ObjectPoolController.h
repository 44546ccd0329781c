#pragma once
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/inject/DiContainer.h"
#include "engine/scene/Ref.h"
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

// Hands out objects copied from templates and takes them back for reuse, one first-in-first-out
// queue of idle objects per descriptor. Idle objects are inactive and have no parent; objects handed
// out belong to whoever took them until they are returned.
class ObjectPoolController : public FieldComponent<ObjectPoolController> {
public:
    ObjectPoolController() = default;
    // A copy starts with empty queues: idle objects belong to one pool.
    ObjectPoolController(const ObjectPoolController& other)
        : FieldComponent(other), _initOnAwake(other._initOnAwake), _dataList(other._dataList), _container(other._container) {}

    template <class V>
    void Fields(V& v) {
        v("initOnAwake", _initOnAwake);
        v("dataList", _dataList);
        v.Inject(_container);
    }

    void Awake() override;

    // Prepares InitCount idle objects for each descriptor of the list, in order.
    void Init();

    // Objects are parented and placed before they are activated, so OnEnable sees the final place.
    GameObject& GetObject(const PoolableObjectData& data, bool active, Transform* parent = nullptr);
    GameObject& GetObject(const PoolableObjectData& data, Vec3 position, bool isGlobal, bool active,
                          Transform* parent = nullptr);
    GameObject& GetObject(const PoolableObjectData& data, Vec3 position, bool isGlobalPosition, Vec3 eulerAngles,
                          bool isGlobalRotation, bool active, Transform* parent = nullptr);

    // Deactivates and detaches the object; queues it when it came from a pool.
    void ReturnObject(GameObject& go);

    // Idle objects waiting in the descriptor's queue.
    std::size_t IdleCount(const PoolableObjectData& data) const;

private:
    // An idle object of the descriptor's queue, or a new one: inactive either way, with no parent.
    GameObject& CreateObject(const PoolableObjectData& data);
    // A new copy of the descriptor's template, inactive, with no parent.
    GameObject& MakeObject(const PoolableObjectData& data);
    void AddInfoComponent(const PoolableObjectData& data, GameObject& go);

    bool _initOnAwake = false;
    std::vector<const PoolableObjectData*> _dataList;
    DiContainer* _container = nullptr;
    std::unordered_map<const PoolableObjectData*, std::deque<Ref<GameObject>>> _queue;
};

}  // namespace petri
