/*
 * Checks searches for components by type, and the lists that drive the update phases. The table
 * cases build a small world, then compare the engine's answers both with expected names and with a
 * plain dynamic_cast over every component. Further tests search in the middle of a frame, or add
 * components while going through an answer. The last one logs callbacks to show which components
 * each phase calls, and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using Names = std::vector<std::string>;

class Part : public Component {
public:
    // The name identifies a component in the expected lists, where pointers would be unreadable.
    explicit Part(std::string name) { SetName(std::move(name)); }
};
class Base : public Part {
public:
    using Part::Part;
};
class Derived : public Base {
public:
    using Base::Base;
};
class Other : public Part {
public:
    using Part::Part;
};
// Not a component: reached by a cross cast.
class Marker {
public:
    // A virtual member makes the class polymorphic, so a dynamic_cast can also start from it.
    virtual ~Marker() = default;
};
// The one type here that a search for Marker can find; just the "AddedAfterAMissIsFound" case uses
// it, and elsewhere that search must come back empty.
class MarkedBase : public Base, public Marker {
public:
    using Base::Base;
};

template <class T>
Names NamesOf(const std::vector<T*>& found) {
    Names names;
    // The cast lets this accept a T that isn't itself a Component and has no Name.
    for (T* c : found) names.push_back(dynamic_cast<Component*>(c)->Name());
    return names;
}

// What a search by type is: a cast over every component of the live scenes, in scene order.
template <class T>
std::vector<T*> CastOverEverything(World& world, bool includeInactive) {
    std::vector<T*> found;
    // The order is part of the result: active scene first, then the persistent one. Templates
    // aren't visited.
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (const auto& object : scene->Objects())
            if (includeInactive || object->ActiveInHierarchy())
                for (const auto& c : object->Components())
                    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

// Returns the object it was given, so that a call such as SetActive can be chained on after the
// components are added.
GameObject& With(GameObject& object, std::function<void(GameObject&)> add) {
    add(object);
    return object;
}

struct LookupCase {
    const char* name;
    std::function<void(World&)> build;
    Names active;    // FindObjectsOfType<Base>()
    Names anywhere;  // FindObjectsOfType<Base>(true)
    std::string firstOnA;  // GetComponent<Base>() of the object named "a"
};

class TypedLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TypedLookupTest, SearchesMatchACastOverEveryComponent) {
    const LookupCase& c = GetParam();
    World world;
    c.build(world);

    // The names pin the expected order by hand, while the pointer comparisons below check identity
    // against the cast. Together they also catch a mistake that both searches would share.
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Base>()), c.active);
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Base>(true)), c.anywhere);
    EXPECT_EQ(world.FindObjectsOfType<Base>(), CastOverEverything<Base>(world, false));
    EXPECT_EQ(world.FindObjectsOfType<Base>(true), CastOverEverything<Base>(world, true));
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true), CastOverEverything<Marker>(world, true));
    Base* first = world.FindObjectOfType<Base>();
    // The search for a single object must agree with the head of the full list.
    EXPECT_EQ(first ? first->Name() : "", c.active.empty() ? "" : c.active.front());
    Base* firstAnywhere = world.FindObjectOfType<Base>(true);
    EXPECT_EQ(firstAnywhere ? firstAnywhere->Name() : "", c.anywhere.empty() ? "" : c.anywhere.front());

    GameObject* a = nullptr;
    for (const auto& object : world.ActiveScene().Objects())
        if (object->Name() == "a") a = object.get();
    // Each case has to create an object named "a"; stopping here avoids using a null pointer
    // below.
    ASSERT_NE(a, nullptr);
    Base* onA = a->GetComponent<Base>();
    EXPECT_EQ(onA ? onA->Name() : "", c.firstOnA);
    EXPECT_EQ(a->GetComponent<Base>(), onA);  // the kept answer
}

const LookupCase kLookupCases[] = {
    {"DerivedIsFoundAsBaseInComponentOrder",
     [](World&) {
         // "o" comes first but isn't a Base, so the search has to pass over it and still keep "d"
         // ahead of "b".
         With(GameObject::Create("a"), [](GameObject& o) {
             o.AddComponent<Other>("o");
             o.AddComponent<Derived>("d");
             o.AddComponent<Base>("b");
         });
     },
     {"d", "b"}, {"d", "b"}, "d"},
    {"InactiveObjectOnlyWhenAsked",
     [](World&) {
         GameObject::Create("a").AddComponent<Base>("x");
         With(GameObject::Create("b"), [](GameObject& o) { o.AddComponent<Base>("y"); }).SetActive(false);
     },
     {"x"}, {"x", "y"}, "x"},
    {"UnderAnInactiveParent",
     [](World&) {
         auto& parent = GameObject::Create("a");
         // The child's own flag stays on; its parent alone hides it. Nor does GetComponent on "a"
         // look into children, so it finds nothing there.
         GameObject::Create("child", &parent.transform()).AddComponent<Derived>("c");
         parent.SetActive(false);
     },
     {}, {"c"}, ""},
    {"DisabledComponentIsStillFound",
     [](World&) { GameObject::Create("a").AddComponent<Base>("off").SetEnabled(false); },
     {"off"}, {"off"}, "off"},
    {"RemovedComponentLeavesTheNextOne",
     [](World&) {
         auto& a = GameObject::Create("a");
         auto& gone = a.AddComponent<Derived>("gone");
         a.AddComponent<Base>("kept");
         (void)a.GetComponent<Base>();  // an answer to forget
         Destroy(gone);
     },
     {"kept"}, {"kept"}, "kept"},
    {"AddedAfterAMissIsFound",
     [](World&) {
         auto& a = GameObject::Create("a");
         (void)a.GetComponent<Base>();
         a.AddComponent<MarkedBase>("late");
     },
     {"late"}, {"late"}, "late"},
    {"DestroyedObjectIsGoneAndTheLastTakesItsPlace",
     [](World&) {
         GameObject::Create("first").AddComponent<Base>("1");
         auto& doomed = GameObject::Create("doomed");
         doomed.AddComponent<Base>("gone");
         GameObject::Create("a").AddComponent<Base>("2");
         GameObject::Create("last").AddComponent<Base>("3");
         // Removal fills the gap with the last object: first, doomed, a, last becomes first, last,
         // a, which reads 1, 3, 2.
         Destroy(doomed);
     },
     {"1", "3", "2"}, {"1", "3", "2"}, "2"},
    {"SurvivorsComeAfterTheLoadedSceneAndTemplatesNever",
     [](World& world) {
         auto& kept = GameObject::Create("kept");
         kept.AddComponent<Base>("survivor");
         // Created first but listed last, because it moves to the persistent scene, which is
         // searched after the active one.
         world.DontDestroyOnLoad(kept);
         GameObject::Create("a").AddComponent<Derived>("loaded");
         // Placed in the template scene, so it must stay out even when inactive objects are asked
         // for.
         GameObject::CreateIn("template", nullptr, std::make_unique<Transform>(), &world.Templates())
             .AddComponent<Base>("template");
     },
     {"loaded", "survivor"}, {"loaded", "survivor"}, "loaded"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypedLookupTest, ::testing::ValuesIn(kLookupCases), test::CaseName());

// Runs a given call from its Update.
class Driver : public Component {
public:
    // Lets a test run its own code inside a frame, where Destroy waits for the frame's end.
    explicit Driver(std::function<void()> call) : _call(std::move(call)) {}
    void Update() override { _call(); }

private:
    std::function<void()> _call;
};

TEST(TypedLookupInFrameTest, DestroyedInAFrameIsFoundUntilTheFrameEnds) {
    World world;
    auto& a = GameObject::Create("a");
    auto& derived = a.AddComponent<Derived>("d");
    a.AddComponent<Base>("b");
    auto& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Base>("x");
    Names during;
    std::string onADuring;
    GameObject::Create("driver").AddComponent<Driver>([&] {
        // Both ways of destroying are covered: a single component of a living object, and a whole
        // object.
        Destroy(derived);
        Destroy(doomed);
        during = NamesOf(world.FindObjectsOfType<Base>());
        onADuring = a.GetComponent<Base>()->Name();
    });
    world.Frame(1.0 / 60);

    // Everything is still found right after the calls; the next search, made after the frame,
    // finds "b" alone.
    EXPECT_EQ(during, (Names{"d", "b", "x"}));
    EXPECT_EQ(onADuring, "d");
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Base>()), (Names{"b"}));
    EXPECT_EQ(world.FindObjectsOfType<Base>(), CastOverEverything<Base>(world, false));
    EXPECT_EQ(a.GetComponent<Base>()->Name(), "b");
}

TEST(TypedLookupInFrameTest, AddedWhileGoingThroughAnAnswerJoinsTheNextOne) {
    World world;
    GameObject::Create("a").AddComponent<Base>("1");
    GameObject::Create("b").AddComponent<Base>("2");
    Names seen;
    // Each pass adds two more matches. The answer being walked must neither grow nor be
    // invalidated by them, or the loop would go wrong or never end.
    for (Base* base : world.FindObjectsOfType<Base>()) {
        seen.push_back(base->Name());
        base->gameObject().AddComponent<Derived>(base->Name() + "+");
        GameObject::Create("new").AddComponent<Base>(base->Name() + "new");
    }

    EXPECT_EQ(seen, (Names{"1", "2"}));
    // The order is by object, then by component: "1+" joins its own object ahead of "2", and the
    // new objects follow at the end.
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Base>()), (Names{"1", "1+", "2", "2+", "1new", "2new"}));
    EXPECT_EQ(world.FindObjectsOfType<Base>(), CastOverEverything<Base>(world, false));
}

// Each writes the phases it overrides.
class StepLogger : public Component {
public:
    // Overrides no phase itself, so the instance labelled "none" must leave no entry.
    StepLogger(Names* log, std::string label) : log(log), label(std::move(label)) {}
    void Write(const char* what) { log->push_back(label + "." + what); }
    Names* log;
    std::string label;
};
class FixedOnly : public StepLogger {
public:
    using StepLogger::StepLogger;
    void FixedUpdate() override { Write("FixedUpdate"); }
};
class UpdateOnly : public StepLogger {
public:
    using StepLogger::StepLogger;
    void Update() override { Write("Update"); }
};
// Has Update through its base and LateUpdate of its own, so it belongs in the lists of both
// phases.
class InheritsUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
    void LateUpdate() override { Write("LateUpdate"); }
};

TEST(PhaseListTest, EachPhaseCallsTheClassesThatHaveItInTheOrderTheyStarted) {
    Names log;
    World world;
    auto& go = GameObject::Create("a");
    go.AddComponent<InheritsUpdate>(&log, "i");
    go.AddComponent<StepLogger>(&log, "none");
    go.AddComponent<FixedOnly>(&log, "f");
    auto& u = go.AddComponent<UpdateOnly>(&log, "u");
    world.Frame(0.02);  // exactly one fixed step
    // The phase outranks the order of adding: "f" was added third yet writes first. Within Update,
    // "i" started before "u".
    EXPECT_EQ(log, (Names{"f.FixedUpdate", "i.Update", "u.Update", "i.LateUpdate"}));

    // Re-enabled, a component goes after the others; disabled, it is skipped.
    log.clear();
    // "u" is switched back on before "i", which reverses their order in Update; "f" stays off and
    // falls silent.
    u.SetEnabled(false);
    u.SetEnabled(true);
    go.GetComponent<InheritsUpdate>()->SetEnabled(false);
    go.GetComponent<InheritsUpdate>()->SetEnabled(true);
    go.GetComponent<FixedOnly>()->SetEnabled(false);
    world.Frame(0.02);
    EXPECT_EQ(log, (Names{"u.Update", "i.Update", "i.LateUpdate"}));
}

}  // namespace
}  // namespace petri
