/*
 * Finds the pairs of proxies whose boxes overlap, using one dynamic tree for each combination of
 * filter group and mask. createProxy puts a leaf into its tree, setAabb moves it, and
 * calculateOverlappingPairs searches the trees against one another, then drops the pairs that
 * parted. A proxy keeps its exact box while its leaf may hold a larger one, and pairs are added
 * and dropped by the leaf. Ray and box queries visit all trees, whatever their group.
 */
#include "engine/physics/LayeredBroadphase.h"

namespace petri {

namespace {

// A leaf's box is grown by this much, so a body that moves a little stays inside it and its tree is
// left alone; Bullet's own tree broadphase grows its boxes as much.
constexpr btScalar kLeafMargin = 0.05f;

// A match in one direction is enough: group 1 with mask 0 against group 2 with mask 1 gives 1 & 1,
// so the trees are searched although the other test gives 0.
bool MayPair(int groupA, int maskA, int groupB, int maskB) { return (groupA & maskB) || (groupB & maskA); }

btBroadphaseProxy* ProxyOf(const btDbvtNode* leaf) { return static_cast<btBroadphaseProxy*>(leaf->data); }

struct PairFinder : btDbvt::ICollide {
    explicit PairFinder(btOverlappingPairCache& pairs) : pairs(pairs) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        // A tree is also searched against itself, where a leaf must not pair with itself. The
        // cache returns a pair it already holds, so finding it again each step adds no duplicate.
        if (a != b) pairs.addOverlappingPair(ProxyOf(a), ProxyOf(b));
    }
    btOverlappingPairCache& pairs;
};

// Hands each leaf a query reaches to its ray or box callback.
template <class Callback>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Callback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(ProxyOf(leaf)); }
    Callback& callback;
};

}  // namespace

struct LayeredBroadphase::Proxy : btBroadphaseProxy {
    Proxy(const btVector3& aabbMin, const btVector3& aabbMax, void* userPtr, int group, int mask)
        : btBroadphaseProxy(aabbMin, aabbMax, userPtr, group, mask) {}
    // Stays valid while _trees grows, because the list holds its trees by unique_ptr.
    Tree* tree = nullptr;
    btDbvtNode* leaf = nullptr;
};

LayeredBroadphase::LayeredBroadphase() = default;

LayeredBroadphase::~LayeredBroadphase() = default;

LayeredBroadphase::Tree& LayeredBroadphase::TreeFor(int group, int mask) {
    for (const auto& tree : _trees)
        if (tree->group == group && tree->mask == mask) return *tree;
    // Emptied trees are not taken out, so a group and mask that come back find theirs again.
    auto& tree = _trees.emplace_back(std::make_unique<Tree>());
    tree->group = group;
    tree->mask = mask;
    return *tree;
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                                  int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    auto* proxy = new Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++_lastId;
    proxy->tree = &TreeFor(collisionFilterGroup, collisionFilterMask);
    proxy->leaf = proxy->tree->dbvt.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(handle);
    proxy->tree->dbvt.remove(proxy->leaf);
    // Has to come before the delete, since DropPartedPairs reads the leaves of both proxies of the
    // pairs in the cache.
    _pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    delete proxy;
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher*) {
    auto* proxy = static_cast<Proxy*>(handle);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // Does nothing while the leaf contains the box; otherwise the leaf takes the box plus the
    // margin. A leaf of 0 to 1 whose body moves to 0.02 to 1.02 becomes -0.03 to 1.07, and a
    // further move to 0.04 to 1.04 leaves the tree alone.
    proxy->tree->dbvt.update(proxy->leaf, box, kLeafMargin);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    LeafVisitor visitor(rayCallback);
    // Shared by the searches below, so its memory is reused from tree to tree.
    btAlignedObjectArray<const btDbvtNode*> stack;
    for (const auto& tree : _trees)
        tree->dbvt.rayTestInternal(tree->dbvt.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                                   rayCallback.m_lambda_max, aabbMin, aabbMax, stack, visitor);
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    LeafVisitor visitor(callback);
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btAlignedObjectArray<const btDbvtNode*> stack;
    for (const auto& tree : _trees) tree->dbvt.collideTVNoStackAlloc(tree->dbvt.m_root, box, stack, visitor);
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    PairFinder finder(_pairs);
    for (std::size_t i = 0; i < _trees.size(); ++i) {
        Tree& a = *_trees[i];
        // Keeps each tree near its best shape as its bodies move, a little every step.
        a.dbvt.optimizeIncremental(1 + a.dbvt.m_leaves / 100);
        // Stopping at i lets two trees meet once and a tree meet itself: three trees give 0-0,
        // 1-0, 1-1, 2-0, 2-1 and 2-2.
        for (std::size_t j = 0; j <= i; ++j) {
            const Tree& b = *_trees[j];
            if (MayPair(a.group, a.mask, b.group, b.mask)) a.dbvt.collideTTpersistentStack(a.dbvt.m_root, b.dbvt.m_root, finder);
        }
    }
    DropPartedPairs(dispatcher);
}

void LayeredBroadphase::DropPartedPairs(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = _pairs.getOverlappingPairArray();
    for (int i = 0; i < pairs.size();) {
        const btBroadphasePair& pair = pairs[i];
        const auto* a = static_cast<const Proxy*>(pair.m_pProxy0);
        const auto* b = static_cast<const Proxy*>(pair.m_pProxy1);
        // Tests the same grown boxes as the search, so a pair is not added and dropped by turns
        // while a body trembles at the edge.
        if (Intersect(a->leaf->volume, b->leaf->volume)) {
            ++i;
            continue;
        }
        // The last pair takes this one's place, so the same index is looked at again.
        _pairs.removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds = btDbvtVolume::FromMM(btVector3(0, 0, 0), btVector3(0, 0, 0));
    // Until a tree with leaves is found, bounds is a placeholder at the origin that must not be
    // merged in. With no leaves at all, it is the result.
    bool any = false;
    for (const auto& tree : _trees) {
        if (!tree->dbvt.m_root) continue;
        if (any) Merge(bounds, tree->dbvt.m_root->volume, bounds);
        else bounds = tree->dbvt.m_root->volume;
        any = true;
    }
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

}  // namespace petri
