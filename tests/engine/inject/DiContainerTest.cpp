/*
 * Exercises a container that hands out existing objects by type: what a binding makes resolvable,
 * and how scene objects get their dependencies. The tests bind a TestCounter and look at TestProbe
 * components, which record the counter they were given and whether it was there when they woke.
 * Objects reach injection by two paths: Instantiate, which copies and injects in one call, and
 * QueueForInject, which waits for InjectQueued. Each test declares its World before the container,
 * so the container is destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/assets/TestKinds.h"
#include "engine/core/Log.h"
#include "engine/inject/DiContainer.h"

namespace petri {
namespace {

using namespace test;

struct TestShop {
    virtual ~TestShop() = default;
    virtual int Price() const = 0;
};
struct Ledger {
    virtual ~Ledger() = default;
    int entries = 0;
};
// TestShop is the second base, so binding it must use the adjusted address.
struct Store : Ledger, TestShop {
    int Price() const override { return 7; }
};

TEST(DiContainerTest, BindsByTheGivenTypeOnly) {
    World world;
    DiContainer container;
    Store store;
    container.Bind<TestShop>(store);
    ASSERT_NE(container.Resolve<TestShop>(), nullptr);
    // The cast moves the pointer past the Ledger base. A container that kept the plain Store
    // address would fail here.
    EXPECT_EQ(container.Resolve<TestShop>(), static_cast<TestShop*>(&store));
    EXPECT_EQ(container.Resolve<TestShop>()->Price(), 7);
    // The type argument of Bind is the key, so the object's real class stays unbound.
    EXPECT_EQ(container.Resolve<Store>(), nullptr);
    // The container resolves itself without having been bound.
    EXPECT_EQ(container.Resolve<DiContainer>(), &container);
}

TEST(DiContainerTest, BindConcreteUsesTheComponentsOwnClass) {
    RegisterTestKinds();
    World world;
    DiContainer container;
    // Held as a plain Component, so BindConcrete can learn TestCounter only from the object at run
    // time.
    Component& counter = GameObject::Create("c").AddComponent<TestCounter>();
    container.BindConcrete(counter);
    EXPECT_EQ(container.Resolve<TestCounter>(), &counter);
    EXPECT_EQ(container.Resolve<Component>(), nullptr);
}

TEST(DiContainerTest, DestroyedInstanceResolvesToNothing) {
    World world;
    DiContainer container;
    auto& object = GameObject::Create("c");
    container.Bind<TestCounter>(object.AddComponent<TestCounter>());
    // No frame runs before the lookup, so a destroyed instance has to be noticed at once.
    world.Destroy(object);
    EXPECT_EQ(container.Resolve<TestCounter>(), nullptr);
}

TEST(DiContainerTest, SecondBindingOfATypeIsReportedAndTheFirstStays) {
    RegisterTestKinds();
    World world;
    LogCapture capture;
    DiContainer container;
    auto& first = GameObject::Create("a").AddComponent<TestCounter>();
    auto& second = GameObject::Create("b").AddComponent<TestCounter>();
    container.Bind<TestCounter>(first);
    container.Bind<TestCounter>(second);
    EXPECT_EQ(container.Resolve<TestCounter>(), &first);
    EXPECT_TRUE(capture.Contains("TestCounter is bound twice in one container; the first binding stays."));
}

TEST(DiContainerTest, InstantiateInjectsTheWholeTreeBeforeItWakes) {
    RegisterTestKinds();
    World world;
    DiContainer container;
    auto& counter = GameObject::Create("counter").AddComponent<TestCounter>();
    container.Bind<TestCounter>(counter);
    GameObject& original = GameObject::CreateIn("original", nullptr, std::make_unique<Transform>(), &world.Templates());
    original.AddComponent<TestProbe>();
    GameObject& hidden = GameObject::Create("hidden", &original.transform());
    hidden.SetActive(false);
    hidden.AddComponent<TestProbe>();

    GameObject& copy = container.Instantiate(original);

    TestProbe& probe = *copy.GetComponent<TestProbe>();
    EXPECT_EQ(probe.counter, &counter);
    // The counter must already be set when Awake runs; injecting after the copy woke would fail
    // here.
    EXPECT_TRUE(probe.counterAtAwake);
    TestProbe& hiddenProbe = *copy.transform().GetChild(0)->gameObject().GetComponent<TestProbe>();
    EXPECT_EQ(hiddenProbe.counter, &counter);
    // The inactive child is injected although it has not woken, so it is ready whenever it is
    // activated.
    EXPECT_EQ(hiddenProbe.awakes, 0);

    // Given a component, Instantiate returns the matching component of a new copy.
    TestProbe& single = container.Instantiate(*original.GetComponent<TestProbe>());
    EXPECT_NE(&single, original.GetComponent<TestProbe>());
    EXPECT_TRUE(single.counterAtAwake);
}

TEST(DiContainerTest, QueuedComponentsAreInjectedOnceAskedAndDestroyedOnesSkipped) {
    RegisterTestKinds();
    World world;
    DiContainer container;
    auto& counter = GameObject::Create("counter").AddComponent<TestCounter>();
    auto& kept = GameObject::Create("kept").AddComponent<TestProbe>();
    auto& gone = GameObject::Create("gone");
    container.QueueForInject(kept);
    container.QueueForInject(gone.AddComponent<TestProbe>());
    world.Destroy(gone);
    // Bound after the probes were queued: dependencies are looked up in InjectQueued, not when
    // queueing.
    container.Bind<TestCounter>(counter);
    EXPECT_EQ(kept.counter, nullptr);
    container.InjectQueued();
    EXPECT_EQ(kept.counter, &counter);
}

}  // namespace
}  // namespace petri
