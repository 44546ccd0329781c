/*
 * Loads a sound set of content files together with one broken file and checks that the whole load
 * is rejected with a precise message. Each parameter names a fixture and the start of the error it
 * must cause; the test reads the good directory, appends the broken text in memory and passes the
 * lot to Content in one call. Afterwards it looks for items from the good set, since one bad file
 * must keep all the others out too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/assets/TestKinds.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using namespace test;

// One row of the table below. The three pointers refer to string literals, so a row can be copied
// freely.
struct BrokenCase {
    const char* name;
    const char* file;     // under fixtures/content/broken, loaded at the same path beside the good content
    const char* message;  // expected among the errors (a prefix for messages quoting nlohmann)
};

class ContentErrorTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentErrorTest, NamesFilePathAndReasonAndLoadsNothing) {
    // Runs again for every case in the same process, so registering a kind repeatedly has to be
    // harmless.
    RegisterTestKinds();
    World world;
    Content& content = world.Service<Content>();
    // Errors from reading the directory are kept apart from load errors, so that trouble with the
    // good files cannot pass for the expected failure.
    std::vector<LoadError> readErrors;
    std::vector<ContentFile> files = Content::ReadDirectory(FixturePath("good"), readErrors);
    ASSERT_TRUE(readErrors.empty());
    // The broken file is read by hand because it lies outside the good directory; the relative
    // path alone becomes its content path, which decides the folder it counts as being in.
    std::ifstream in(FixturePath("broken/") + GetParam().file);
    std::ostringstream text;
    text << in.rdbuf();
    // The stream is in a failed state if the file could not be opened. Without this check a
    // missing fixture would be loaded as empty text and fail for the wrong reason.
    ASSERT_TRUE(in) << GetParam().file;
    // Appended after the good files, so a clash of names or indexes is expected to be blamed on
    // this file, with the good one quoted as the earlier owner.
    files.push_back({GetParam().file, text.str()});

    const LoadResult result = content.LoadFiles(std::move(files));

    ASSERT_FALSE(result.Ok());
    bool found = false;
    // One match is enough, as a broken file may cause further errors. Only the start is compared,
    // which leaves room for parser wording after the quoted part.
    for (const LoadError& error : result.errors) found = found || error.ToString().starts_with(GetParam().message);
    EXPECT_TRUE(found) << "expected: " << GetParam().message << "\ngot:\n" << result.ToString();
    EXPECT_FALSE(content.IsLoaded());
    // "TestProbe", "First" and scene 0 all come from the good files, so finding any of them would
    // mean a partly applied load.
    EXPECT_FALSE(content.FindTemplate("TestProbe"));
    EXPECT_EQ(content.FindAsset("First"), nullptr);
    // Template objects built before the error was met must have been removed again, not just left
    // unlisted.
    EXPECT_TRUE(world.Templates().Objects().empty());
    EXPECT_FALSE(world.HasScene(0));
}

// Messages have the form file, then the JSON path of the faulty value, then the reason; text that
// cannot be parsed has no JSON path. Indexes count from 0, so /children/0/overrides/1/path is the
// second override of the first child, the repeated one of the pair. The two numeric cases fail at
// different stages: 1e999 exceeds a double and stops the parser, while 3000000000 parses but
// exceeds the 2147483647 that a 32-bit int field can hold.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, ContentErrorTest,
    ::testing::Values(
        BrokenCase{"BadJson", "templates/bad_json.json", "templates/bad_json.json: bad JSON: parse error at line 3, column 1"},
        BrokenCase{"NumberBeyondDouble", "templates/number_overflow.json",
                   "templates/number_overflow.json: bad JSON: number overflow parsing '1e999'"},
        BrokenCase{"UnknownComponentKind", "templates/unknown_kind.json",
                   "templates/unknown_kind.json: /components/0/kind: unknown component kind \"Nope\""},
        BrokenCase{"UnknownField", "templates/unknown_field.json",
                   "templates/unknown_field.json: /components/0/fields/sped: unknown field \"sped\""},
        BrokenCase{"WrongFieldType", "templates/wrong_type.json",
                   "templates/wrong_type.json: /components/0/fields/speed: expected a number, got \"fast\""},
        BrokenCase{"MissingAsset", "templates/missing_asset.json",
                   "templates/missing_asset.json: /components/0/fields/record: no data asset named \"Nope\""},
        BrokenCase{"DanglingObjectPath", "templates/dangling.json",
                   "templates/dangling.json: /components/0/fields/target: no object at \"Body/Nope\""},
        BrokenCase{"DuplicateTemplateName", "templates/duplicate_name.json",
                   "templates/duplicate_name.json: /name: duplicate template name \"Bullet\" (also in templates/Bullet.json)"},
        BrokenCase{"MissingTemplate", "templates/missing_template.json",
                   "templates/missing_template.json: /components/0/fields/spawn: no template named \"Nope\""},
        BrokenCase{"TemplateCycle", "templates/cycle.json",
                   "templates/cycle.json: /children/0/template: template \"Loop\" is still being built: its copies form a cycle"},
        BrokenCase{"DuplicateKey", "templates/duplicate_key.json",
                   "templates/duplicate_key.json: /children/0/layer: duplicate key \"layer\""},
        BrokenCase{"BadEnumValue", "templates/bad_enum.json",
                   "templates/bad_enum.json: /components/0/fields/flavor: \"Salty\" is not a Flavor (Sweet, Sour, Bitter)"},
        BrokenCase{"WrongComponent", "templates/wrong_component.json",
                   "templates/wrong_component.json: /components/0/fields/partner: \"Body\" has no TestProbe"},
        BrokenCase{"LayerOutOfRange", "templates/layer.json", "templates/layer.json: /layer: a layer is 0 to 31"},
        BrokenCase{"BadOverridePath", "templates/bad_override.json",
                   "templates/bad_override.json: /children/0/overrides/0/path: no TestCounter with fields at \":TestCounter\""},
        BrokenCase{"DoubleOverride", "templates/double_override.json",
                   "templates/double_override.json: /children/0/overrides/1/path: \":TestProbe\" is already overridden above"},
        BrokenCase{"DuplicateAssetName", "data/repeated.json",
                   "data/repeated.json: /0/name: duplicate data asset name \"First\" (also in data/records.json)"},
        BrokenCase{"WrongAssetKind", "data/wrong_asset_kind.json",
                   "data/wrong_asset_kind.json: /0/fields/next: \"Memo\" is a TestNote, not a TestRecord"},
        BrokenCase{"UnknownAssetKind", "data/unknown_asset_kind.json",
                   "data/unknown_asset_kind.json: /0/kind: unknown data asset kind \"Nope\""},
        BrokenCase{"NumberOutOfRange", "data/out_of_range.json",
                   "data/out_of_range.json: /0/fields/count: 3000000000 is out of range"},
        BrokenCase{"DuplicateSceneIndex", "scenes/duplicate_index.json",
                   "scenes/duplicate_index.json: /index: duplicate scene index 3 (also in scenes/bare.json)"},
        BrokenCase{"DanglingSceneReference", "scenes/dangling_scene.json",
                   "scenes/dangling_scene.json: /objects/0/components/0/fields/target: no root object \"Nope\" in this scene"},
        BrokenCase{"TwoSceneContexts", "scenes/two_contexts.json",
                   "scenes/two_contexts.json: /objects: a scene has at most one SceneContext"},
        BrokenCase{"StrayFolder", "misc/stray.json", "misc/stray.json: content files belong in data/, templates/ or scenes/"}),
    test::CaseName());

}  // namespace
}  // namespace petri
