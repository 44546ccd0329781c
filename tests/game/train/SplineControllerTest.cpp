/*
 * Checks the spline's curve lookup and the controller that moves its nodes while a train turns.
 * Body builds both on one object, adding the nodes before the controller and running a frame, so
 * the tests start with the pair ready. Edits go through the controller, or the spline for a plain
 * removal, and results are read back from the nodes in the spline's local space.
 */
#include "game/train/SplineController.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/core/MathAssert.h"

namespace petri {
namespace {

using test::Near;

// Here direction is a point beyond the node, not an offset: a node at z = 3 heading along z gets z
// = 4.
SplineNode At(Vec3 position, Vec3 direction) {
    SplineNode node;
    node.position = position;
    node.direction = direction;
    return node;
}

// A spline of the given nodes with its controller, ready after one frame.
struct Body {
    Body(World& world, std::vector<SplineNode> nodes) {
        GameObject& object = GameObject::Create("Body");
        spline = &object.AddComponent<Spline>();
        for (const SplineNode& node : nodes) spline->AddNode(node);
        controller = &object.AddComponent<SplineController>();
        world.RunFrames(1);
    }
    // Looks the node up on each call, so it follows additions and removals; the spline must not be
    // empty.
    const SplineNode& Last() const { return spline->Node(spline->NodeCount() - 1); }
    Spline* spline;
    SplineController* controller;
};

TEST(SplineTest, CurvesRunFromNodeToNodeAndStraightOnesHaveTheirLength) {
    World world;
    Body body(world, {At({0, 0, 0}, {0, 0, 1}), At({0, 0, 3}, {0, 0, 4}), At({3, 0, 3}, {4, 0, 3})});
    EXPECT_TRUE(Near(body.spline->GetLocation(0), {0, 0, 0}));
    EXPECT_TRUE(Near(body.spline->GetLocation(1), {0, 0, 3}));
    EXPECT_TRUE(Near(body.spline->GetLocation(2), {3, 0, 3}));
    // The whole part of the parameter names the curve and the fraction the place on it, so 0.5 is
    // halfway along the first, at z = 1.5.
    EXPECT_TRUE(Near(body.spline->GetLocation(0.5f), {0, 0, 1.5f}, 1e-4f));
    // Dropping the third node removes the bent curve and leaves the straight one, whose length is
    // known to be 3.
    body.spline->RemoveNode(2);
    EXPECT_NEAR(body.spline->Length(), 3.0f, 1e-3f);
}

TEST(SplineControllerTest, ANewLastNodeGoesToTheSideOffTheOneBeforeIt) {
    World world;
    Body body(world, {At({0, 0, 0}, {0, 0, 1}), At({1, 0, 4}, {1, 0, 5}), At({0, 0, 9}, {0, 0, 10})});
    body.controller->RefreshLastNode(-1, 2);
    EXPECT_TRUE(Near(body.Last().position, {-4, 0, 7}));
    EXPECT_TRUE(Near(body.Last().direction, {-8, 0, 7}));
    EXPECT_TRUE(Near(body.Last().scale, {2, 2}));
    body.controller->SetRadius(1);
    // With radius 1 the node lands 1 beyond the previous node's z of 4, at 5; the default radius
    // put it 3 beyond, at 7. The sign of the first argument picks the side.
    body.controller->RefreshLastNode(1, 1);
    EXPECT_TRUE(Near(body.Last().position, {2, 0, 5}));
}

TEST(SplineControllerTest, TheLastNodeStraightensOntoTheAxisWithinASecond) {
    World world;
    Body body(world, {At({0, 0, 0}, {0, 0, 1}), At({2, 0, 5}, {3, 0, 6})});
    body.controller->StartRoutine(body.controller->LerpNode());
    world.RunFor(0.5, 0.02);
    EXPECT_GT(body.Last().position.x, 0.0f);
    // The runs add up to 1.05 s, just past the full second. Only x is drawn to the axis; z stays
    // at 5.
    world.RunFor(0.55, 0.02);
    EXPECT_TRUE(Near(body.Last().position, {0, 0, 5}));
    EXPECT_TRUE(Near(body.Last().direction, {0, 0, 6}));
}

TEST(SplineControllerTest, NodesAreAddedMovedReshapedAndRemoved) {
    World world;
    Body body(world, {At({0, 0, 0}, {0, 0, 1}), At({0, 0, 2}, {0, 0, 3}), At({1, 2, 6}, {2, 2, 7})});
    body.spline->transform().SetPosition({10, 0, 0});
    // The position is given in world space: x 11 less the object's 10 is 1, the height of 5 is
    // dropped, and one step along the direction takes z from 1 to 2.
    body.controller->RefreshNode(0, {11, 5, 1}, {0, 0, 1});
    EXPECT_TRUE(Near(body.spline->Node(0).position, {1, 0, 2}));
    EXPECT_TRUE(Near(body.spline->Node(0).direction, {1, 0, 2}));
    body.controller->RefreshFirstNode(0, {10, 0, 1}, {1, 0, 0});
    EXPECT_TRUE(Near(body.spline->Node(0).position, {1, 0, 3}));
    EXPECT_TRUE(Near(body.spline->Node(0).direction, {1, 0, 1}));
    // Puts the last node back on the axis by clearing x and y, keeps its z of 6 and points it
    // along z.
    body.controller->Reset();
    EXPECT_TRUE(Near(body.Last().position, {0, 0, 6}));
    EXPECT_TRUE(Near(body.Last().direction, {0, 0, 7}));
    // Inserts at index 1, so the node at z = 2 moves to index 2 and becomes the last one when
    // RemoveNode drops the end.
    body.controller->AddNode(1);
    EXPECT_EQ(body.spline->NodeCount(), 4);
    EXPECT_TRUE(Near(body.spline->Node(1).position, Vec3::Zero()));
    body.controller->RemoveNode();
    EXPECT_EQ(body.spline->NodeCount(), 3);
    EXPECT_TRUE(Near(body.Last().position, {0, 0, 2}));
}

}  // namespace
}  // namespace petri
