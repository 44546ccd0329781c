/*
 * Checks the level scene as shipped: once started, it must hold a ChangeMaterialsOnLevel with at
 * least four sets, each covering floor, rim and wall, and one set already shown. The names met on
 * the way are gathered in std::set, where repeats collapse, so a missing surface or a reused floor
 * shows up in the final comparisons.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/enemies/ChangeMaterialsOnLevel.h"
#include "tests/game/level/ShippedSceneTest.h"

namespace petri {
namespace {

class ArenaLooksSceneTest : public test::ShippedSceneTest {
protected:
    static constexpr int kLevelScene = 1;
    void SetUp() override {
        ShippedSceneTest::SetUp();
        StandIn(0);
    }
};

TEST_F(ArenaLooksSceneTest, TheLevelArenaTintsItsFloorRimAndWallsInFourLooksAndShowsOneFromTheStart) {
    StartScene(kLevelScene, {});
    auto* looks = world.FindObjectOfType<ChangeMaterialsOnLevel>();
    ASSERT_NE(looks, nullptr);
    ASSERT_GE(looks->sets.size(), 4u);
    std::set<std::string> floors;
    for (const auto& set : looks->sets) {
        std::set<std::string> surfaces;
        for (const auto& pair : set.pairs) {
            ASSERT_TRUE(pair.renderer);
            ASSERT_NE(pair.material, nullptr);
            const std::string& name = pair.renderer->gameObject().Name();
            // Objects are matched by the start of their names, so "FloorTint" counts as a floor.
            for (const char* surface : {"Floor", "Rim", "Wall"})
                if (name.starts_with(surface)) surfaces.insert(surface);
            if (name == "FloorTint") floors.insert(pair.material->AssetName());
        }
        EXPECT_EQ(surfaces, (std::set<std::string>{"Floor", "Rim", "Wall"}));
    }
    // If two of four looks shared a floor material, this would compare 3 with 4.
    EXPECT_EQ(floors.size(), looks->sets.size()) << "each look its own floor";
    // Must stop the test on failure: a negative index would turn into a huge one in the cast
    // below.
    ASSERT_GE(looks->currSet, 0) << "a look from the first frame";
    const auto& shown = looks->sets[static_cast<std::size_t>(looks->currSet)].pairs.front();
    EXPECT_EQ(shown.renderer->sharedMaterial(), shown.material->Shared());
}

}  // namespace
}  // namespace petri
