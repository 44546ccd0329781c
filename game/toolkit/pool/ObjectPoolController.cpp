/*
 * Keeps idle objects in one queue per descriptor and reuses the oldest before building another.
 * The GetObject overloads build on each other: the longer ones ask a shorter one for an inactive
 * object, place it, and set its active state last. MakeObject tags each new object with its
 * descriptor, and ReturnObject reads that tag to find the queue.
 */
#include "game/toolkit/pool/ObjectPoolController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/toolkit/pool/PoolableObjectInfo.h"

namespace petri {

void ObjectPoolController::Awake() {
    if (_initOnAwake) Init();
}

// Each call adds InitCount copies per descriptor on top of what is already queued: with a count of
// 10 and nothing taken, a second call leaves 20.
void ObjectPoolController::Init() {
    for (const PoolableObjectData* data : _dataList) {
        if (!data) {
            Log::Error("The pool \"{}\" has an empty descriptor; preparing stops there.", gameObject().Name());
            return;
        }
        // Always new copies: taking from the queue here would hand the same object back each time.
        auto& idle = _queue[data];
        for (int i = 0; i < data->InitCount(); ++i) idle.emplace_back(&MakeObject(*data));
    }
}

GameObject& ObjectPoolController::CreateObject(const PoolableObjectData& data) {
    auto& idle = _queue[&data];
    while (!idle.empty()) {
        // Moved out before the pop, because pop_front destroys the element that front refers to.
        Ref<GameObject> oldest = std::move(idle.front());
        idle.pop_front();
        if (oldest) return *oldest;  // the scene may have destroyed an idle object
    }
    return MakeObject(data);
}

GameObject& ObjectPoolController::MakeObject(const PoolableObjectData& data) {
    World& world = World::Instance();
    // Inactive before the batch ends, so a new object wakes only once it is placed and activated.
    World::BuildBatch batch(world);
    GameObject& go = _container ? _container->Instantiate(data.Prefab()) : data.Prefab().Instantiate();
    AddInfoComponent(data, go);
    go.SetActive(false);
    return go;
}

void ObjectPoolController::AddInfoComponent(const PoolableObjectData& data, GameObject& go) {
    go.AddComponent<PoolableObjectInfo>().Data = &data;
}

GameObject& ObjectPoolController::GetObject(const PoolableObjectData& data, bool active, Transform* parent) {
    GameObject& go = CreateObject(data);
    go.transform().SetParent(parent, true);
    go.SetActive(active);
    return go;
}

GameObject& ObjectPoolController::GetObject(const PoolableObjectData& data, Vec3 position, bool isGlobal, bool active,
                                            Transform* parent) {
    GameObject& go = GetObject(data, false, parent);
    // The parent is set by now, so a local position is measured from it.
    if (isGlobal) go.transform().SetPosition(position);
    else go.transform().SetLocalPosition(position);
    go.SetActive(active);
    return go;
}

GameObject& ObjectPoolController::GetObject(const PoolableObjectData& data, Vec3 position, bool isGlobalPosition,
                                            Vec3 eulerAngles, bool isGlobalRotation, bool active, Transform* parent) {
    GameObject& go = GetObject(data, position, isGlobalPosition, false, parent);
    if (isGlobalRotation) go.transform().SetEulerAngles(eulerAngles);
    else go.transform().SetLocalEulerAngles(eulerAngles);
    go.SetActive(active);
    return go;
}

void ObjectPoolController::ReturnObject(GameObject& go) {
    go.SetActive(false);
    go.transform().SetParent(nullptr, true);
    const auto* info = go.GetComponent<PoolableObjectInfo>();
    // Without the tag there is no descriptor, and so no queue to put the object in.
    if (!info) return;
    _queue[info->Data].emplace_back(&go);
}

// Uses find because operator[] would insert an empty queue, which a const method cannot do. The
// count includes entries whose object the scene has destroyed, until CreateObject reaches and
// drops them.
std::size_t ObjectPoolController::IdleCount(const PoolableObjectData& data) const {
    const auto found = _queue.find(&data);
    return found == _queue.end() ? 0 : found->second.size();
}

}  // namespace petri
