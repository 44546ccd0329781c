/*
 * Tests the popup that presents newly unlocked wagons or a locomotive, using the real popup
 * template over a small table written here. SetUp loads that content, places the popup under a
 * canvas and adds camera points; a test then calls Open, lets the world run so that the tweens
 * progress, and inspects parts by path. Closing takes time as well, and its end is seen through
 * the closes counter. The final suite swaps in a table of its own to check the card layout for one
 * to four wagons.
 */
#include "game/menu/UnlockPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/inject/DiContainer.h"
#include "engine/platform/Embedded.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFixture.h"
#include "game/GameContent.h"
#include "game/menu/CameraUnlockPoint.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/FieldSetter.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;
// These are positions in the unlock table, counted from zero, and so one less than the
// UnlocksAfterLevel values of the records they present.
constexpr int kWagonsLevel = 1;
constexpr int kLocomotiveLevel = 2;

// The shipped popup template over a small unlock table: nothing after level 0, two wagon kinds
// after level 1, a turret locomotive (with a looping spark) after level 2.
std::vector<ContentFile> PopupFiles() {
    const auto popup = embedded::Find("content", "templates/ui/UnlockPopup.json");
    EXPECT_TRUE(popup.has_value());
    // The values are picked to make mistakes visible. Icon and RewardIcon differ, so a slot
    // drawing the wrong one is noticed, and ShowLoco has a position and rotation of its own, so
    // the test can tell that the popup overrides them.
    return {
        {"templates/ui/UnlockPopup.json", std::string(popup.value_or("{}"))},
        {"templates/ShowLoco.json", R"({"name": "ShowLoco", "position": [3, 0, 4], "rotation": [0, 90, 0],
            "components": [{"kind": "TurretLocomotive", "fields": {"_gun": "Gun", "_maxAngle": 40, "_rotationDuration": 0.5}}],
            "children": [{"name": "Gun"},
                         {"name": "Spark", "components": [{"kind": "ParticleSystem", "fields": {"looping": true}}]}]})"},
        {"templates/ShowWagon.json", R"({"name": "ShowWagon", "components": [{"kind": "Wagon"}]})"},
        {"data/unlocks.json", R"([
            {"kind": "DataWagon", "name": "Mace", "fields": {"WagonType": "Mace", "Prefabs": ["ShowWagon"], "Icon": "Mace", "RewardIcon": "check", "UnlocksAfterLevel": 2}},
            {"kind": "DataWagon", "name": "Healer", "fields": {"WagonType": "Healer", "Prefabs": ["ShowWagon"], "Icon": "Healer", "RewardIcon": "skull", "UnlocksAfterLevel": 2}},
            {"kind": "DataLocomotive", "name": "Gatling", "fields": {"Type": "Gatling", "Prefab": "ShowLoco", "UnlocksAfterLevel": 3}},
            {"kind": "UnlockableWagons", "name": "NewWagons", "fields": {"wagons": ["Mace", "Healer"]}},
            {"kind": "UnlockableLocomotive", "name": "NewLocomotive", "fields": {"locomotive": "Gatling"}},
            {"kind": "UnlockDatabase", "name": "Unlocks", "fields": {"unlockables": [null, "NewWagons", "NewLocomotive"]}}
        ])"},
    };
}

// The popup as the level shows it: under the level's canvas, instantiated through the scene's
// container, with a camera point for each locomotive.
class UnlockPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kinds named in the files have to be registered before the files are loaded, and the
        // template lookup further down needs the loaded result.
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadFiles(PopupFiles());
        ASSERT_TRUE(result.Ok()) << result.ToString();
        Canvas& canvas = test::MakeCanvas();
        GameObject& copy = container.Instantiate(Content::Instance().FindTemplate("UnlockPopup"), &canvas.transform());
        popup = copy.GetComponent<UnlockPopup>();
        ASSERT_NE(popup, nullptr);
        popup->container = &container;
        for (LocomotiveType type : {LocomotiveType::Ram, LocomotiveType::Flash, LocomotiveType::Gatling}) {
            GameObject& point = GameObject::Create(std::string(EnumName(type)) + "Point");
            // The points stand 2 above and 4 behind the height and depth of -1000 at which the
            // display copy is placed, and 3 apart along x for each step of the type, so no two
            // share a place.
            point.transform().SetPosition({-1000 + 3.0f * static_cast<float>(type), -998, -1004});
            point.AddComponent<CameraUnlockPoint>().type = type;
        }
        popup->onClose = [this] { ++closes; };
    }

    // What the level does when the table has an entry.
    void Open(int level) {
        // Levels without an entry may be passed too; the popup then closes by itself, which one of
        // the tests relies on.
        popup->gameObject().SetActive(true);
        popup->ShowUnlock(level);
    }
    // The path is relative to the popup and must name an existing child, since the result is
    // dereferenced directly. Inactive children are found as well, which lets the tests ask about
    // hidden panels.
    Transform& Part(const std::string& path) const { return *popup->transform().Find(path); }
    GameObject& Object(const std::string& path) const { return Part(path).gameObject(); }
    template <class T>
    T& Get(const std::string& path) const {
        return *Object(path).GetComponent<T>();
    }
    void ClickClaim() const {
        // Invoking onClick directly would bypass the button's state, so the helper checks it first
        // and a hidden or disabled button ignores the click as it would for a player.
        Button& claim = Get<Button>("Background/Claim");
        if (claim.IsActiveAndEnabled() && claim.IsInteractable()) claim.onClick.Invoke();
    }

    // Declared first, so it is destroyed after the container.
    World world;
    DiContainer container;
    UnlockPopup* popup = nullptr;
    int closes = 0;
};

TEST_F(UnlockPopupTest, AnswersForEntriesOnlyInsideTheTable) {
    // The table has positions 0 to 2. Position 0 exists but holds null, which has to give the same
    // answer as -1, 3 and 100 outside the range.
    const std::vector<std::pair<int, bool>> cases = {
        {-1, false}, {0, false}, {kWagonsLevel, true}, {kLocomotiveLevel, true}, {3, false}, {100, false}};
    for (const auto& [level, expected] : cases) EXPECT_EQ(popup->CanShowUnlock(level), expected) << level;
}

TEST_F(UnlockPopupTest, AWagonsEntryShowsItsKindsAsRewardsAndHidesTheSpareSlots) {
    Open(kWagonsLevel);
    EXPECT_TRUE(Object("Background/Wagons").ActiveSelf());
    EXPECT_FALSE(Object("Background/Locomotive").ActiveSelf());
    EXPECT_EQ(Get<Text>("Background/Header").text(), "You have unlocked new wagons");
    // Names are expected in capitals, and the sprites are those of RewardIcon, not of Icon.
    const std::vector<std::pair<std::string, std::string>> shown = {{"MACE", "check"}, {"HEALER", "skull"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string slot = "Background/Wagons/Slot" + std::to_string(i);
        ASSERT_EQ(Object(slot).ActiveSelf(), i < shown.size()) << slot;
        // The spare slots have been checked for being hidden by now; going on would index past the
        // two expected pairs.
        if (i >= shown.size()) continue;
        EXPECT_EQ(Get<Text>(slot + "/Name").text(), shown[i].first);
        ASSERT_NE(Get<Image>(slot + "/Icon").sprite(), nullptr);
        EXPECT_EQ(Get<Image>(slot + "/Icon").sprite()->Name(), shown[i].second);
        // The slots only display a reward here, so their buttons must not react.
        EXPECT_FALSE(Get<Button>(slot).Interactable());
    }
    // The shown slots, then the claim button and its text, pop in one after another.
    EXPECT_EQ(popup->GetComponent<SequenceTweenAnimations>()->tweens().size(), shown.size() + 2);
    // The button starts at size zero and waits for its turn in the sequence, so it is compared
    // before time runs and again after two seconds.
    EXPECT_NEAR(Part("Background/Claim").LocalScale().x, 0, 1e-4f);
    world.RunFor(2);
    EXPECT_NEAR(Part("Background/Wagons/Slot1").LocalScale().x, 1, 0.06f);
    EXPECT_NEAR(Part("Background/Claim").LocalScale().x, 1, 1e-4f);
    // After popping in, the claim text keeps pulsing above its size.
    EXPECT_GT(Part("Background/Claim/Caption").LocalScale().x, 1.0f);
    EXPECT_EQ(closes, 0);
}

TEST_F(UnlockPopupTest, ClaimingClosesThePopupAndCallsOnCloseOnce) {
    Open(kWagonsLevel);
    world.RunFor(1);
    ClickClaim();
    EXPECT_FALSE(Object("Background/Claim").ActiveSelf());
    // A second request while the closing animation is under way must neither restart it nor cause
    // another callback.
    popup->Close();
    world.RunFor(0.2);
    // At 0.2 seconds the popup is still shrinking, so it stays active and onClose waits. By 0.5
    // seconds it has finished, and one more second shows that the count stays at 1.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    world.RunFor(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_NEAR(Part("Background").LocalScale().x, 0, 1e-4f);
    world.RunFor(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(UnlockPopupTest, ALevelWithoutAnEntryClosesAtOnce) {
    // Position 0 holds null, so there is no panel to show and no claim to wait for. The popup
    // still closes over time, which is why the callback is checked after half a second.
    Open(0);
    EXPECT_FALSE(Object("Background/Wagons").ActiveSelf());
    EXPECT_FALSE(Object("Background/Locomotive").ActiveSelf());
    world.RunFor(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(UnlockPopupTest, ALocomotiveEntryFilmsAStillDisplayCopyFromItsCameraPoint) {
    // Fetched before Open because showing a locomotive moves the camera under a camera point,
    // after which this path below the popup would not lead to it.
    Camera& camera = Get<Camera>("UnlockCamera");
    EXPECT_FALSE(camera.gameObject().ActiveSelf());
    Open(kLocomotiveLevel);
    EXPECT_TRUE(Object("Background/Locomotive").ActiveSelf());
    EXPECT_FALSE(Object("Background/Wagons").ActiveSelf());
    EXPECT_EQ(Get<Text>("Background/Header").text(), "You have unlocked new locomotive");
    EXPECT_EQ(Get<Text>("Background/Locomotive/Name").text(), "GATLING");

    GameObject* shown = popup->ShownLocomotive();
    ASSERT_NE(shown, nullptr);
    // The template's position (3, 0, 4) and its 90 degree turn must both be gone: the copy stands
    // at a fixed spot far from the origin, unrotated.
    EXPECT_TRUE(test::Near(shown->transform().Position(), {-1000, -1000, -1000}));
    EXPECT_LT(Quat::Angle(shown->transform().Rotation(), Quat::Identity()), 0.01f);
    // The argument includes inactive children, so a hidden effect is checked too. The looping
    // spark of the template gives this loop something to find.
    for (ParticleSystem* effect : shown->GetComponentsInChildren<ParticleSystem>(true)) EXPECT_FALSE(effect->IsEmitting());

    ASSERT_NE(camera.transform().Parent(), nullptr);
    // Three points exist, so finding the Gatling one as parent shows that the choice was made by
    // type. The zero local position below means the camera sits exactly on it.
    const auto* point = camera.transform().Parent()->gameObject().GetComponent<CameraUnlockPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->type, LocomotiveType::Gatling);
    EXPECT_TRUE(test::Near(camera.transform().LocalPosition(), Vec3::Zero()));
    EXPECT_TRUE(camera.gameObject().ActiveInHierarchy());
    ASSERT_NE(camera.targetTexture, nullptr);
    // The picture has to show the very image the camera renders into, so the addresses are
    // compared rather than the contents.
    EXPECT_EQ(Get<RawImage>("Background/Locomotive/Picture").Texture(), &camera.targetTexture->Image());

    // A display copy stands still: its gun does not sweep.
    world.RunFor(1);
    // The template allows a sweep of 40 degrees with a duration of 0.5, so a working gun would
    // have had time to turn during the second that has passed.
    EXPECT_LT(Quat::Angle(shown->transform().Find("Gun")->LocalRotation(), Quat::Identity()), 0.01f);
    EXPECT_NEAR(Part("Background/Locomotive/Picture").LocalScale().x, 1, 0.06f);

    // Once claimed, the camera stops filming.
    ClickClaim();
    world.RunFor(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(camera.gameObject().ActiveSelf());
}

struct SlotsCase {
    const char* name;
    int wagons;
};

// Combines the popup's set-up with a parameter, so the layout test can use Open and Part for each
// wagon count.
class UnlockSlotsTest : public UnlockPopupTest, public ::testing::WithParamInterface<SlotsCase> {};

TEST_P(UnlockSlotsTest, TheShownCardsAreCentredRowByRowWithoutOverlapping) {
    const int count = GetParam().wagons;
    const auto* mace = Content::Instance().Find<DataWagon>("Mace");
    ASSERT_NE(mace, nullptr);
    UnlockableWagons entry;
    // The same record is repeated because only the number of cards matters to the layout.
    entry.wagons.assign(static_cast<std::size_t>(count), mace);
    UnlockDatabase table;
    table.unlockables = {&entry};
    // The popup receives a plain pointer to a local table, which has to stay alive while the popup
    // uses it. The field is replaced before Open, whose level 0 now means the single entry of this
    // table.
    test::SetField(*popup, "_unlockDatabase", static_cast<const UnlockDatabase*>(&table));
    Open(0);
    std::vector<Vec2> centres;
    for (int i = 0; i < 4; ++i) {
        const std::string slot = "Background/Wagons/Slot" + std::to_string(i);
        ASSERT_EQ(Object(slot).ActiveSelf(), i < count) << slot;
        if (i < count) centres.push_back(dynamic_cast<RectTransform&>(Part(slot)).AnchoredPosition());
    }
    // The block of cards sits on the container's middle, and so does every row of it.
    Vec2 low = centres.front(), high = centres.front();
    // Rows are keyed by the rounded height, so that tiny differences between floating-point values
    // do not split one row into two.
    std::map<int, std::vector<float>> rows;
    for (const Vec2 c : centres) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        rows[static_cast<int>(std::lround(c.y))].push_back(c.x);
    }
    // The outermost centres add up to zero exactly when their midpoint is the container's middle.
    EXPECT_NEAR(low.x + high.x, 0, 0.5f);
    EXPECT_NEAR(low.y + high.y, 0, 0.5f);
    // Two cards fit in a row and an odd one takes a row of its own: counts 1 and 2 give one row, 3
    // and 4 give two.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>((count + 1) / 2));
    for (const auto& [y, xs] : rows) {
        // A centred pair lies at opposite x values and sums to zero; a lone card, as in the second
        // row of three, must itself be at zero.
        float rowSum = 0;
        for (const float x : xs) rowSum += x;
        EXPECT_NEAR(rowSum, 0, 0.5f) << "the row at " << y << " is off the middle";
    }
    // No two cards (390 square) overlap, and every card stays inside the 860 square container.
    const Vec2 size = dynamic_cast<RectTransform&>(Part("Background/Wagons/Slot0")).SizeDelta();
    for (std::size_t a = 0; a < centres.size(); ++a) {
        // Half of 860 is 430 and half a card is 195, so a centre may lie at most 235 from the
        // middle on either axis.
        EXPECT_LE(std::abs(centres[a].x) + size.x / 2, 430.0f) << "card " << a;
        EXPECT_LE(std::abs(centres[a].y) + size.y / 2, 430.0f) << "card " << a;
        // Starting at a + 1 compares each pair once. Squares of equal size are apart as soon as
        // their centres differ by a full side on one axis, so either condition is enough.
        for (std::size_t b = a + 1; b < centres.size(); ++b)
            EXPECT_TRUE(std::abs(centres[a].x - centres[b].x) >= size.x || std::abs(centres[a].y - centres[b].y) >= size.y)
                << "cards " << a << " and " << b << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, UnlockSlotsTest,
                         ::testing::Values(SlotsCase{"One", 1}, SlotsCase{"Two", 2}, SlotsCase{"Three", 3},
                                           SlotsCase{"Four", 4}),
                         test::CaseName());

}  // namespace
}  // namespace petri
