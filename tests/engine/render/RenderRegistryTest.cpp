#include <gtest/gtest.h>

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace petri::test {
namespace {

// Headless: no renderer, and the drawable components still keep their lists as they come and go.
TEST(RenderRegistryTest, ComponentsListThemselvesWhileEnabledAndActive) {
    World world;
    GameObject& object = GameObject::Create("Germ");
    MeshRenderer& mesh = object.AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    object.AddComponent<SpriteRenderer>();
    auto& registry = RenderRegistry::Current();
    EXPECT_EQ(registry.List<MeshRenderer>(), std::vector<MeshRenderer*>{&mesh});
    EXPECT_EQ(registry.List<SpriteRenderer>().size(), 1u);

    mesh.SetEnabled(false);
    EXPECT_TRUE(registry.List<MeshRenderer>().empty());
    mesh.SetEnabled(true);
    object.SetActive(false);
    EXPECT_TRUE(registry.List<MeshRenderer>().empty());
    EXPECT_TRUE(registry.List<SpriteRenderer>().empty());
    object.SetActive(true);
    EXPECT_EQ(registry.List<MeshRenderer>().size(), 1u);

    world.Destroy(object);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(registry.List<MeshRenderer>().empty());
    EXPECT_EQ(world.FindService<Renderer>(), nullptr);
}

// Draw order among equals follows the list, so leaving must not reorder those that stay, however
// many leave between two looks.
TEST(RenderRegistryTest, TheListKeepsTheOrderOfEnablingAsRenderersComeAndGo) {
    World world;
    std::vector<MeshRenderer*> meshes;
    for (int i = 0; i < 6; ++i)
        meshes.push_back(&GameObject::Create("Germ").AddComponent<MeshRenderer>(PrimitiveType::Sphere));
    auto& registry = RenderRegistry::Current();
    const auto [a, b, c, d, e, f] = std::array{meshes[0], meshes[1], meshes[2], meshes[3], meshes[4], meshes[5]};

    b->SetEnabled(false);
    d->SetEnabled(false);
    EXPECT_EQ(registry.List<MeshRenderer>(), (std::vector<MeshRenderer*>{a, c, e, f}));
    // Four leave unlooked-at, more than half of the list: its gaps close on the way.
    for (MeshRenderer* mesh : {a, c, e, f}) mesh->SetEnabled(false);
    b->SetEnabled(true);
    a->SetEnabled(true);
    EXPECT_EQ(registry.List<MeshRenderer>(), (std::vector<MeshRenderer*>{b, a}));
    b->SetEnabled(false);
    f->SetEnabled(true);
    b->SetEnabled(false);  // twice: no harm
    b->SetEnabled(true);
    EXPECT_EQ(registry.List<MeshRenderer>(), (std::vector<MeshRenderer*>{a, f, b}));
}

TEST(RenderRegistryTest, TemplatesAreNotDrawn) {
    World world;
    GameObject& prototype = GameObject::CreateIn("Template", nullptr, std::make_unique<Transform>(), &world.Templates());
    prototype.AddComponent<MeshRenderer>(PrimitiveType::Box);
    prototype.AddComponent<Camera>();
    auto& registry = RenderRegistry::Current();
    EXPECT_TRUE(registry.List<MeshRenderer>().empty());
    EXPECT_EQ(Camera::Main(), nullptr);
    Instantiate(prototype);
    EXPECT_EQ(registry.List<MeshRenderer>().size(), 1u);
    EXPECT_NE(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace petri::test
