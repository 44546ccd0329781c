/*
 * Pins down when components receive their callbacks as objects are created, switched on and off,
 * destroyed, cloned and searched for. Recorder components append "name.Callback" entries to a log
 * shared by the test, and comparing the whole log checks order and absence together. Frames are
 * stepped by hand, and the log is often cleared after the setup so that just the step under test
 * remains. The world has to exist before objects are created, since creation takes no world
 * argument.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "support/Recorder.h"

namespace petri {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

TEST(LifecycleTest, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstStep) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>(&log, "a");
    // Step callbacks are logged only when this is set; tests that leave it off see just the
    // lifecycle entries.
    r.recordSteps = true;
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    log.clear();
    world.Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(log, (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& go = GameObject::Create("a");
    // Switched off before the component is added, because adding one to an active object wakes it
    // at once.
    go.SetActive(false);
    go.AddComponent<Recorder>(&log, "a");
    EXPECT_TRUE(log.empty());
    world.Frame(1.0 / 60);
    EXPECT_TRUE(log.empty());
    go.SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    // Off and on again before any frame has run Start: Awake must not repeat, and Start must still
    // come exactly once.
    go.SetActive(false);
    go.SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}));
}

TEST(LifecycleTest, ParentDeactivationReachesActiveChildrenOnly) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    auto& sleeping = GameObject::Create("s", &parent.transform());
    parent.AddComponent<Recorder>(&log, "p");
    child.AddComponent<Recorder>(&log, "c");
    // Its own flag goes off before it gets a recorder, so "s" never wakes and must stay out of
    // both logs below.
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>(&log, "s");
    log.clear();

    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"p.OnDisable", "c.OnDisable"}));
    // The child's own flag is untouched while its effective state is off. That difference lets
    // reactivating the parent bring back "c" but not "s".
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    log.clear();
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"p.OnEnable", "c.OnEnable"}));
}

TEST(LifecycleTest, DisabledComponentSkipsStepsAndResumesWithoutASecondStart) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& r = GameObject::Create("a").AddComponent<Recorder>(&log, "a");
    // Gets Start out of the way, so that a wrongly repeated one would show up in the last log.
    world.Frame(0.02);
    r.SetEnabled(false);
    r.recordSteps = true;
    log.clear();
    world.Frame(0.02);
    EXPECT_TRUE(log.empty());
    r.SetEnabled(true);
    world.Frame(0.02);
    EXPECT_EQ(log, (Log{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefReadsNullAfter) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool sawAlive = false;
        void Update() override {
            if (!victim) return;
            Destroy(*victim);
            // Read right after Destroy: the child still being attached shows that the call has
            // only scheduled the removal.
            sawAlive = victim->transform().ChildCount() == 1;
            // The raw pointer dangles once the frame ends, so it is dropped here.
            victim = nullptr;
        }
    };
    auto& victim = GameObject::Create("v");
    auto& child = GameObject::Create("vc", &victim.transform());
    child.AddComponent<Recorder>(&log, "vc");
    Ref<GameObject> victimRef(victim);
    Ref<Recorder> childRef(child.GetComponent<Recorder>());
    auto& killer = GameObject::Create("k").AddComponent<Killer>();
    // Runs with no victim set, so the child's Start is over before the log is cleared.
    world.Frame(1.0 / 60);
    killer.victim = &victim;
    log.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(killer.sawAlive);
    // The plain references to the victim and its child are dangling by now; from here on only the
    // Refs may be asked.
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    // Destroying the parent takes the child's component along, and it is disabled before it is
    // destroyed.
    EXPECT_EQ(log, (Log{"vc.OnDisable", "vc.OnDestroy"}));
}

TEST(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>(&log, "a");
    Ref<Recorder> ref(r);
    world.Frame(1.0 / 60);
    Destroy(r);  // outside a frame: at once
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "a.OnDestroy");
}

TEST(LifecycleTest, AComponentDestroyingItselfInAwakeBetweenFramesIsGoneSafely) {
    World world;
    struct SelfRemover : Component {
        // Runs from inside AddComponent, and outside a frame, where destruction is immediate. The
        // component is therefore gone before OnEnable would be due, and the reference AddComponent
        // returns is left unused below.
        void Awake() override { Destroy(*this); }
        void OnEnable() override { ADD_FAILURE() << "a destroyed component was enabled"; }
    };
    auto& go = GameObject::Create("a");
    go.AddComponent<SelfRemover>();
    EXPECT_EQ(go.GetComponent<SelfRemover>(), nullptr);
    world.Frame(0.02);
}

TEST(LifecycleTest, InstantiateCopiesTheTreeAndWakesItWhole) {
    World world;
    struct Pointer : Component {
        Ref<Transform> target;
        bool targetExistedOnAwake = false;
        void Awake() override { targetExistedOnAwake = static_cast<bool>(target); }
        // Without the remap the copy's target would still be the original's child rather than the
        // copied one.
        void OnCloned(const CloneMap& map) override { map.Remap(target); }
    };
    auto& original = GameObject::Create("root");
    auto& child = GameObject::Create("barrel", &original.transform());
    child.transform().SetLocalPosition({0, 1, 2});
    auto& pointer = original.AddComponent<Pointer>();
    pointer.target = &child.transform();
    // The copy takes over the inactive state, which holds back its Awake until SetActive below. By
    // then the whole tree is copied and the target is remapped.
    original.SetActive(false);

    auto& copy = world.Instantiate(original);
    EXPECT_FALSE(copy.ActiveSelf());
    copy.SetActive(true);
    auto* copiedPointer = copy.GetComponent<Pointer>();
    ASSERT_NE(copiedPointer, nullptr);
    ASSERT_EQ(copy.transform().ChildCount(), 1u);
    // Both checks matter: the target is the copy's own child, and it is not the original's.
    EXPECT_EQ(copiedPointer->target.Get(), copy.transform().GetChild(0));
    EXPECT_NE(copiedPointer->target.Get(), &child.transform());
    EXPECT_TRUE(copiedPointer->targetExistedOnAwake);
    EXPECT_EQ(copy.transform().GetChild(0)->LocalPosition(), Vec3(0, 1, 2));
    EXPECT_EQ(copy.transform().Find("barrel"), copy.transform().GetChild(0));
}

TEST(LifecycleTest, FindObjectOfTypeSeesInactiveObjectsOnlyWhenAsked) {
    Log log;  // outlives the world, whose teardown still logs
    World world;
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>(&log, "a");
    go.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

TEST(LifecycleTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    World world;
    auto& parent = GameObject::Create("p");
    parent.transform().SetPosition({10, 0, 0});
    // A turn of 90 degrees about y carries local +z to world +x and local -x to world +z.
    parent.transform().SetRotation(Quat::Euler(0, 90, 0));
    auto& a = GameObject::Create("a");
    a.transform().SetPosition({10, 0, 1});
    a.transform().SetParent(&parent.transform(), true);
    EXPECT_NEAR(Vec3::Distance(a.transform().Position(), {10, 0, 1}), 0, 1e-4);
    // The world offset from the parent is (0, 0, 1), which in the parent's turned frame is (-1, 0,
    // 0).
    EXPECT_NEAR(Vec3::Distance(a.transform().LocalPosition(), {-1, 0, 0}), 0, 1e-4);

    auto& b = GameObject::Create("b");
    b.transform().SetPosition({0, 0, 1});
    b.transform().SetParent(&parent.transform(), false);
    // Here the local (0, 0, 1) is kept, so the parent's turn makes it (1, 0, 0) and its position
    // adds 10.
    EXPECT_NEAR(Vec3::Distance(b.transform().Position(), {11, 0, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace petri
