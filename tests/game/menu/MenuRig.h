/*
 * Builds a working locomotive selection screen without a scene file, for tests that click, drag
 * and press keys. The constructor stores a player record, fills in the locomotive data, then
 * creates the objects and connects them by writing their fields by name. A test calls Start for
 * the first frame, acts through Drag, Click or Key, and reads the result through the public
 * pointers and lookups. The record sits in LocalStorage, which is shared by the whole process and
 * reset at both ends of a rig's life, so two rigs must not overlap.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "game/core/DataLocomotive.h"
#include "game/data/LocalStorage.h"
#include "game/menu/LocomotiveVisualizer.h"
#include "game/menu/SelectLocomotivePopup.h"
#include "game/menu/SwipeController.h"
#include "game/menu/UpgradeCard.h"
#include "game/menu/UpgradeCardsPanel.h"
#include "game/train/FieldSetter.h"

namespace petri::test {

// The locomotive screen built in code: three locomotives (Ram free, Flash after level 3, Gatling
// after level 6), one card per upgrade type, a full-screen swipe area and a stand-in level scene.
class MenuRig {
public:
    static constexpr int kLevelScene = 1;
    static constexpr int kFlashUnlock = 3;
    static constexpr int kGatlingUnlock = 6;

    // The record is stored before anything is built, so the components find it whenever they first
    // read it.
    explicit MenuRig(int levelNum, int money = 0) {
        LocalStorage::ResetForTests();
        auto record = std::make_shared<GameData>();
        record->LevelNum = levelNum;
        record->SetMoney(money);
        LocalStorage::SetGameData(record);
        // An empty scene is enough, since tests look no further than whether it became the active
        // one.
        world.RegisterScene(kLevelScene, "level", [] {});
        MakeData();
        // Stays open until the constructor returns, so the batch closes after Build has set the
        // last field.
        World::BuildBatch batch(world);
        Build();
    }
    ~MenuRig() { LocalStorage::ResetForTests(); }

    GameData& Record() const { return *LocalStorage::GameData(); }
    // Uses the enum value as the index, which holds because Build makes card t from the type with
    // value t; the five types must therefore have the values 0 to 4.
    UpgradeCard& Card(UpgradeType type) const { return *cards[static_cast<std::size_t>(type)]; }
    Button& CardButton(UpgradeType type) const { return *Card(type).gameObject().GetComponent<Button>(); }
    // The name must be one that MakeCard gives a label, "Level", "Price" or "Max", since the
    // lookup is dereferenced unchecked.
    Text& CardText(UpgradeType type, const std::string& name) const {
        return *Card(type).transform().Find(name)->gameObject().GetComponent<Text>();
    }
    Image& Fill(UpgradeType type) const { return *Card(type).transform().Find("Bar/Fill")->gameObject().GetComponent<Image>(); }
    GameObject& AdOverlay(UpgradeType type) const { return Card(type).transform().Find("Ad")->gameObject(); }
    bool LevelStarted() const { return world.ActiveScene().Index() == kLevelScene; }

    void Start() { world.Frame(kFrame); }
    // Time advances by fixed steps of a sixtieth of a second, so 60 frames make one second.
    void Frames(int count) { world.RunFrames(count, kFrame); }
    // A press and release over the swipe area, a frame each.
    void Drag(Vec2 from, Vec2 to) {
        Input::InjectPointerDown(from);
        world.Frame(kFrame);
        // The move gets its own frame, so the swipe area sees the pointer at its new place before
        // the release. A whole drag takes three frames.
        Input::InjectPointerMove(to);
        world.Frame(kFrame);
        Input::InjectPointerUp(to);
        world.Frame(kFrame);
    }
    void Click(Button& button) {
        // Calls the listeners directly, because the swipe area lies over the buttons and would
        // take an injected pointer. Invoke is therefore guarded by hand, so a disabled button does
        // nothing, as on screen. No frame is run, so effects that need one require a call to
        // Frames.
        if (button.IsInteractable()) button.onClick.Invoke();
    }
    // The parameter type is written petri::Key because inside this class plain Key names the
    // method. Press and release fall in separate frames, so the key is seen held for one of them.
    void Key(petri::Key key) {
        Input::InjectKeyDown(key);
        world.Frame(kFrame);
        Input::InjectKeyUp(key);
        world.Frame(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;

    World world;
    // The popup is given the addresses of these elements, so they must stay in place while it is
    // in use.
    std::array<DataLocomotive, 3> data;
    // These and the pointers below do not own their targets: Build sets them and the world owns
    // the objects.
    std::array<UpgradeCard*, 5> cards{};
    std::array<LocomotiveVisualizer*, 3> models{};
    SelectLocomotivePopup* popup = nullptr;
    SwipeController* swipe = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Text* name = nullptr;
    Text* locked = nullptr;
    Image* lockIcon = nullptr;
    Text* tapPrompt = nullptr;
    Text* levelNum = nullptr;
    Text* waveCount = nullptr;
    Text* defeatBoss = nullptr;
    GameObject* camera = nullptr;

private:
    static DataCardUpgrade Upgrade(UpgradeType type, std::vector<int> prices) {
        DataCardUpgrade upgrade;
        upgrade.Type = type;
        // Gives one value per price, so {100, 200, 300} yields three values of 1.0. The size must
        // be read before the move below empties the price list.
        upgrade.Values.assign(prices.size(), 1.0f);
        upgrade.Prices = std::move(prices);
        return upgrade;
    }

    void MakeData() {
        // No price occurs twice across all the lists, so a price on a card tells which locomotive,
        // upgrade and step it came from. List lengths run from one to four, which gives different
        // maximum levels. Each locomotive has Armor, Speed and one type of its own, leaving two of
        // the five cards without data for it.
        data[0].Type = LocomotiveType::Ram;
        data[0].DataCardUpgrades = {Upgrade(UpgradeType::Armor, {100, 200, 300}), Upgrade(UpgradeType::Speed, {150, 250}),
                                    Upgrade(UpgradeType::RamDamage, {120, 220, 320, 420})};
        data[1].Type = LocomotiveType::Flash;
        data[1].UnlocksAfterLevel = kFlashUnlock;
        data[1].DataCardUpgrades = {Upgrade(UpgradeType::Armor, {110, 210}), Upgrade(UpgradeType::Speed, {160, 260}),
                                    Upgrade(UpgradeType::Radius, {130, 230, 330})};
        data[2].Type = LocomotiveType::Gatling;
        data[2].UnlocksAfterLevel = kGatlingUnlock;
        data[2].DataCardUpgrades = {Upgrade(UpgradeType::Armor, {140}), Upgrade(UpgradeType::Speed, {170, 270}),
                                    Upgrade(UpgradeType::AttackSpeed, {180, 280})};
    }

    Text& Label(const std::string& label, Transform& parent) {
        Text& text = MakeRect(label, parent, {}).AddComponent<Text>();
        // Keeps a label from taking pointer input meant for what lies beneath it.
        text.SetRaycastTarget(false);
        return text;
    }

    UpgradeCard& MakeCard(UpgradeType type, Transform& parent) {
        // The object names given here are the paths that CardText, Fill and AdOverlay search for,
        // so renaming "Bar", "Fill", "Ad" or a label breaks those lookups.
        GameObject& root = MakeRect(std::string(EnumName(type)), parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 400}});
        Image& image = root.AddComponent<Image>();
        Button& button = root.AddComponent<Button>();
        GameObject& bar = MakeRect("Bar", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240, 30}});
        GameObject& fill = MakeRect("Fill", bar.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240, 30}});
        GameObject& ad = MakeRect("Ad", root.transform(), {});
        ad.AddComponent<Image>();
        ad.AddComponent<Button>();
        UpgradeCard& card = root.AddComponent<UpgradeCard>();
        // Fields are found by string, so renaming one in UpgradeCard is not caught here by the
        // compiler. The value's type must suit the field as well, which is why components are
        // wrapped in Ref.
        SetField(card, "_type", type);
        SetField(card, "_levelNumText", Ref<Text>(Label("Level", root.transform())));
        SetField(card, "_priceText", Ref<Text>(Label("Price", root.transform())));
        SetField(card, "_maxLevelText", Ref<Text>(Label("Max", root.transform())));
        SetField(card, "_cardButton", Ref<Button>(button));
        SetField(card, "_cardImage", Ref<Image>(image));
        SetField(card, "_progressFillImage", Ref<Image>(fill.AddComponent<Image>()));
        SetField(card, "_dividerPrefab", Template(&_dividerSlot));
        SetField(card, "_enableSprite", std::string("card_on"));
        SetField(card, "_disableSprite", std::string("card_off"));
        SetField(card, "_adOverlay", Ref<GameObject>(ad));
        return card;
    }

    void Build() {
        // Filled in before the cards are made, since MakeCard hands each of them a Template that
        // points at this slot. The root goes into world.Templates(), apart from the objects of the
        // screen itself.
        _dividerSlot.name = "Divider";
        _dividerSlot.root = &GameObject::CreateIn("Divider", nullptr, std::make_unique<RectTransform>(), &world.Templates());

        camera = &GameObject::Create("Camera");
        Canvas& canvas = MakeCanvas();
        Transform& ui = canvas.transform();
        GameObject& leftObject = MakeRect("Left", ui, {});
        leftObject.AddComponent<Image>();
        left = &leftObject.AddComponent<Button>();
        GameObject& rightObject = MakeRect("Right", ui, {});
        rightObject.AddComponent<Image>();
        right = &rightObject.AddComponent<Button>();
        name = &Label("Name", ui);
        locked = &Label("Locked", ui);
        lockIcon = &MakeRect("LockIcon", ui, {}).AddComponent<Image>();
        // Kept as an object and not made through Label, because the popup is later given its
        // RectTransform.
        GameObject& tap = MakeRect("Tap", ui, {});
        tapPrompt = &tap.AddComponent<Text>();
        levelNum = &Label("LevelNum", ui);
        waveCount = &Label("Wave", ui);
        defeatBoss = &Label("Boss", ui);

        GameObject& panelObject = MakeRect("Cards", ui, {});
        // Must fill all five places in enum order, as Card relies on it and the panel's list is
        // copied from this array next.
        for (int t = 0; t < 5; ++t) cards[static_cast<std::size_t>(t)] = &MakeCard(static_cast<UpgradeType>(t), panelObject.transform());
        UpgradeCardsPanel& panel = panelObject.AddComponent<UpgradeCardsPanel>();
        std::vector<Ref<UpgradeCard>> cardRefs(cards.begin(), cards.end());
        SetField(panel, "_upgradeCards", cardRefs);

        std::vector<Ref<LocomotiveVisualizer>> modelRefs;
        for (int i = 0; i < 3; ++i) {
            GameObject& model = GameObject::Create("Model" + std::to_string(i));
            // Places the models at x = 0, 5 and 10, so a camera move between them can be measured.
            model.transform().SetPosition({5.0f * static_cast<float>(i), 0, 0});
            // The visualizer gets two separate children, one for the active look and one for the
            // disabled look.
            GameObject& active = GameObject::Create("Active", &model.transform());
            GameObject& disabled = GameObject::Create("Disabled", &model.transform());
            LocomotiveVisualizer& visualizer = model.AddComponent<LocomotiveVisualizer>();
            SetField(visualizer, "_activeLoco", Ref<GameObject>(active));
            SetField(visualizer, "_disabledLoco", Ref<GameObject>(disabled));
            models[static_cast<std::size_t>(i)] = &visualizer;
            modelRefs.emplace_back(visualizer);
        }

        // Last, so it lies over everything else and takes the pointer.
        GameObject& area = MakeRect("Swipe", ui, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
        area.AddComponent<Image>();
        swipe = &area.AddComponent<SwipeController>();
        SetField(*swipe, "_swipeMinDistance", 0.1f);

        popup = &GameObject::Create("Popup").AddComponent<SelectLocomotivePopup>();
        SetField(*popup, "_swipeController", Ref<SwipeController>(swipe));
        SetField(*popup, "_leftButton", Ref<Button>(left));
        SetField(*popup, "_rightButton", Ref<Button>(right));
        SetField(*popup, "_locomotives", modelRefs);
        // The string must match the popup's own spelling of the field letter for letter.
        SetField(*popup, "_cameraTransorm", Ref<Transform>(camera->transform()));
        SetField(*popup, "_tapToRunTransform", Ref<RectTransform>(&RectOf(tap)));
        SetField(*popup, "_locomotiveNameText", Ref<Text>(name));
        SetField(*popup, "_locomotiveLockedText", Ref<Text>(locked));
        SetField(*popup, "_locomotiveLockedIcon", Ref<Image>(lockIcon));
        SetField(*popup, "_levelNumText", Ref<Text>(levelNum));
        // Listed in the same order as modelRefs, so entry i of both lists stands for the same
        // locomotive.
        SetField(*popup, "_dataLocomotives", std::vector<const DataLocomotive*>{&data[0], &data[1], &data[2]});
        SetField(*popup, "_upgradeCardsPanel", Ref<UpgradeCardsPanel>(panel));
        SetField(*popup, "_defeatBossText", Ref<Text>(defeatBoss));
        SetField(*popup, "_waveCountText", Ref<Text>(waveCount));
        SetField(*popup, "_locomotiveScales", std::vector<float>{1.0f, 0.7f, 0.5f});
    }

    TemplateSlot _dividerSlot;
};

}  // namespace petri::test
