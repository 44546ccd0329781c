#include <gtest/gtest.h>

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
