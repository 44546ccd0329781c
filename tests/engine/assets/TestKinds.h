/*
 * Supplies the sample assets, components and enum that the content tests load, along with their
 * registration and the path to the fixtures. Each type lists its members in a Fields template, and
 * whichever visitor is passed in reads or writes them under the given keys, so one list serves
 * both loading and describing. Registration has to run before content is loaded. In a scene, the
 * installer binds counters in the container, and probes receive one by injection before they wake.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quat.h"
#include "engine/inject/DiContainer.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Ref.h"

namespace petri::test {

// The values have gaps and do not start at 0, so code that confuses an enumerator's value with its
// position in the name table shows up: Bitter is 5 but third.
enum class Flavor { Sweet = 1, Sour = 2, Bitter = 5 };

}  // namespace petri::test

// A specialisation must be declared in an enclosing namespace and before its first use, so the
// test namespace is closed here and reopened below.
template <>
struct petri::EnumTable<petri::test::Flavor> {
    static constexpr std::pair<petri::test::Flavor, std::string_view> entries[] = {
        {petri::test::Flavor::Sweet, "Sweet"}, {petri::test::Flavor::Sour, "Sour"}, {petri::test::Flavor::Bitter, "Bitter"}};
};

namespace petri::test {

// Not an asset or component; having Fields is what lets it be nested as an object within a list.
struct Stat {
    std::string name;
    float value = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

// A data asset with a field of every value type content supports.
class TestRecord : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("ratio", ratio);
        v("precise", precise);
        v("flag", flag);
        v("label", label);
        v("flavor", flavor);
        v("flavors", flavors);
        v("offset", offset);
        v("size", size);
        v("turn", turn);
        v("tint", tint);
        v("stats", stats);
        v("next", next);
        v("prefab", prefab);
        v("flags", flags);
    }

    int count = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string label;
    Flavor flavor = Flavor::Sweet;
    std::vector<Flavor> flavors;
    Vec3 offset;
    Vec2 size;
    Quat turn = Quat::Identity();
    Color tint = Color::White();
    std::vector<Stat> stats;
    // Points to another asset of the same kind without owning it; null when the file names none.
    const TestRecord* next = nullptr;
    Template prefab;
    // Elements of a bool vector are proxies rather than real bool references, so this type needs
    // its own handling in a visitor.
    std::vector<bool> flags;
};

class TestNote : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("text", text);
    }
    std::string text;
};

// What the scene binds and probes inject.
class TestCounter : public FieldComponent<TestCounter> {
public:
    template <class V>
    void Fields(V& v) {
        // The key differs from the member name: files say "start" and it lands in value.
        v("start", value);
    }
    int value = 0;
};

// A component with references of every kind, and an injected field it checks when it wakes.
class TestProbe : public FieldComponent<TestProbe> {
public:
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("flavor", flavor);
        v("target", target);
        v("body", body);
        v("partner", partner);
        v("record", record);
        v("spawn", spawn);
        v("probes", probes);
        v("external", external);
        // Takes no key, because the value comes from the container and not from the file.
        v.Inject(counter);
    }
    void Awake() override {
        ++awakes;
        // Samples the pointer at this moment, so a later injection could not make the flag true.
        counterAtAwake = counter != nullptr;
    }

    float speed = 0;
    Flavor flavor = Flavor::Sweet;
    GameObject* target = nullptr;
    Transform* body = nullptr;
    Ref<TestProbe> partner;
    const TestRecord* record = nullptr;
    Template spawn;
    std::vector<TestProbe*> probes;
    TestProbe* external = nullptr;
    TestCounter* counter = nullptr;
    int awakes = 0;
    bool counterAtAwake = false;
};

// Binds the listed counters; records the order it ran in.
class TestInstaller : public FieldComponent<TestInstaller, Installer> {
public:
    template <class V>
    void Fields(V& v) {
        v("counters", counters);
    }
    void InstallBindings(DiContainer& container) override {
        // Binds the existing component by reference, so the list must hold no null and the
        // counters must stay alive while the container uses them.
        for (TestCounter* counter : counters) container.Bind<TestCounter>(*counter);
    }
    std::vector<TestCounter*> counters;
};

// The strings are the kind names that content files use; renaming one breaks the fixtures.
inline void RegisterTestKinds() {
    AssetRegistry::Register<TestRecord>("TestRecord");
    AssetRegistry::Register<TestNote>("TestNote");
    ComponentRegistry::Register<TestCounter>("TestCounter");
    ComponentRegistry::Register<TestProbe>("TestProbe");
    ComponentRegistry::Register<TestInstaller>("TestInstaller");
}

// Fixture content lives in the source tree, next to the tests.
inline std::string FixturePath(const std::string& relative) {
    const std::string here = __FILE__;
    // Cuts the header's own path at its folder: "x/tests/engine/assets/TestKinds.h" becomes
    // "x/tests", then "/fixtures/content/good" follows. The header must stay in that folder, or
    // the marker is not found and the whole path is kept.
    return here.substr(0, here.rfind("/engine/assets/")) + "/fixtures/content/" + relative;
}

}  // namespace petri::test
