/*
 * Tests a Bullet broadphase that keeps proxies in separate trees by their filter fields, so kinds
 * that do not take each other are not searched against each other. Fixture owns the Bullet objects
 * and the proxies; tests add, move or remove unit boxes along x and read the resulting pairs
 * through Pairs(), which runs the search first. OfferCounter sees each pair offered to the cache,
 * which shows how much was searched and not just what was kept. Box and ray queries must still
 * reach all trees.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/BroadphaseRay.h"
#include "engine/physics/LayeredBroadphase.h"

namespace petri {
namespace {

// Counts every pair the broadphase offers the pair cache, and lets them all in.
class OfferCounter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
        ++offers;
        // Letting all pairs in means that the broadphase alone decides which ones exist.
        return true;
    }
    // Mutable because Bullet declares the callback const.
    mutable int offers = 0;
};

// One bit per kind. A proxy's group is its own bit, its mask the bits of the kinds it takes.
constexpr int kGerm = 1 << 0;
constexpr int kCar = 1 << 1;
constexpr int kCoin = 1 << 2;

struct Fixture {
    Fixture() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&counter); }
    ~Fixture() {
        // Runs before the members are destroyed, while the broadphase and the dispatcher it needs
        // still exist.
        for (btBroadphaseProxy* proxy : proxies) broadphase.destroyProxy(proxy, &dispatcher);
    }

    // A unit box at x with the filter fields of a kind.
    btBroadphaseProxy* Add(float x, int group, int mask) {
        const btVector3 at(x, 0, 0);
        return proxies.emplace_back(broadphase.createProxy(at - btVector3(0.5f, 0.5f, 0.5f), at + btVector3(0.5f, 0.5f, 0.5f),
                                                           BOX_SHAPE_PROXYTYPE, nullptr, group, mask, &dispatcher));
    }
    void Remove(btBroadphaseProxy* proxy) {
        // Taken off the list so that the destructor does not destroy the proxy a second time.
        std::erase(proxies, proxy);
        broadphase.destroyProxy(proxy, &dispatcher);
    }
    void Move(btBroadphaseProxy* proxy, float x) {
        const btVector3 at(x, 0, 0);
        broadphase.setAabb(proxy, at - btVector3(0.5f, 0.5f, 0.5f), at + btVector3(0.5f, 0.5f, 0.5f), &dispatcher);
    }
    std::set<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> Pairs() {
        broadphase.calculateOverlappingPairs(&dispatcher);
        std::set<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> pairs;
        btBroadphasePairArray& array = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        // Ordered by address, so a pair compares equal whichever side Bullet put first.
        for (int i = 0; i < array.size(); ++i) pairs.insert(std::minmax(array[i].m_pProxy0, array[i].m_pProxy1));
        return pairs;
    }

    // The order of these members matters: the dispatcher uses the configuration, and the
    // broadphase's cache points to the counter. Members are destroyed in reverse, so the
    // broadphase goes first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    OfferCounter counter;
    LayeredBroadphase broadphase;
    std::vector<btBroadphaseProxy*> proxies;
};

TEST(LayeredBroadphaseTest, OverlappingProxiesPairOnlyWhereOneSideTakesTheOther) {
    Fixture f;
    // A crowd of germs on one spot: they pair with cars, never with each other or with coins.
    std::vector<btBroadphaseProxy*> germs;
    // Centres from 0 to 0.4 with boxes 1 wide, so all five overlap each other, the car and the
    // coin.
    for (int i = 0; i < 5; ++i) germs.push_back(f.Add(0.1f * static_cast<float>(i), kGerm, kCar));
    btBroadphaseProxy* car = f.Add(0.2f, kCar, kGerm | kCoin);
    btBroadphaseProxy* coin = f.Add(0.3f, kCoin, kCar);
    f.Add(10.0f, kCar, kGerm | kCoin);  // far off

    std::set<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> expected;
    for (btBroadphaseProxy* germ : germs) expected.insert(std::minmax(germ, car));
    expected.insert(std::minmax(car, coin));
    EXPECT_EQ(f.Pairs(), expected);
    // Five germs with the car and the car with the coin make 6. A single shared tree would also
    // run into the 10 pairs among the germs and the 5 with the coin.
    EXPECT_EQ(f.counter.offers, 6) << "the germs among themselves and with the coin are never searched";
    // Eight proxies but three combinations of group and mask: the far car shares a tree with the
    // near one.
    EXPECT_EQ(f.broadphase.TreeCount(), 3);
}

TEST(LayeredBroadphaseTest, PairsFollowMovesAndRemovals) {
    Fixture f;
    f.Add(0, kGerm, kCar);
    btBroadphaseProxy* car = f.Add(5, kCar, kGerm);
    EXPECT_TRUE(f.Pairs().empty());

    // The car's box now runs from 0 to 1 and meets the germ's, which ends at 0.5.
    f.Move(car, 0.5f);
    EXPECT_EQ(f.Pairs().size(), 1u) << "found once their boxes meet";
    f.Move(car, 0.6f);
    EXPECT_EQ(f.Pairs().size(), 1u) << "kept, not added twice";
    f.Move(car, 5);
    EXPECT_TRUE(f.Pairs().empty()) << "dropped once their boxes part";

    f.Move(car, 0);
    EXPECT_EQ(f.Pairs().size(), 1u);
    f.Remove(car);
    // Read without a new search: the removal itself has to clear the pairs, or the cache would
    // point to a destroyed proxy.
    EXPECT_EQ(f.broadphase.getOverlappingPairCache()->getNumOverlappingPairs(), 0) << "a removed proxy takes its pairs along";
    EXPECT_TRUE(f.Pairs().empty());
}

// Collects what a box or ray query visits.
struct Visits : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        visited.insert(proxy);
        // True asks for further hits; false would end a ray query early.
        return true;
    }
    std::set<const btBroadphaseProxy*> visited;
};

struct RayVisits : btBroadphaseRayCallback {
    // Bullet's tree walk reads the ray's inverse direction, signs and length from the callback, so
    // it must be aimed with the same end points that rayTest gets.
    RayVisits(const btVector3& from, const btVector3& to) { AimBroadphaseRay(*this, from, to); }
    bool process(const btBroadphaseProxy* proxy) override {
        visited.insert(proxy);
        return true;
    }
    std::set<const btBroadphaseProxy*> visited;
};

TEST(LayeredBroadphaseTest, QueriesSeeEveryKind) {
    Fixture f;
    btBroadphaseProxy* germ = f.Add(0, kGerm, kCar);
    btBroadphaseProxy* car = f.Add(3, kCar, kGerm);
    // With a mask of 0, and no other mask naming it, the coin pairs with nothing. Queries must
    // find it all the same.
    btBroadphaseProxy* coin = f.Add(6, kCoin, 0);

    Visits box;
    f.broadphase.aabbTest(btVector3(-1, -1, -1), btVector3(4, 1, 1), box);
    // The query box ends at x = 4, short of the coin, whose box starts at 5.5.
    EXPECT_EQ(box.visited, (std::set<const btBroadphaseProxy*>{germ, car}));

    RayVisits ray(btVector3(-5, 0, 0), btVector3(20, 0, 0));
    f.broadphase.rayTest(btVector3(-5, 0, 0), btVector3(20, 0, 0), ray, btVector3(0, 0, 0), btVector3(0, 0, 0));
    EXPECT_EQ(ray.visited, (std::set<const btBroadphaseProxy*>{germ, car, coin}));

    btVector3 min, max;
    f.broadphase.getBroadphaseAabb(min, max);
    // The bounds must span all trees: the left end comes from the germ, the right end from the
    // coin. They may be wider than the boxes, hence no exact comparison.
    EXPECT_LE(min.x(), -0.5f);
    EXPECT_GE(max.x(), 6.5f);
}

}  // namespace
}  // namespace petri
