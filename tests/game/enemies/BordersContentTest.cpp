/*
 * Loads an arena template from inline JSON, copies it into a world, moves the copy and reads its
 * borders. It passes only when the two marker names resolve to the copy's own children.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"

namespace petri {
namespace {

const char* kArena = R"({
  "name": "Arena",
  "components": [{"kind": "ArenaBorders", "fields": {"upperLeft": "UpperLeft", "lowerRight": "LowerRight"}}],
  "children": [
    {"name": "UpperLeft", "position": [-12, 0, 18]},
    {"name": "LowerRight", "position": [12, 0, -18]}
  ]
})";

TEST(BordersContentTest, ACopiedArenaTemplateReadsItsOwnMarkers) {
    World world;
    ComponentRegistry::Register<ArenaBorders>("ArenaBorders");
    auto& content = Content::Instance();
    const LoadResult result = content.LoadFiles({{"templates/Arena.json", kArena}});
    ASSERT_TRUE(result.Ok()) << result.ToString();
    GameObject& copy = content.FindTemplate("Arena").Instantiate();
    // The markers move with their parent, so x -12 and 12 become 88 and 112. Reading the
    // template's markers would still give -12 and 12.
    copy.transform().SetPosition({100, 0, 0});
    const Borders b = copy.GetComponent<ArenaBorders>()->Borders();
    EXPECT_EQ(b.Left, 88);
    EXPECT_EQ(b.Right, 112);
    EXPECT_EQ(b.Up, 18);
    EXPECT_EQ(b.Down, -18);
}

}  // namespace
}  // namespace petri
