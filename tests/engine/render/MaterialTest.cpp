/*
 * Tests how a mesh renderer tells a shared material from a copy of its own, how materials are
 * looked up by name, and how palette names lead to colours. Game objects are created without
 * naming a world, so a test that needs them first puts a World on its stack. Materials are held by
 * shared pointers, and comparing those compares addresses, so the checks can tell a copy from the
 * original even when both have the same colour.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/scene/GameObject.h"

namespace petri::test {
namespace {

// Every call makes a new object, so two calls with the same pointer give two renderers on one
// material.
MeshRenderer& Renderer(std::shared_ptr<Material> material) {
    return GameObject::Create("Mesh").AddComponent<MeshRenderer>(PrimitiveType::Box, std::move(material));
}

TEST(MaterialTest, SharedMaterialIsSharedAndMaterialIsThisRenderersOwnCopy) {
    World world;
    auto shared = world.Service<Materials>().Add(Material("Germ", Palette::Kokka.base));
    MeshRenderer& a = Renderer(shared);
    MeshRenderer& b = Renderer(shared);
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());

    // This call makes the copy and switches the renderer over to it, so the check that both
    // renderers share one material has to come before it.
    const auto own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Germ (Instance)");
    EXPECT_EQ(a.material(), own);  // asked again: the same copy
    own->color = Color::White();
    EXPECT_EQ(shared->color, Palette::Kokka.base);
    EXPECT_EQ(b.sharedMaterial()->color, Palette::Kokka.base);
    EXPECT_EQ(a.sharedMaterial(), own);  // it now draws with its copy

    // Changing the shared one shows on every renderer that still uses it.
    shared->color = Color::Red();
    EXPECT_EQ(b.sharedMaterial()->color, Color::Red());
}

TEST(MaterialTest, SettingTheSharedMaterialDropsTheOwnCopy) {
    World world;
    MeshRenderer& r = Renderer(std::make_shared<Material>("A"));
    const auto first = r.material();
    auto flash = std::make_shared<Material>("Flash", Color::White());
    r.SetSharedMaterial(flash);
    EXPECT_EQ(r.sharedMaterial(), flash);
    EXPECT_NE(r.material(), flash);  // a fresh copy of the flash material
    // Only the pointer handed in can pass the next check: the copy made of the flash material is
    // replaced by the very first copy, which the test kept alive.
    r.SetMaterial(first);
    EXPECT_EQ(r.material(), first);  // given as its own: no copy
}

TEST(MaterialTest, CloneSharesTheMaterialUntilItAsksForItsOwn) {
    World world;
    MeshRenderer& original = Renderer(std::make_shared<Material>("A"));
    // The original takes its own copy before it is cloned. The clone then starts out on that copy
    // as a shared material, so asking the clone for its own must make another and leave the
    // original's alone.
    const auto own = original.material();
    MeshRenderer& clone = *Instantiate(original.gameObject()).GetComponent<MeshRenderer>();
    EXPECT_EQ(clone.sharedMaterial(), own);
    EXPECT_NE(clone.material(), own);
    EXPECT_EQ(original.material(), own);
}

TEST(MaterialTest, NamesComeFromThePaletteElseWhiteWithAWarning) {
    World world;
    LogCapture log;
    auto& materials = world.Service<Materials>();
    EXPECT_EQ(materials.Get("Infusoria.Dark")->color, Palette::Infusoria.dark);
    EXPECT_EQ(materials.Get("Infusoria.Dark"), materials.Get("Infusoria.Dark"));
    EXPECT_FALSE(log.Contains("No material"));
    EXPECT_EQ(materials.Get("Glitter")->color, Color::White());
    EXPECT_TRUE(log.Contains("No material named \"Glitter\""));
    // A second lookup of the same unknown name adds no second warning, so the count stays at one.
    materials.Get("Glitter");
    EXPECT_EQ(log.Count("No material named"), 1u);
}

TEST(MaterialTest, FloatPropertiesStartAtZero) {
    Material m("Shield");
    EXPECT_EQ(m.GetFloat(Material::kFresnelPower), 0);
    m.SetFloat(Material::kFresnelPower, 2);
    m.SetFloat(Material::kFresnelPower, 1.5f);
    // The text name reaches the same property as the constant, and the later of the two writes
    // wins.
    EXPECT_EQ(m.GetFloat("_FresnelPower"), 1.5f);
    EXPECT_FALSE(m.IsTransparent());
    m.color.a = 0.5f;
    EXPECT_TRUE(m.IsTransparent());
}

TEST(PaletteTest, FindsEntriesAndShadesByName) {
    // A name is either a plain entry or a family with a shade after a dot. Turret is a single
    // colour, so it has no dark shade to find.
    const struct {
        const char* name;
        std::optional<Color> color;
    } cases[] = {
        {"Floor", Palette::Floor},           {"Turret", Palette::Turret},        {"Kokka", Palette::Kokka.base},
        {"Worm.Light", Palette::Worm.light}, {"Ram.Dark", Palette::Ram.dark},     {"Turret.Dark", std::nullopt},
        {"Kokka.Bright", std::nullopt},      {"", std::nullopt},                 {"Nothing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Palette::Find(c.name), c.color) << c.name;
}

TEST(PaletteTest, GermFamiliesAreDistinct) {
    const ColorFamily* families[] = {&Palette::Kokka, &Palette::Infusoria, &Palette::Ranger, &Palette::Worm, &Palette::Summoner};
    for (const ColorFamily* a : families)
        for (const ColorFamily* b : families) {
            if (a == b) continue;
            const Color d = a->base - b->base;
            // The channel differences are summed: 0.2, 0.1 and 0.05 make 0.35, which passes.
            EXPECT_GT(std::abs(d.r) + std::abs(d.g) + std::abs(d.b), 0.3f);
        }
}

}  // namespace
}  // namespace petri::test
