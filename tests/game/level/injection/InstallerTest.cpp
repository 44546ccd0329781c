#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Content.h"
#include "engine/inject/SceneContext.h"
#include "game/level/injection/GameInitializer.h"
#include "game/level/injection/RegisterInjectionComponents.h"

namespace petri {
namespace {

// Is bound by the installers and is also an injection target itself: its container pointer shows
// whether injection reached it, even in a scene where nothing is bound.
class TestWallet : public FieldComponent<TestWallet> {
public:
    template <class V>
    void Fields(V& v) {
        v.Inject(container);
    }
    DiContainer* container = nullptr;
};

class TestBank : public FieldComponent<TestBank> {
public:
    template <class V>
    void Fields(V&) {}
};

// Never listed in the batch scene's installer, so a filled wallet there shows that injection also
// reaches components that are not bound themselves.
class TestShop : public FieldComponent<TestShop> {
public:
    template <class V>
    void Fields(V& v) {
        v.Inject(wallet);
    }
    TestWallet* wallet = nullptr;
};

// Stands in for the main menu: makes the application-wide object only while there is none.
class MenuStub : public FieldComponent<MenuStub> {
public:
    template <class V>
    void Fields(V& v) {
        v("initializer", initializer);
        v.Inject(container);
    }
    void Awake() override {
        // Dereferences container, so injection has to come before Awake, even though the menu
        // scene holds no SceneContext. On a later menu load the instance exists and nothing is
        // made.
        if (!GameInitializer::Instance()) container->Instantiate(initializer);
    }
    Template initializer;
    DiContainer* container = nullptr;
};

// An entry's position equals its "index" and the number in the file name SetUp gives it.
// References read "Object:Component"; "Vault:TestBank" uses an object named differently from its
// component, so binding by object name would not pass.
const char* kScenes[] = {
    R"({"index": 0, "name": "menu", "objects": [
      {"name": "Menu", "components": [{"kind": "MenuStub", "fields": {"initializer": "GameInitializer"}}]}]})",
    R"({"index": 1, "name": "batch", "objects": [
      {"name": "Context", "components": [
        {"kind": "SceneContext", "fields": {"installers": ["Context:BatchInstaller"]}},
        {"kind": "BatchInstaller", "fields": {"toBeInstalled": ["TestWallet:TestWallet", "Vault:TestBank"]}},
        {"kind": "InjectionUtility"}]},
      {"name": "TestWallet", "components": [{"kind": "TestWallet"}]},
      {"name": "Vault", "components": [{"kind": "TestBank"}]},
      {"name": "TestShop", "components": [{"kind": "TestShop"}]}]})",
    R"({"index": 2, "name": "empty", "objects": [
      {"name": "Context", "components": [
        {"kind": "SceneContext", "fields": {"installers": ["Context:BatchInstaller"]}},
        {"kind": "BatchInstaller", "fields": {"toBeInstalled": []}}]},
      {"name": "TestWallet", "components": [{"kind": "TestWallet"}]}]})",
    R"({"index": 3, "name": "finder", "objects": [
      {"name": "Context", "components": [
        {"kind": "SceneContext", "fields": {"installers": ["Context:FinderInstaller"]}},
        {"kind": "FinderInstaller", "fields": {"classNames": ["NoSuchClass", "TestShop", "TestWallet", "TestBank"]}}]},
      {"name": "TestWallet", "components": [{"kind": "TestWallet"}]},
      {"name": "Vault", "active": false, "components": [{"kind": "TestBank"}]}]})",
};

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every kind named in the JSON has to be known before a scene using it is built.
        RegisterInjectionComponents();
        ComponentRegistry::Register<TestWallet>("TestWallet");
        ComponentRegistry::Register<TestBank>("TestBank");
        ComponentRegistry::Register<TestShop>("TestShop");
        ComponentRegistry::Register<MenuStub>("MenuStub");
        std::vector<ContentFile> files{
            {"templates/GameInitializer.json", R"({"name": "GameInitializer", "components": [{"kind": "GameInitializer"}]})"}};
        // The bound must match the number of entries in kScenes; a scene added there is not loaded
        // until this grows too.
        for (int i = 0; i < 4; ++i) files.push_back({"scenes/" + std::to_string(i) + ".json", kScenes[i]});
        const LoadResult result = world.Service<Content>().LoadFiles(files);
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    // Needs a loaded scene with a SceneContext, which means 1, 2 or 3; scene 0 has none to find.
    DiContainer& Container() const { return world.FindObjectOfType<SceneContext>()->Container(); }
    template <class T>
    T* Find() const {
        return world.FindObjectOfType<T>(true);
    }

    World world;
};

TEST_F(InstallerTest, BatchInstallerBindsEachComponentAsItsOwnClassAndInjectsIt) {
    world.LoadScene(1);
    EXPECT_EQ(Container().Resolve<TestWallet>(), Find<TestWallet>());
    EXPECT_EQ(Container().Resolve<TestBank>(), Find<TestBank>());
    EXPECT_EQ(Find<TestWallet>()->container, &Container());
    EXPECT_EQ(Find<TestShop>()->wallet, Find<TestWallet>());
}

TEST_F(InstallerTest, BatchInstallerWithNothingListedBindsNothing) {
    world.LoadScene(2);
    // The wallet is present in this scene, so null here means it was not bound, and that resolving
    // an unbound class yields null.
    EXPECT_EQ(Container().Resolve<TestWallet>(), nullptr);
    EXPECT_EQ(Find<TestWallet>()->container, &Container());
}

TEST_F(InstallerTest, FinderInstallerSkipsUnknownAndAbsentClassesAndFindsInactiveObjects) {
    world.LoadScene(3);
    // TestShop is a registered kind with no object in this scene, whereas NoSuchClass is not
    // registered at all. Both come first in the list, so the bindings checked below also show that
    // a miss does not stop the installer.
    EXPECT_EQ(Container().Resolve<TestShop>(), nullptr);
    EXPECT_EQ(Container().Resolve<TestWallet>(), Find<TestWallet>());
    ASSERT_NE(Find<TestBank>(), nullptr);
    // Confirms that the bank really is inactive; otherwise the next check would say nothing about
    // inactive objects.
    EXPECT_FALSE(Find<TestBank>()->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Container().Resolve<TestBank>(), Find<TestBank>());
}

TEST_F(InstallerTest, GameInitializerIsMadeOnceAndSurvivesMenuLoads) {
    world.LoadScene(0);
    EXPECT_EQ(GameInitializer::Instance(), nullptr);  // none until its first frame
    world.RunFrames(1);
    GameInitializer* first = GameInitializer::Instance();
    ASSERT_NE(first, nullptr);
    // Each load builds a new MenuStub whose Awake runs again, giving two chances for a second
    // initializer to appear.
    for (int load = 0; load < 2; ++load) {
        world.LoadScene(0);
        world.RunFrames(2);
    }
    EXPECT_EQ(GameInitializer::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<GameInitializer>(true).size(), 1u);
    // Living in the persistent scene is what keeps the object when the menu scene is replaced.
    EXPECT_EQ(&first->gameObject().GetScene(), &world.PersistentScene());
}

TEST(GameInitializerTest, InstanceEndsWithItsWorld) {
    {
        // The inner block destroys the world before the last check; declared outside it, the world
        // would still be alive there.
        World world;
        GameObject::Create("init").AddComponent<GameInitializer>();
        world.RunFrames(1);
        EXPECT_NE(GameInitializer::Instance(), nullptr);
    }
    EXPECT_EQ(GameInitializer::Instance(), nullptr);
}

}  // namespace
}  // namespace petri
