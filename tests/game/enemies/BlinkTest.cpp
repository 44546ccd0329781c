/*
 * Checks how a hit flash swaps an object's materials and puts them back, and how the coloured
 * burst is spawned. Flashing builds a body with one child renderer, and the tests advance the
 * world in steps of 0.01 s and look at which materials are shown. The World has to be created
 * before Flashing, which takes its materials from World::Instance() and creates its objects there.
 */
#include "game/enemies/Blink.h"

#include <gtest/gtest.h>

#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "tests/game/train/FieldSetter.h"

namespace petri {
namespace {

using test::SetField;

// A body with its own material and a child with another, flashing "Damage".
struct Flashing {
    Flashing() {
        auto& materials = World::Instance().Service<Materials>();
        own = materials.Get("Kokka");
        childOwn = materials.Get("Kokka.Dark");
        flash = materials.Get("Damage");
        body.AddComponent<MeshRenderer>(PrimitiveType::Sphere, own);
        GameObject::Create("Eye", &body.transform()).AddComponent<MeshRenderer>(PrimitiveType::Sphere, childOwn);
        blink = &body.AddComponent<Blink>();
        SetField(*blink, "_blinkMaterial", std::string("Damage"));
    }
    // True only if the body and its child both flash; one renderer left out makes it false.
    bool Flashes() const {
        for (MeshRenderer* r : body.GetComponentsInChildren<MeshRenderer>())
            if (r->sharedMaterial() != flash) return false;
        return true;
    }
    bool ShowsOwn() const {
        const auto renderers = body.GetComponentsInChildren<MeshRenderer>();
        // Relies on the search listing the body's own renderer first and the child's second.
        return renderers[0]->sharedMaterial() == own && renderers[1]->sharedMaterial() == childOwn;
    }

    GameObject& body = GameObject::Create("Body");
    Blink* blink = nullptr;
    std::shared_ptr<Material> own, childOwn, flash;
};

TEST(BlinkTest, InPlayTheObjectShowsItsOwnMaterials) {
    World world;
    Flashing f;
    EXPECT_TRUE(f.ShowsOwn());
    // Switching the object off and on without a hit must not leave it in the flash material.
    f.body.SetActive(false);
    f.body.SetActive(true);
    EXPECT_TRUE(f.ShowsOwn());
}

TEST(BlinkTest, AFlashShowsTheFlashMaterialForATenthOfASecond) {
    World world;
    Flashing f;
    f.blink->StartBlink();
    EXPECT_TRUE(f.Flashes());
    // The checks fall at 0.08 s and 0.11 s, on either side of the 0.1 s limit, so they do not
    // depend on which exact frame ends the flash.
    world.RunFor(0.08, 0.01);
    EXPECT_TRUE(f.Flashes());
    world.RunFor(0.03, 0.01);
    EXPECT_TRUE(f.ShowsOwn());
}

TEST(BlinkTest, OfTwoHitsAFewHundredthsApartTheFirstEndsTheFlash) {
    World world;
    Flashing f;
    f.blink->StartBlink();
    world.RunFor(0.05, 0.01);
    f.blink->StartBlink();
    // Now 0.11 s after the first hit but 0.06 s after the second. A restarted timer would keep the
    // flash on until 0.15 s.
    world.RunFor(0.06, 0.01);
    EXPECT_TRUE(f.ShowsOwn()) << "0.1 s after the first hit";
    // At 0.17 s the second hit's own time is over too, and its end must not bring back the flash
    // material it found when it began.
    world.RunFor(0.06, 0.01);
    EXPECT_TRUE(f.ShowsOwn());
}

TEST(BlinkTest, TheBurstAppearsAtTheObjectInTheGivenColour) {
    World world;
    Flashing f;
    // The template lives in the template scene and not among the live objects, so the search below
    // finds just the spawned burst.
    GameObject& burst = GameObject::CreateIn("Burst", nullptr, std::make_unique<Transform>(), &world.Templates());
    burst.AddComponent<ParticleSystem>();
    TemplateSlot slot{"Burst", &burst};
    SetField(*f.blink, "_blinkEffectPrefab", Template(&slot));
    f.body.transform().SetPosition({2, 1, 3});
    // The body is turned so that the identity rotation expected below shows that the burst takes
    // the position but not the rotation.
    f.body.transform().SetRotation(Quat::Euler(0, 45, 0));
    f.blink->UseParticle(Color::Green());
    const auto bursts = world.FindObjectsOfType<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->startColor, Color::Green());
    EXPECT_EQ(bursts[0]->transform().Position(), Vec3(2, 1, 3));
    EXPECT_EQ(bursts[0]->transform().Rotation(), Quat::Identity());
}

}  // namespace
}  // namespace petri
