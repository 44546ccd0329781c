#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace petri {

// A broadphase of AABB trees, one for each kind of proxy: proxies with the same filter group and mask
// share a tree, and two trees are searched against each other only when their proxies may pair. A
// swarm of germs that never pair with one another so costs no search among themselves, however
// densely they crowd; the whole-world tree did, and turned those pairs away one by one.
class LayeredBroadphase : public btBroadphaseInterface {
public:
    LayeredBroadphase();
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    // The proxy's filter group and mask choose its tree; they must not change while it lives.
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    // Adds the pairs whose boxes came to overlap and drops those whose boxes parted.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &_pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &_pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    int TreeCount() const { return static_cast<int>(_trees.size()); }

private:
    struct Proxy;
    struct Tree {
        int group = 0;
        int mask = 0;
        btDbvt dbvt;
    };

    Tree& TreeFor(int group, int mask);
    void DropPartedPairs(btDispatcher* dispatcher);

    btHashedOverlappingPairCache _pairs;
    std::vector<std::unique_ptr<Tree>> _trees;
    // Ids order the two proxies of a pair; they count up from 1 as Bullet's own broadphases do.
    int _lastId = 0;
};

}  // namespace petri
