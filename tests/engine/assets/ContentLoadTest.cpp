/*
 * Loads the good fixture content into a fresh World for every test and checks the assets,
 * templates and scenes that result. Data flows from files to data assets and dormant template
 * trees, and from those to live copies and scenes, so the tests mostly compare addresses to prove
 * which object a reference ended up at. Loading must succeed before anything is looked up, and the
 * scene tests then build from the loaded content by index.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/inject/SceneContext.h"
#include "engine/assets/TestKinds.h"
#include "engine/core/MathAssert.h"

namespace petri {
namespace {

using namespace test;

class ContentLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kinds have to be registered before loading, because the files refer to them by name.
        RegisterTestKinds();
        const LoadResult result = content.LoadFromDirectory(FixturePath("good"));
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely
        // on loaded content.
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    const GameObject& TemplateRoot(std::string_view name) { return content.FindTemplate(name).Root(); }
    // Both this and Child dereference without a check; a component or path missing from the
    // fixtures crashes the test instead of failing an expectation.
    static TestProbe& ProbeOf(const GameObject& object) { return *object.GetComponent<TestProbe>(); }
    static GameObject& Child(const GameObject& object, std::string_view path) { return object.transform().Find(path)->gameObject(); }

    World world;
    // Declared after the World, since members are initialised in order and this reference is taken
    // from it.
    Content& content = world.Service<Content>();
};

TEST_F(ContentLoadTest, DataAssetReadsEveryValueType) {
    const auto* first = content.Find<TestRecord>("First");
    const auto* second = content.Find<TestRecord>("Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->AssetName(), "First");
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->ratio, 0.5f);
    EXPECT_EQ(first->precise, 2.25);
    EXPECT_TRUE(first->flag);
    EXPECT_EQ(first->label, "hello");
    EXPECT_EQ(first->flavor, Flavor::Sour);
    EXPECT_EQ(first->flavors, (std::vector<Flavor>{Flavor::Sweet, Flavor::Bitter}));
    EXPECT_EQ(first->offset, (Vec3{1, 2, 3}));
    EXPECT_EQ(first->size, (Vec2{4, 5}));
    // The rotation is judged by what it does to a vector, with a tolerance, as its components are
    // subject to rounding.
    EXPECT_TRUE(test::Near(first->turn * Vec3::Forward(), Vec3::Right()));
    // An alpha of 128/255 is about 0.502, so exact equality tells it apart from 0.5.
    EXPECT_EQ(first->tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    ASSERT_EQ(first->stats.size(), 1u);
    EXPECT_EQ(first->stats[0].name, "hp");
    EXPECT_EQ(first->stats[0].value, 10.0f);
    // Address equality: the name in the file was resolved to the loaded asset itself.
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(first->prefab, content.FindTemplate("TestProbe"));
    EXPECT_EQ(first->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(second->tint, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(second->next, nullptr);
    EXPECT_FALSE(second->prefab);
    // "Memo" exists but is a TestNote, so asking for it as a TestRecord gives null.
    EXPECT_EQ(content.Find<TestRecord>("Memo"), nullptr);
    EXPECT_EQ(content.Find<TestNote>("Memo")->text, "remember");
}

TEST_F(ContentLoadTest, TemplateIsBuiltAsWrittenAndNeverWakes) {
    const GameObject& root = TemplateRoot("TestProbe");
    EXPECT_TRUE(root.IsTemplate());
    EXPECT_EQ(root.Name(), "TestProbe");
    EXPECT_EQ(root.Tag(), "Player");
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(root.transform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(root.transform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(test::Near(root.transform().LocalEulerAngles(), (Vec3{0, 90, 0}), 1e-3f));
    GameObject& barrel = Child(root, "Body/Barrel");
    EXPECT_FALSE(barrel.ActiveSelf());
    EXPECT_FALSE(ProbeOf(barrel).Enabled());
    EXPECT_EQ(ProbeOf(barrel).speed, 1.0f);

    TestProbe& probe = ProbeOf(root);
    // Loading builds the component and fills its fields without running Awake.
    EXPECT_EQ(probe.awakes, 0);
    EXPECT_EQ(probe.speed, 4.5f);
    EXPECT_EQ(probe.flavor, Flavor::Sour);
    // Within a template, references lead to the template's own children.
    EXPECT_EQ(probe.target, &barrel);
    EXPECT_EQ(probe.body, &Child(root, "Body").transform());
    EXPECT_EQ(probe.partner.Get(), &ProbeOf(barrel));
    EXPECT_EQ(probe.record, content.Find<TestRecord>("First"));
    EXPECT_EQ(probe.spawn, content.FindTemplate("Bullet"));
    EXPECT_EQ(probe.probes, (std::vector<TestProbe*>{&probe, &ProbeOf(barrel)}));
    // This one crosses into another template's tree, which matters when the template is copied.
    EXPECT_EQ(probe.external, &ProbeOf(TemplateRoot("Bullet")));
}

TEST_F(ContentLoadTest, InstantiatePointsInnerReferencesAtTheCopyAndKeepsOuterOnes) {
    GameObject& copy = content.FindTemplate("TestProbe").Instantiate();
    EXPECT_FALSE(copy.IsTemplate());
    GameObject& barrel = Child(copy, "Body/Barrel");
    TestProbe& probe = ProbeOf(copy);
    // Unlike the template, the copy is live and has woken exactly once.
    EXPECT_EQ(probe.awakes, 1);
    // References inside the tree are redirected to the copy's own objects; left as they were, they
    // would lead back into the template.
    EXPECT_EQ(probe.target, &barrel);
    EXPECT_EQ(probe.body, &Child(copy, "Body").transform());
    EXPECT_EQ(probe.partner.Get(), &ProbeOf(barrel));
    EXPECT_EQ(probe.probes, (std::vector<TestProbe*>{&probe, &ProbeOf(barrel)}));
    // "Bullet" lies outside the copied tree, so this reference still leads to the template.
    EXPECT_EQ(probe.external, &ProbeOf(TemplateRoot("Bullet")));
    EXPECT_EQ(probe.record, content.Find<TestRecord>("First"));
}

TEST_F(ContentLoadTest, NestedCopiesTakeOverridesAndAdditions) {
    const GameObject& turret = TemplateRoot("Turret");
    GameObject& gun = Child(turret, "Gun");
    // A nested copy inside a template is still template content, so it stays dormant.
    EXPECT_TRUE(gun.IsTemplate());
    EXPECT_EQ(gun.transform().LocalPosition(), (Vec3{0, 1, 0}));
    EXPECT_EQ(gun.Tag(), "Player");
    EXPECT_NE(gun.transform().Find("Scope"), nullptr);
    TestProbe& probe = ProbeOf(gun);
    EXPECT_EQ(probe.speed, 9.0f);
    // The target now leads out of the gun to its sibling, while the body reference on the next
    // line was redirected to the gun's own child.
    EXPECT_EQ(probe.target, &Child(turret, "Mount"));
    EXPECT_EQ(probe.body, &Child(gun, "Body").transform());
    // Overriding the nested copy's speed to 9 must not write through to its source.
    EXPECT_EQ(ProbeOf(TemplateRoot("TestProbe")).speed, 4.5f);

    const GameObject& fast = TemplateRoot("FastBullet");
    EXPECT_EQ(fast.Name(), "FastBullet");
    EXPECT_EQ(fast.transform().Parent(), nullptr);
    EXPECT_EQ(ProbeOf(fast).speed, 40.0f);
    EXPECT_EQ(ProbeOf(TemplateRoot("Bullet")).speed, 20.0f);
    // No object named "Holder" may remain among the template objects after loading.
    for (const auto& object : world.Templates().Objects()) EXPECT_NE(object->Name(), "Holder");
}

TEST_F(ContentLoadTest, SceneLoadBuildsTheFileAndInjectsBeforeAnythingWakes) {
    world.LoadScene(0);
    // Depends on the order of the root objects; the name check catches a changed fixture.
    auto* services = world.ActiveScene().RootObjects()[1];
    ASSERT_EQ(services->Name(), "Services");
    TestCounter* counter = services->GetComponent<TestCounter>();
    EXPECT_EQ(counter->value, 1);
    TestProbe* user = nullptr;
    GameObject* turret = nullptr;
    for (GameObject* root : world.ActiveScene().RootObjects()) {
        if (root->Name() == "User") user = root->GetComponent<TestProbe>();
        if (root->Name() == "Turret") turret = root;
    }
    ASSERT_TRUE(user && turret);
    EXPECT_EQ(user->counter, counter);
    // The flag is set inside Awake, so it proves that injection came first; the pointer check
    // alone would also pass if injection came later.
    EXPECT_TRUE(user->counterAtAwake);
    EXPECT_EQ(user->target, services);
    EXPECT_EQ(turret->transform().Position(), (Vec3{5, 0, 0}));
    TestProbe& gun = ProbeOf(Child(*turret, "Gun"));
    // A scene reference can reach into a template copy placed in the same scene.
    EXPECT_EQ(user->partner.Get(), &gun);
    EXPECT_EQ(gun.target, &Child(*turret, "Mount"));
    // Injection also reaches components nested inside that copy.
    EXPECT_EQ(gun.counter, counter);
    EXPECT_EQ(world.FindObjectOfType<SceneContext>()->Container().Resolve<TestCounter>(), counter);
}

TEST_F(ContentLoadTest, EachLoadBuildsAFreshScene) {
    world.LoadScene(0);
    world.RunFrames(1);
    world.LoadScene(0);
    world.RunFrames(1);
    // Objects surviving from the first load would double this to 4 and the contexts to 2.
    EXPECT_EQ(world.FindObjectsOfType<TestCounter>().size(), 2u);  // Services and the turret's mount
    EXPECT_EQ(world.FindObjectsOfType<SceneContext>().size(), 1u);
}

TEST_F(ContentLoadTest, SceneWithoutContextGetsOneAndReportsWhatItCannotInject) {
    // Capturing starts before the load, since the report is logged while the scene is being built.
    LogCapture capture;
    world.LoadScene(3);
    const auto* context = world.FindObjectOfType<SceneContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->gameObject().Name(), "SceneContext");
    EXPECT_TRUE(capture.Contains("Nothing is bound for TestCounter to inject into TestProbe on \"Only\"."));
}

TEST_F(ContentLoadTest, SecondLoadIsRefused) {
    // The first load took place in SetUp; this one must fail as a whole, with one error, and leave
    // the existing content usable.
    const LoadResult again = content.LoadFromDirectory(FixturePath("good"));
    ASSERT_EQ(again.errors.size(), 1u);
    EXPECT_EQ(again.errors[0].ToString(), "content: the content is already loaded");
    EXPECT_TRUE(content.IsLoaded());
}

}  // namespace
}  // namespace petri
