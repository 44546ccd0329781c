/*
 * Checks that trail lengths follow the number of steps up and down. Two renderers with different
 * starting lengths show that each one grows by its own length rather than by a shared amount.
 */
#include "game/train/TrailsController.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/game/train/FieldSetter.h"

namespace petri {
namespace {

TEST(TrailsControllerTest, EachStepAddsOrTakesOneAuthoredLengthWithoutAClamp) {
    World world;
    GameObject& locomotive = GameObject::Create("Locomotive");
    auto& left = GameObject::Create("Left", &locomotive.transform()).AddComponent<TrailRenderer>();
    auto& right = GameObject::Create("Right", &locomotive.transform()).AddComponent<TrailRenderer>();
    left.time = 0.5f;
    right.time = 0.2f;
    TrailsController* trails = nullptr;
    {
        World::BuildBatch batch(world);
        trails = &locomotive.AddComponent<TrailsController>();
        // The list is filled while the batch is still open, so the controller has its renderers
        // once the batch closes. Their times are set earlier because those starting values are the
        // step size.
        test::SetField(*trails, "_trailRenderers", std::vector<Ref<TrailRenderer>>{&left, &right});
    }
    for (int i = 0; i < 3; ++i) trails->AddTrailTime();
    // 0.5 + 3 × 0.5 = 2.0, and for the other 0.2 + 3 × 0.2 = 0.8.
    EXPECT_FLOAT_EQ(left.time, 2.0f);
    EXPECT_FLOAT_EQ(right.time, 0.8f);
    trails->RemoveTrailTime();
    EXPECT_FLOAT_EQ(left.time, 1.5f);
    for (int i = 0; i < 5; ++i) trails->RemoveTrailTime();
    // Six removals in all from 2.0 give 2.0 - 6 × 0.5 = -1.0, so the length may go below zero.
    EXPECT_FLOAT_EQ(left.time, -1.0f);
    trails->TurnOffTrails();
    EXPECT_FALSE(left.Enabled());
    EXPECT_FALSE(right.Enabled());
}

}  // namespace
}  // namespace petri
