/*
 * Tests the floating messages and the coin counter of the level UI, both built from JSON
 * templates. TextPoolManager hands out pooled FloatingText objects; each moves a world position
 * upward, fades near the end and switches itself off, which makes it free for the next message.
 * CoinPanel listens to the money in the GameData held by LocalStorage and pulses on a change.
 * Kinds must be registered before templates are loaded, and a new object needs one frame before it
 * is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineKinds.h"
#include "engine/assets/Content.h"
#include "engine/platform/Embedded.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/data/LocalStorage.h"
#include "game/ui/CoinPanel.h"
#include "game/ui/FloatingText.h"
#include "game/ui/LevelUiKinds.h"
#include "game/ui/TextPoolManager.h"

namespace petri {
namespace {

// These repeat the _moveTime, _hideTime and _moveDistance written in TextTemplate; change both
// together, or the timed checks below look at the wrong moments.
constexpr float kMoveTime = 1.0f;
constexpr float kHideTime = 0.4f;
constexpr float kDistance = 2.0f;

// Gives the JSON of a message whose label is the Text on the same object. The move is linear, so
// the distance covered is proportional to the time, and moveOnlyY picks the direction of the rise.
std::string TextTemplate(const std::string& name, bool moveOnlyY) {
    return R"({"name": ")" + name + R"(", "transform": {"kind": "RectTransform", "fields": {"sizeDelta": [300, 60]}},
      "components": [{"kind": "Text"}, {"kind": "FloatingText", "fields": {"text": ":Text", "_moveDistance": 2,
        "_moveOnlyY": )" +
           std::string(moveOnlyY ? "true" : "false") +
           R"(, "_moveEase": "Linear", "_moveTime": 1, "_hideTime": 0.4}}]})";
}

// Gives the JSON of a pool that starts with two texts; text is the name of another template, which
// has to be loaded with it.
std::string PoolTemplate(const std::string& name, const std::string& text) {
    return R"({"name": ")" + name + R"(", "transform": {"kind": "RectTransform"},
      "components": [{"kind": "TextPoolManager", "fields": {"_textPrefab": ")" +
           text + R"(", "_count": 2}}]})";
}

// The label is a child found by the name Count, which CountLabel also relies on.
const char* kCounter = R"({"name": "Counter", "transform": {"kind": "RectTransform"},
  "components": [{"kind": "CoinPanel", "fields": {"_coinCountText": "Count", "_coinsTransform": ""}}],
  "children": [{"name": "Count", "transform": {"kind": "RectTransform"}, "components": [{"kind": "Text"}]}]})";

// Loads the test templates into a fresh world for each test and provides a canvas to put the
// instances under.
class FloatingTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineKinds();
        RegisterLevelUiKinds();
        // LocalStorage is static and outlives a test, so it is cleared both before and after, or a
        // record from one test would show up in the next.
        LocalStorage::ResetForTests();
        const LoadResult result = content.LoadFiles({
            {"templates/Message.json", TextTemplate("Message", true)},
            {"templates/FreeMessage.json", TextTemplate("FreeMessage", false)},
            {"templates/Texts.json", PoolTemplate("Texts", "Message")},
            {"templates/FreeTexts.json", PoolTemplate("FreeTexts", "FreeMessage")},
            {"templates/Counter.json", kCounter},
        });
        // A fatal failure here keeps the test body from running with templates that did not load.
        ASSERT_TRUE(result.Ok()) << result.ToString();
        canvas = &GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
    }
    void TearDown() override { LocalStorage::ResetForTests(); }

    // The pool after its first frame, with or without a camera at the origin looking along +z.
    TextPoolManager& Pool(const char* name = "Texts", bool withCamera = false) {
        // The camera is made before the pool, so that it is already there when the pool has its
        // first frame.
        if (withCamera) camera = &GameObject::Create("Camera").AddComponent<Camera>();
        auto* pool = content.FindTemplate(name).Instantiate(&canvas->transform()).GetComponent<TextPoolManager>();
        // The pool creates its texts during this frame; before it, indexing Texts() would be out
        // of range.
        world.Frame(1.0 / 60.0);
        return *pool;
    }

    // Members are built in this order and destroyed in reverse: content is taken from world, so
    // world must stay above it.
    World world;
    Content& content = world.Service<Content>();
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
};

const Text& Label(const FloatingText& text) { return *text.text; }
float Alpha(const FloatingText& text) { return Label(text).color().a; }

// Compares by component with a tolerance of 1e-3, since positions are summed over many frames.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(FloatingTextsTest, ThePoolGrowsByOnePerExtraMessageAndKeepsTheNewTexts) {
    TextPoolManager& pool = Pool();
    ASSERT_EQ(pool.Texts().size(), 2u);
    // The texts are created up front, hidden, and stay children of the pool.
    for (const Ref<FloatingText>& text : pool.Texts()) {
        EXPECT_FALSE(text->gameObject().ActiveSelf());
        EXPECT_EQ(text->transform().Parent(), &pool.transform());
    }

    const std::vector<std::string> messages{"+1", "+2", "+3", "+4"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        pool.ShowText(messages[i], {static_cast<float>(i), 0, 0});
        // The first two messages use the two ready texts, so the size stays 2; the third and
        // fourth add one each, giving 3 and 4.
        EXPECT_EQ(pool.Texts().size(), std::max<std::size_t>(2, i + 1));
    }
    // Message i is in text i because a free text is taken in order from the front and new ones go
    // to the back.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const FloatingText& text = *pool.Texts()[i];
        EXPECT_TRUE(text.gameObject().ActiveSelf()) << i;
        EXPECT_EQ(Label(text).text(), messages[i]);
        EXPECT_EQ(text.transform().Parent(), &pool.transform());
    }

    // All four started in the same frame, so a little over one move time ends them all.
    world.RunFor(kMoveTime + 0.1);
    ASSERT_EQ(pool.Texts().size(), 4u) << "the grown pool keeps its texts";
    for (const Ref<FloatingText>& text : pool.Texts()) EXPECT_FALSE(text->gameObject().ActiveSelf());

    pool.ShowText("+5", {});
    EXPECT_EQ(pool.Texts().size(), 4u);
    // With every text free again, the search starts from the front and reuses the first.
    EXPECT_TRUE(pool.Texts()[0]->gameObject().ActiveSelf());
    EXPECT_EQ(Label(*pool.Texts()[0]).text(), "+5");
}

TEST_F(FloatingTextsTest, ATextRisesFadesAtTheEndAndReturnsToThePoolAfterItsMoveTime) {
    TextPoolManager& pool = Pool();
    const Vec3 start{3, 1, 5};
    pool.ShowText("+2", start);
    const FloatingText& text = *pool.Texts()[0];
    EXPECT_EQ(Alpha(text), 1.0f);

    // Stops at 0.5 s. The fade takes the last 0.4 s of the move, so it begins at 0.6 s.
    world.RunFor(kMoveTime - kHideTime - 0.1);
    EXPECT_TRUE(text.gameObject().ActiveSelf());
    EXPECT_EQ(Alpha(text), 1.0f) << "the fade waits for the end of the move";
    EXPECT_GT(text.WorldPosition().y, start.y);
    EXPECT_LT(text.WorldPosition().y, start.y + kDistance);

    // Now at 0.7 s, about a quarter of the way into the fade.
    world.RunFor(0.2);
    EXPECT_GT(Alpha(text), 0.0f);
    EXPECT_LT(Alpha(text), 1.0f);

    // Now at 1.1 s, past the end of the move and of the fade.
    world.RunFor(kHideTime);
    EXPECT_FALSE(text.gameObject().ActiveSelf());
    EXPECT_EQ(Alpha(text), 0.0f);
    ExpectNear(text.WorldPosition(), start + Vec3{0, kDistance, 0}, "ends at the top");

    // A finished text is left at alpha 0 and at the top, so showing it again has to reset both.
    pool.ShowText("+3", start);
    EXPECT_EQ(Alpha(text), 1.0f) << "a reused text is opaque again";
    ExpectNear(text.WorldPosition(), start, "and starts from the new point");
}

TEST_F(FloatingTextsTest, TheRiseIsAlongWorldUpOrAlongTheTextsOwnUp) {
    for (const char* name : {"Texts", "FreeTexts"}) {
        TextPoolManager& pool = Pool(name);
        FloatingText& text = *pool.Texts()[0];
        // Turned by a quarter about z, the text's own up is horizontal, which makes the two
        // directions easy to tell apart.
        text.transform().SetLocalEulerAngles({0, 0, 90});
        const Vec3 up = text.transform().Up();
        // Perpendicular unit vectors lie about 1.41 apart, so this confirms that the turn took
        // effect.
        ASSERT_GT((up - Vec3::Up()).Magnitude(), 1.0f);

        pool.ShowText("+1", {});
        world.RunFor(kMoveTime + 0.1);
        // The Texts pool has _moveOnlyY set and ignores the rotation; FreeTexts follows it.
        const bool onlyY = std::string(name) == "Texts";
        ExpectNear(text.WorldPosition(), (onlyY ? Vec3::Up() : up) * kDistance, name);
    }
}

// A text cut off half-way must end as a finished one does, hidden, transparent and at the top, or
// the pool would get it back in a half-moved state. The three ways of switching it off are tried
// in turn.
TEST_F(FloatingTextsTest, DisablingATextMidMoveCompletesTheMoveAtOnce) {
    enum class Off { Object, Component, Pool };
    for (const Off off : {Off::Object, Off::Component, Off::Pool}) {
        TextPoolManager& pool = Pool();
        pool.ShowText("+4", {});
        FloatingText& text = *pool.Texts()[0];
        world.RunFor(kMoveTime / 2);
        ASSERT_TRUE(text.gameObject().ActiveSelf());

        if (off == Off::Object) text.gameObject().SetActive(false);
        // Disabling only the component must also switch off the whole object, as the check below
        // expects for each case.
        if (off == Off::Component) text.SetEnabled(false);
        // The text's own flag must turn false too; being hidden merely through its parent would
        // let it reappear with the pool.
        if (off == Off::Pool) pool.gameObject().SetActive(false);

        const int c = static_cast<int>(off);
        EXPECT_FALSE(text.gameObject().ActiveSelf()) << c;
        EXPECT_EQ(Alpha(text), 0.0f) << c;
        ExpectNear(text.WorldPosition(), {0, kDistance, 0}, "disabled case " + std::to_string(c));
        // Each case makes its own pool under the same name, so the old one is removed, and the
        // frame lets that happen.
        world.Destroy(pool.gameObject());
        world.Frame(1.0 / 60.0);
    }
}

TEST_F(FloatingTextsTest, WithACameraTheLabelFollowsTheScreenPointOfItsWorldPosition) {
    TextPoolManager& pool = Pool("Texts", true);
    pool.ShowText("+1", {1, 0, 10});
    const FloatingText& text = *pool.Texts()[0];
    // Lower than any screen position, so the first comparison passes.
    float lastY = -1e9f;
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFor(0.1);
        // WorldPosition is the point in the scene, while the transform holds the place on the
        // canvas; the projection links the two.
        const Vec3 expected = camera->WorldToScreenPoint(text.WorldPosition());
        const Vec3 placed = text.transform().Position();
        EXPECT_NEAR(placed.x, expected.x, 1e-2f) << frame;
        EXPECT_NEAR(placed.y, expected.y, 1e-2f) << frame;
        EXPECT_GT(placed.y, lastY) << "rises on screen";
        lastY = placed.y;
    }
    // The camera at the origin looks along +z, so height 0 is the middle of the screen. After 0.3
    // s the text is 0.6 above it.
    EXPECT_GT(lastY, Screen::Height() / 2.0f);
}

TEST_F(FloatingTextsTest, WithoutACameraOnlyTheWorldPositionMoves) {
    TextPoolManager& pool = Pool();
    const FloatingText& text = *pool.Texts()[0];
    // Taken before the message is shown, so a jump at the start would be noticed as well as a
    // later move.
    const Vec3 placed = text.transform().Position();
    pool.ShowText("+1", {1, 0, 10});
    world.RunFor(kMoveTime / 2);
    EXPECT_GT(text.WorldPosition().y, 0.0f);
    EXPECT_EQ(text.transform().Position(), placed);
    // The move still runs to its end and frees the text, though nothing was drawn at a new place.
    world.RunFor(kMoveTime);
    EXPECT_FALSE(text.gameObject().ActiveSelf());
}

// Adds a money record, but leaves it to each test to install it, since one of them checks the
// counter without a record.
class CoinPanelTest : public FloatingTextsTest {
protected:
    CoinPanel& Counter() {
        auto* panel = content.FindTemplate("Counter").Instantiate(&canvas->transform()).GetComponent<CoinPanel>();
        world.Frame(1.0 / 60.0);
        return *panel;
    }
    static const std::string& CountLabel(const CoinPanel& panel) {
        return panel.transform().Find("Count")->gameObject().GetComponent<Text>()->text();
    }
    // Reads x alone, as the pulse is checked on one axis.
    static float Scale(const CoinPanel& panel) { return panel.transform().LocalScale().x; }

    std::shared_ptr<GameData> data = std::make_shared<GameData>();
};

TEST_F(CoinPanelTest, TheCounterShowsTheMoneyAndPulsesFromFourFifthsOnEveryChange) {
    LocalStorage::SetGameData(data);
    // Set before the counter exists: the first label shows the amount but does not pulse, so the
    // scale is still 1.
    data->SetMoney(7);
    CoinPanel& panel = Counter();
    EXPECT_EQ(CountLabel(panel), "<sprite=0> 7");
    EXPECT_EQ(Scale(panel), 1.0f);

    data->SetMoney(15);
    EXPECT_EQ(CountLabel(panel), "<sprite=0> 15");
    // The listener runs inside SetMoney, so the label and the drop to 0.8 are visible without a
    // frame.
    EXPECT_FLOAT_EQ(Scale(panel), 0.8f);
    world.RunFor(0.1);
    EXPECT_GT(Scale(panel), 0.85f);

    data->SetMoney(20);
    EXPECT_EQ(CountLabel(panel), "<sprite=0> 20");
    EXPECT_FLOAT_EQ(Scale(panel), 0.8f) << "a change mid-pulse restarts it";
    // Enough for a whole pulse, counted from the restart.
    world.RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);

    data->SetMoney(21);
    world.RunFor(0.1);
    data->SetMoney(22);
    // Kill returns how many tweens it stopped. The changes are 0.1 s apart, so a pulse that was
    // not replaced would make this 2.
    EXPECT_EQ(Tween::Kill(panel.transform()), 1) << "one pulse at a time";
}

TEST_F(CoinPanelTest, ADestroyedCounterStopsListeningToTheRecord) {
    LocalStorage::SetGameData(data);
    CoinPanel& panel = Counter();
    // Confirms the subscription first; otherwise the count of 0 below could pass without the
    // counter ever having listened.
    EXPECT_EQ(data->OnCoinChanged.Count(), 1u);
    world.Destroy(panel.gameObject());
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(data->OnCoinChanged.Count(), 0u);
    // The record outlives the counter, and a change must not call into the destroyed panel.
    data->SetMoney(3);
}

TEST_F(CoinPanelTest, WithNoRecordTheCounterKeepsItsLabel) {
    CoinPanel& panel = Counter();
    EXPECT_EQ(CountLabel(panel), "");
    // Destroying the panel is part of the check: it has no record to unsubscribe from.
    world.Destroy(panel.gameObject());
    world.Frame(1.0 / 60.0);
}

// Uses the templates embedded with the game in place of the small ones above, so a mismatch
// between their fields and the code shows up here. It has no fixture and does the setup and resets
// itself.
TEST(FloatingTextsContentTest, TheGamesTextAndCounterTemplatesWork) {
    World world;
    RegisterEngineKinds();
    RegisterLevelUiKinds();
    LocalStorage::ResetForTests();
    auto data = std::make_shared<GameData>();
    LocalStorage::SetGameData(data);
    // Only the pool is written by hand; it names the game's own FloatingText template.
    std::vector<ContentFile> files{{"templates/Texts.json", PoolTemplate("Texts", "FloatingText")}};
    for (const char* path : {"templates/ui/FloatingText.json", "templates/ui/CoinPanel.json"}) {
        const auto text = embedded::Find("content", path);
        ASSERT_TRUE(text) << path;
        // Copies the embedded text into a string that the file entry owns.
        files.push_back({path, std::string(*text)});
    }
    Content& content = world.Service<Content>();
    const LoadResult result = content.LoadFiles(std::move(files));
    ASSERT_TRUE(result.Ok()) << result.ToString();

    Transform& canvas = GameObject::CreateWith<RectTransform>("Canvas").transform();
    canvas.gameObject().AddComponent<Canvas>();
    auto& pool = *content.FindTemplate("Texts").Instantiate(&canvas).GetComponent<TextPoolManager>();
    auto& panel = *content.FindTemplate("CoinPanel").Instantiate(&canvas).GetComponent<CoinPanel>();
    world.Frame(1.0 / 60.0);

    // The message carries rich-text tags, and the start height of 1 is what the rise below is
    // measured from.
    pool.ShowText("<#CE9600>+5</color><sprite name=\"coin\" tint=1>", {0, 1, 0});
    const FloatingText& text = *pool.Texts()[0];
    EXPECT_TRUE(Label(text).Bold());
    world.RunFor(0.3);
    EXPECT_GT(text.WorldPosition().y, 1.0f);
    // Long enough for the template's own timing, which the constants at the top do not describe.
    world.RunFor(5.0);
    EXPECT_FALSE(text.gameObject().ActiveSelf());
    EXPECT_EQ(Alpha(text), 0.0f);

    data->SetMoney(15);
    // Also shows that the game's template has a child named Count with the label on it.
    EXPECT_EQ(panel.transform().Find("Count")->gameObject().GetComponent<Text>()->text(), "<sprite=0> 15");
    EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, 0.8f);
    LocalStorage::ResetForTests();
}

}  // namespace
}  // namespace petri
