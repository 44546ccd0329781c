/*
 * Turns loaded components and assets back into JSON and compares the result with the notation used
 * in content files. The first test needs registered kinds and loaded fixtures, because references
 * are written as names and paths; the second shows what an unregistered kind gives.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/TestKinds.h"

namespace petri {
namespace {

using namespace test;

TEST(FieldWriterTest, DescribesFieldsAsTheyAreWritten) {
    RegisterTestKinds();
    World world;
    Content& content = world.Service<Content>();
    ASSERT_TRUE(content.LoadFromDirectory(FixturePath("good")).Ok());

    const GameObject& root = content.FindTemplate("TestProbe").Root();
    // Paths are relative to the root passed here: ":TestProbe" is on the root itself, and
    // "@Bullet" marks another template. The injected counter is not written.
    const Json probe = FieldWriter::Describe(*root.GetComponent<TestProbe>(), &root);
    EXPECT_EQ(probe, Json::parse(R"({"speed": 4.5, "flavor": "Sour", "target": "Body/Barrel", "body": "Body:Transform",
        "partner": "Body/Barrel:TestProbe", "record": "First", "spawn": "Bullet", "probes": [":TestProbe", "Body/Barrel:TestProbe"],
        "external": "@Bullet:TestProbe"})")) << probe.dump();

    // Lookups return const assets, but Fields is a non-const visitor, hence the cast; describing
    // only reads.
    auto& record = const_cast<TestRecord&>(*content.Find<TestRecord>("First"));
    const Json asset = FieldWriter::Describe(record);
    EXPECT_EQ(asset["flavors"], Json::parse(R"(["Sweet", "Bitter"])"));
    EXPECT_EQ(asset["offset"], Json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(asset["stats"], Json::parse(R"([{"name": "hp", "value": 10.0}])"));
    EXPECT_EQ(asset["next"], "Second");
    EXPECT_EQ(asset["prefab"], "TestProbe");
    EXPECT_EQ(asset["flags"], Json::parse("[true, false]"));
    // An unset reference is written as JSON null.
    EXPECT_EQ(FieldWriter::Describe(const_cast<TestRecord&>(*content.Find<TestRecord>("Second")))["next"], nullptr);
}

TEST(FieldWriterTest, UnregisteredKindHasNoDescription) {
    World world;
    auto& object = GameObject::Create("plain");
    EXPECT_TRUE(FieldWriter::Describe(object.transform()).is_null());
}

}  // namespace
}  // namespace petri
