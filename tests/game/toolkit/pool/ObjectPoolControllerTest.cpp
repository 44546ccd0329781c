/*
 * The object pool is tested through small scenes and templates written as JSON in this source.
 * SetUp registers the kinds and loads that content, and each test then loads the scene whose way
 * of preparing the pool it needs. Every pooled object carries a PlaceRecorder, which tells how
 * often and where it was enabled, and a PoolableObjectInfo, which tells the descriptor it belongs
 * to. MadeFor uses the latter to list the objects of one pool, in or out of use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/MathAssert.h"
#include "game/level/injection/RegisterInjectionComponents.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectInfo.h"
#include "game/toolkit/pool/RegisterPoolContent.h"
#include "support/CaseName.h"

namespace petri {
namespace {

// Remembers where it was and under whom each time it was enabled, and receives the pool by injection.
class PlaceRecorder : public FieldComponent<PlaceRecorder> {
public:
    template <class V>
    void Fields(V& v) {
        // Declares the pointer as injected, so a test can tell whether a pooled object was given
        // its pool.
        v.Inject(pool);
    }
    void OnEnable() override {
        ++enables;
        // The place is taken at the moment of enabling. An object enabled first and moved
        // afterwards would show its old position here.
        enabledAt = transform().Position();
        enabledUnder = transform().Parent();
    }
    ObjectPoolController* pool = nullptr;
    int enables = 0;
    Vec3 enabledAt;
    Transform* enabledUnder = nullptr;
};

// All three descriptors share one prefab, so only the descriptor can tell their objects apart.
// Sparks gives no count and is not listed by a controller, so it begins with no prepared objects.
const char* kData = R"([
  {"kind": "PoolableObjectData", "name": "Bullets", "fields": {"initCount": 10, "prefab": "Bullet"}},
  {"kind": "PoolableObjectData", "name": "Coins", "fields": {"initCount": 2, "prefab": "Bullet"}},
  {"kind": "PoolableObjectData", "name": "Sparks", "fields": {"prefab": "Bullet"}}
])";
// The prefab has a position of its own, (0, 0, 3), which differs from the places the tests ask
// for. An object that woke before being placed would record it.
const char* kBullet = R"({"name": "Bullet", "position": [0, 0, 3], "components": [{"kind": "PlaceRecorder"}]})";
const char* kController = R"({"name": "PoolController", "components": [
  {"kind": "ObjectPoolController", "fields": {"dataList": ["Bullets", "Coins"]}}]})";
// A copied controller template (scene 1), a controller of the scene (2), one preparing itself (3), a bad list (4).
const char* kScenes[] = {
    R"({"index": 1, "name": "level", "objects": [
      {"name": "Context", "components": [
        {"kind": "SceneContext", "fields": {"installers": ["Context:ObjectPoolInstaller"]}},
        {"kind": "ObjectPoolInstaller", "fields": {"controller": "@PoolController:ObjectPoolController"}}]},
      {"name": "Parent", "position": [10, 0, 0], "rotation": [0, 90, 0]}]})",
    R"({"index": 2, "name": "own", "objects": [
      {"name": "Context", "components": [
        {"kind": "SceneContext", "fields": {"installers": ["Context:ObjectPoolInstaller"]}},
        {"kind": "ObjectPoolInstaller", "fields": {"needInstantiate": false, "controller": "Pool:ObjectPoolController"}}]},
      {"name": "Pool", "components": [{"kind": "ObjectPoolController", "fields": {"dataList": ["Coins"]}}]}]})",
    R"({"index": 3, "name": "awake", "objects": [
      {"name": "Pool", "components": [{"kind": "ObjectPoolController", "fields": {"initOnAwake": true, "dataList": ["Coins"]}}]}]})",
    R"({"index": 4, "name": "gap", "objects": [
      {"name": "Pool", "components": [{"kind": "ObjectPoolController", "fields": {"initOnAwake": true, "dataList": ["Coins", null, "Bullets"]}}]}]})",
};

class ObjectPoolControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kinds are registered before the files are loaded, because the JSON refers to them by
        // name.
        RegisterPoolContent();
        RegisterInjectionComponents();
        ComponentRegistry::Register<PlaceRecorder>("PlaceRecorder");
        std::vector<ContentFile> files{{"data/pools.json", kData}, {"templates/Bullet.json", kBullet},
                                       {"templates/PoolController.json", kController}};
        // The file names count from 0, but LoadScene goes by the index inside the JSON, which
        // counts from 1.
        for (int i = 0; i < 4; ++i) files.push_back({"scenes/" + std::to_string(i) + ".json", kScenes[i]});
        const LoadResult result = content.LoadFiles(files);
        ASSERT_TRUE(result.Ok()) << result.ToString();
        bullets = content.Find<PoolableObjectData>("Bullets");
        coins = content.Find<PoolableObjectData>("Coins");
        sparks = content.Find<PoolableObjectData>("Sparks");
    }
    // Objects of a pool's descriptor in creation order.
    std::vector<GameObject*> MadeFor(const PoolableObjectData* data) const {
        std::vector<GameObject*> made;
        // Looks through the active scene only, so objects made for a scene loaded earlier are not
        // counted.
        for (const auto& object : world.ActiveScene().Objects())
            if (auto* info = object->GetComponent<PoolableObjectInfo>(); info && info->Data == data) made.push_back(object.get());
        return made;
    }
    ObjectPoolController& Pool() const { return *world.FindObjectOfType<ObjectPoolController>(true); }
    // The second root object. This holds for scene 1, which lists Context and then Parent, so only
    // tests that load that scene may call it.
    Transform& Parent() const { return world.ActiveScene().RootObjects().at(1)->transform(); }

    World world;
    Content& content = world.Service<Content>();
    const PoolableObjectData* bullets = nullptr;
    const PoolableObjectData* coins = nullptr;
    const PoolableObjectData* sparks = nullptr;
};

TEST_F(ObjectPoolControllerTest, InstallerCopiesTheControllerAndPreparesIdleInjectedObjects) {
    world.LoadScene(1);
    ObjectPoolController& pool = Pool();
    EXPECT_FALSE(pool.gameObject().IsTemplate());
    const auto made = MadeFor(bullets);
    ASSERT_EQ(made.size(), 10u);
    EXPECT_EQ(MadeFor(coins).size(), 2u);
    for (GameObject* go : made) {
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(go->transform().Parent(), nullptr);
        // Compared with the copied controller in the scene, so a pointer to the template it was
        // copied from would fail.
        EXPECT_EQ(go->GetComponent<PlaceRecorder>()->pool, &pool);
        // Preparing must not wake an object even briefly, or its enable code would run before
        // anyone asked for it.
        EXPECT_EQ(go->GetComponent<PlaceRecorder>()->enables, 0);
    }
}

TEST_F(ObjectPoolControllerTest, PreparedObjectsComeOutInCreationOrderThenNewOnesAreMade) {
    world.LoadScene(1);
    const auto made = MadeFor(bullets);
    // Takes out all ten prepared objects, oldest first, which leaves the queue empty for the
    // eleventh request.
    for (GameObject* expected : made) {
        GameObject& go = Pool().GetObject(*bullets, true);
        EXPECT_EQ(&go, expected);
        EXPECT_TRUE(go.ActiveSelf());
    }
    GameObject& eleventh = Pool().GetObject(*bullets, true);
    EXPECT_EQ(std::find(made.begin(), made.end(), &eleventh), made.end());
    EXPECT_EQ(MadeFor(bullets).size(), 11u);
    EXPECT_EQ(eleventh.GetComponent<PlaceRecorder>()->pool, &Pool());
    EXPECT_EQ(eleventh.GetComponent<PlaceRecorder>()->enables, 1);
}

TEST_F(ObjectPoolControllerTest, ReturnedObjectIsReusedAndPlacedBeforeItIsEnabled) {
    world.LoadScene(1);
    GameObject& first = Pool().GetObject(*bullets, Vec3{1, 2, 3}, true, true);
    Pool().ReturnObject(first);
    EXPECT_FALSE(first.ActiveSelf());
    // The queue is first in, first out. One of ten was taken, so nine are left and the returned
    // one stands behind them. These nine requests use them up, and the next one must give the
    // returned object.
    for (int i = 0; i < 9; ++i) Pool().GetObject(*bullets, true);

    // The two flags after position and rotation choose world or local for each. Both are false
    // here, so both are relative to the parent.
    GameObject& again = Pool().GetObject(*bullets, Vec3{0, 0, 1}, false, Vec3{0, 45, 0}, false, true, &Parent());
    EXPECT_EQ(&again, &first);
    auto& recorder = *again.GetComponent<PlaceRecorder>();
    // Once for each time it was handed out, with no extra enabling while it was moved.
    EXPECT_EQ(recorder.enables, 2);
    EXPECT_EQ(recorder.enabledUnder, &Parent());
    // The parent at (10, 0, 0) is turned 90 degrees, so its forward points along world x and local
    // (0, 0, 1) is world (11, 0, 0).
    EXPECT_TRUE(test::Near(recorder.enabledAt, Parent().TransformPoint({0, 0, 1})));
}

TEST_F(ObjectPoolControllerTest, NewObjectWakesOnlyAtItsFinalPlace) {
    world.LoadScene(1);
    // Sparks has nothing prepared, so this request has to create the object. It must be placed
    // while still inactive, just as a reused one is.
    GameObject& spark = Pool().GetObject(*sparks, Vec3{7, 0, 0}, true, true);
    auto& recorder = *spark.GetComponent<PlaceRecorder>();
    EXPECT_EQ(recorder.enables, 1);
    EXPECT_EQ(recorder.enabledAt, (Vec3{7, 0, 0}));
}

struct Placement {
    const char* name;
    bool isGlobal;
    Vec3 expectedWorld;  // for (1, 0, 0) under the parent at (10, 0, 0) turned 90 degrees
};

class PoolPlacementTest : public ObjectPoolControllerTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PoolPlacementTest, PositionIsWorldOrLocalToTheParent) {
    world.LoadScene(1);
    // The object becomes a child of the parent in both cases. The flag decides only how the
    // position is read.
    GameObject& go = Pool().GetObject(*bullets, Vec3{1, 0, 0}, GetParam().isGlobal, true, &Parent());
    EXPECT_EQ(go.transform().Parent(), &Parent());
    EXPECT_TRUE(test::Near(go.transform().Position(), GetParam().expectedWorld, 1e-4f));
}

// Turned 90 degrees about y, the parent's x axis points along world -z. Local (1, 0, 0) therefore
// ends at (10, 0, 0) + (0, 0, -1) = (10, 0, -1), while the world reading stays (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(Both, PoolPlacementTest,
                         ::testing::Values(Placement{"World", true, {1, 0, 0}}, Placement{"LocalToParent", false, {10, 0, -1}}),
                         test::CaseName());

TEST_F(ObjectPoolControllerTest, RotationIsWorldOrLocalToTheParent) {
    world.LoadScene(1);
    GameObject& local = Pool().GetObject(*bullets, Vec3{}, false, Vec3{0, 45, 0}, false, true, &Parent());
    // The parent's 90 degrees and the local 45 add up to 135. The world reading below stays at 45
    // under the same parent.
    EXPECT_TRUE(test::SameRotation(local.transform().Rotation(), Quat::Euler(0, 135, 0)));
    GameObject& global = Pool().GetObject(*bullets, Vec3{}, false, Vec3{0, 45, 0}, true, true, &Parent());
    EXPECT_TRUE(test::SameRotation(global.transform().Rotation(), Quat::Euler(0, 45, 0)));
}

TEST_F(ObjectPoolControllerTest, InactiveRequestGivesAPlacedInactiveObject) {
    world.LoadScene(1);
    GameObject& go = Pool().GetObject(*bullets, Vec3{4, 0, 0}, true, false);
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_EQ(go.transform().Position(), (Vec3{4, 0, 0}));
    // The caller gets the object placed but never enabled, and can finish setting it up before
    // activating it.
    EXPECT_EQ(go.GetComponent<PlaceRecorder>()->enables, 0);
}

TEST_F(ObjectPoolControllerTest, DescriptorIdentityIsTheKey) {
    world.LoadScene(1);
    GameObject& bullet = Pool().GetObject(*bullets, true);
    // The bullet is now idle and was made from the same prefab as the coins. A pool keyed by
    // prefab could hand it out as a coin.
    Pool().ReturnObject(bullet);
    const auto preparedCoins = MadeFor(coins);
    GameObject& coin = Pool().GetObject(*coins, true);
    EXPECT_EQ(&coin, preparedCoins.front());
    EXPECT_EQ(coin.GetComponent<PoolableObjectInfo>()->Data, coins);
}

TEST_F(ObjectPoolControllerTest, ReturningForAnUnrequestedDescriptorStartsItsQueue) {
    world.LoadScene(1);
    GameObject& stray = GameObject::Create("stray", &Parent());
    // The info alone ties an object to a pool, even one that the pool did not create itself.
    stray.AddComponent<PoolableObjectInfo>().Data = sparks;
    Pool().ReturnObject(stray);
    EXPECT_FALSE(stray.ActiveSelf());
    EXPECT_EQ(stray.transform().Parent(), nullptr);
    // The returned object satisfies the first request for Sparks, so no new one is made and the
    // count stays at one.
    EXPECT_EQ(&Pool().GetObject(*sparks, true), &stray);
    EXPECT_TRUE(MadeFor(sparks).size() == 1u);
}

TEST_F(ObjectPoolControllerTest, ObjectWithoutInfoIsOnlyDeactivatedAndDetached) {
    world.LoadScene(1);
    GameObject& plain = GameObject::Create("plain", &Parent());
    Pool().ReturnObject(plain);
    EXPECT_FALSE(plain.ActiveSelf());
    EXPECT_EQ(plain.transform().Parent(), nullptr);
    // Ten requests empty the prepared queue and the eleventh creates an object, so the plain one
    // would have turned up if it had been queued.
    for (int i = 0; i < 11; ++i) EXPECT_NE(&Pool().GetObject(*bullets, true), &plain);
}

TEST_F(ObjectPoolControllerTest, InstallerUsesAControllerOfTheSceneInjectedBeforeItPrepares) {
    world.LoadScene(2);
    const auto made = MadeFor(coins);
    ASSERT_EQ(made.size(), 2u);
    // Injection has to come before preparing, or the objects made by this controller would not
    // point to it.
    EXPECT_EQ(made[0]->GetComponent<PlaceRecorder>()->pool, &Pool());
    EXPECT_EQ(Pool().gameObject().Name(), "Pool");
}

TEST_F(ObjectPoolControllerTest, InitOnAwakePreparesAndAnEmptyEntryStopsPreparing) {
    world.LoadScene(3);
    EXPECT_EQ(MadeFor(coins).size(), 2u);
    // Capturing starts after scene 3, so the message can only come from loading scene 4.
    LogCapture capture;
    world.LoadScene(4);
    // Scene 4 lists Coins, an empty entry and Bullets. The two coins before the gap are prepared,
    // while the ten bullets after it are not.
    EXPECT_EQ(MadeFor(coins).size(), 2u);
    EXPECT_TRUE(MadeFor(bullets).empty());
    EXPECT_TRUE(capture.Contains("The pool \"Pool\" has an empty descriptor; preparing stops there."));
}

}  // namespace
}  // namespace petri
