/*
 * Checks incremental UI layout against a full one on shipped scenes. Each case loads a scene, lets
 * it settle, applies one change to its live interface and runs a frame. The resulting rectangles
 * are recorded, everything is laid out again from scratch, and the two sets must agree. A change
 * that finds nothing to work on fails its case, so a case cannot pass without testing anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;
constexpr int kTutorialScene = 2;

// What a change works on in a shipped scene: its live interface.
struct Scene {
    World& world;

    // Returns the first match in the active scene that sits under a canvas, or null. Objects of
    // other scenes and those outside the interface are skipped before the predicate is called.
    template <class T>
    T* First(const std::function<bool(T&)>& fits = [](T&) { return true; }) const {
        for (T* found : world.FindObjectsOfType<T>())
            if (&found->gameObject().GetScene() == &world.ActiveScene() && found->gameObject().template GetComponentInParent<Canvas>() &&
                fits(*found))
                return found;
        return nullptr;
    }
    // A rectangle with rectangles below it, below the root canvas.
    RectTransform* Panel() const {
        return First<RectTransform>([](RectTransform& r) { return r.ParentRect() && r.ChildCount() > 0; });
    }
    // Requires a child, so the changes below can take child 0 without checking.
    HorizontalLayoutGroup* Group() const {
        return First<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) { return g.transform().ChildCount() > 0; });
    }
};

struct Change {
    const char* name;
    // False when the scene has nothing this change works on.
    std::function<bool(Scene&)> apply;
};

// Moves the left and right edges in by 5% of the parent's width and the top edge down by 10% of
// its height. The returned pointer converts to bool, so a missing panel reports false, as in the
// other changes.
bool Anchors(Scene& s) {
    RectTransform* panel = s.Panel();
    if (panel) panel->SetAnchors(panel->AnchorMin() + Vec2{0.05f, 0}, panel->AnchorMax() - Vec2{0.05f, 0.1f});
    return panel;
}

bool Size(Scene& s) {
    RectTransform* panel = s.Panel();
    if (panel) panel->SetSizeDelta(panel->SizeDelta() - Vec2{30, 40});
    return panel;
}

// Copies the group's own first child, so the new entry is of a kind the group already arranges.
bool ChildAdded(Scene& s) {
    HorizontalLayoutGroup* group = s.Group();
    if (group) s.world.Instantiate(group->transform().GetChild(0)->gameObject(), &group->transform());
    return group;
}

// Flips the flag instead of setting it, so there is a real change whichever state the child starts
// in.
bool ChildActivated(Scene& s) {
    HorizontalLayoutGroup* group = s.Group();
    if (!group) return false;
    GameObject& child = group->transform().GetChild(0)->gameObject();
    child.SetActive(!child.ActiveSelf());
    return true;
}

bool GroupSpacing(Scene& s) {
    HorizontalLayoutGroup* group = s.Group();
    if (group) group->SetSpacing(group->Spacing() + 25);
    return group;
}

bool TextChanged(Scene& s) {
    Text* text = s.First<Text>();
    if (text) text->SetText(text->text() + " and a good deal more");
    return text;
}

// Needs nothing from the scene, so it applies everywhere.
bool WindowResized(Scene&) {
    Screen::SetSize(720, 1600);
    return true;
}

struct Case {
    const char* name;
    int scene;
    Change change;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Every change on the level; the menu has no layout group, so it takes the others.
std::vector<Case> Cases() {
    const std::vector<Change> anywhere{
        {"Anchors", Anchors}, {"Size", Size}, {"TextChanged", TextChanged}, {"WindowResized", WindowResized}};
    const std::vector<Change> inGroups{{"ChildAdded", ChildAdded}, {"ChildActivated", ChildActivated}, {"GroupSpacing", GroupSpacing}};
    // A Case holds only a char pointer, so the strings must outlive this function. The reserve
    // matters too: a reallocation would move short strings and leave earlier pointers dangling. It
    // covers 4 * 2 + 3 = 11 names and must grow with any further add loop.
    static std::vector<std::string> names;
    names.reserve(anywhere.size() * 2 + inGroups.size());
    std::vector<Case> cases;
    const auto add = [&](const char* sceneName, int scene, const Change& change) {
        names.push_back(std::string(sceneName) + change.name);
        cases.push_back({names.back().c_str(), scene, change});
    };
    for (const Change& change : anywhere) add("Menu", kMenuScene, change);
    for (const Change& change : anywhere) add("Level", kLevelScene, change);
    for (const Change& change : inGroups) add("Level", kLevelScene, change);
    return cases;
}

// After a change to a shipped scene's interface, the layout that places only what changed leaves
// every rectangle where a layout from scratch puts it.
class ShippedCanvasLayoutTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ShippedCanvasLayoutTest, MatchesALayoutFromScratch) {
    for (int scene : {kMenuScene, kLevelScene, kTutorialScene})
        if (scene != GetParam().scene) StandIn(scene);
    auto record = std::make_shared<GameData>();
    record->LevelNum = 3;
    LocalStorage::SetGameData(record);
    world.LoadScene(GetParam().scene);
    // The change has to meet a scene that is already laid out. Otherwise its first layout would be
    // a full one, and the comparison would prove nothing.
    world.Frame(kFrame);
    world.Frame(kFrame);
    ASSERT_EQ(world.ActiveScene().Index(), GetParam().scene);
    Scene scene{world};
    ASSERT_TRUE(GetParam().change.apply(scene)) << "the scene has nothing this change works on";
    world.Frame(kFrame);
    world.Service<UiSystem>().BuildDrawList();
    // Recorded before FullLayout, which places the same live rectangles again. Comparing lists of
    // differences makes a failure print what moved.
    const auto incremental = test::Placed(world);
    test::FullLayout(world);
    EXPECT_EQ(test::Differences(incremental, test::Placed(world)), std::vector<std::string>{});
}

// Test names must be unique within a suite, which is why the scene's name comes before the
// change's.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedCanvasLayoutTest, ::testing::ValuesIn(Cases()), test::CaseName());

}  // namespace
}  // namespace petri
