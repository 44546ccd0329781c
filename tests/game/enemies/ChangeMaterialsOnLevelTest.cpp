/*
 * Checks how an arena picks its materials at the start, on a win and by index. The rig builds a
 * floor, a wall and a changer whose sets give both renderers the same look, and the look is read
 * back from the floor's material name. A World has to exist before the rig, which creates its
 * objects in it. The changer picks its first look on the first frame; after that, setting the Win
 * state swaps the look within the call.
 */
#include "game/enemies/ChangeMaterialsOnLevel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/enemies/EnemiesKinds.h"

#include "tests/support/CaseName.h"

namespace petri {
namespace {

// An arena of two renderers and as many looks as asked, look i tinting both with material i.
class ArenaRig {
public:
    explicit ArenaRig(int looks) {
        StateController::ResetForTests();
        // Comes before loading, so that the ArenaMaterial kind in the JSON is known.
        RegisterEnemiesKinds();
        std::string assets = "[";
        // Builds a JSON array with a comma before every entry but the first; two looks give Look0
        // and Look1.
        for (int i = 0; i < looks; ++i)
            assets += (i ? "," : "") + std::string(R"({"kind": "ArenaMaterial", "name": "Look)") + std::to_string(i) +
                      R"(", "fields": {"color": "#112233"}})";
        const LoadResult loaded = Content::Instance().LoadFiles({{"data/looks.json", assets + "]"}});
        EXPECT_TRUE(loaded.Ok()) << loaded.ToString();
        floor = &GameObject::Create("Floor").AddComponent<MeshRenderer>();
        wall = &GameObject::Create("Wall").AddComponent<MeshRenderer>();
        changer = &GameObject::Create("Looks").AddComponent<ChangeMaterialsOnLevel>();
        for (int i = 0; i < looks; ++i) {
            const auto* look = Content::Instance().Find<ArenaMaterial>("Look" + std::to_string(i));
            changer->sets.push_back({{{floor, look}, {wall, look}}});
        }
    }
    ~ArenaRig() { StateController::ResetForTests(); }

    // The look index the floor shows, or -1 for none of them.
    int Shown() const {
        // Depends on the names the constructor made: Look2 gives 2. Before the first pick the
        // floor's material has another name and the result is -1.
        const std::string& name = floor->sharedMaterial()->Name();
        return name.starts_with("Look") ? std::stoi(name.substr(4)) : -1;
    }

    MeshRenderer* floor = nullptr;
    MeshRenderer* wall = nullptr;
    ChangeMaterialsOnLevel* changer = nullptr;
};

TEST(ChangeMaterialsOnLevelTest, StartsWithAnyOfThreeLooksAndAWinNeverRepeatsTheOneShown) {
    std::set<int> firsts;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        World world;
        // Seeded before the first frame draws the look, so a failure repeats with the same seed.
        // Thirty seeds are enough here for all three looks to come up first.
        Random::InitState(seed);
        ArenaRig rig(3);
        world.Frame(0.02);
        const int first = rig.Shown();
        firsts.insert(first);
        EXPECT_EQ(rig.changer->currSet, first);
        EXPECT_EQ(rig.wall->sharedMaterial(), rig.floor->sharedMaterial()) << "the material itself, shared";
        for (int win = 0; win < 5; ++win) {
            const int before = rig.Shown();
            // The state is already Win from the second round on, so setting it again must still
            // notify the changer.
            StateController::Instance().SetState(GameState::Win);
            EXPECT_NE(rig.Shown(), before) << "seed " << seed << ", win " << win;
        }
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
}

TEST(ChangeMaterialsOnLevelTest, WithASingleLookAWinLeavesIt) {
    World world;
    ArenaRig rig(1);
    world.Frame(0.02);
    EXPECT_EQ(rig.Shown(), 0);
    StateController::Instance().SetState(GameState::Win);
    // There is no other look to choose, so the one shown stays.
    EXPECT_EQ(rig.Shown(), 0);
}

struct IndexCase {
    const char* name;
    int index;
    int applied;
};

class SetMaterialSetTest : public testing::TestWithParam<IndexCase> {};

TEST_P(SetMaterialSetTest, BringsTheIndexIntoRange) {
    World world;
    ArenaRig rig(3);
    rig.changer->SetMaterialSet(GetParam().index);
    // No frame has run, so the look comes from this call alone. Out-of-range indices go to the
    // nearest end: 7 becomes 2 and -3 becomes 0.
    EXPECT_EQ(rig.Shown(), GetParam().applied);
    EXPECT_EQ(rig.changer->currSet, GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Indices, SetMaterialSetTest,
                         testing::Values(IndexCase{"First", 0, 0}, IndexCase{"Last", 2, 2},
                                         IndexCase{"BeyondTheLast", 7, 2}, IndexCase{"Negative", -3, 0}),
                         test::CaseName());

TEST(ChangeMaterialsOnLevelTest, ADestroyedChangerNoLongerListensForWins) {
    World world;
    ArenaRig rig(2);
    // Lets the changer start before it is destroyed; the second frame lets the destruction take
    // effect.
    world.Frame(0.02);
    Destroy(rig.changer->gameObject());
    world.Frame(0.02);
    StateController::Instance().SetState(GameState::Win);  // must not reach the destroyed changer
    SUCCEED();
}

}  // namespace
}  // namespace petri
