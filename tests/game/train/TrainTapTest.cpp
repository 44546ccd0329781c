/*
 * Builds a small tap panel in code and checks the two things it does: holding a button sets the
 * horizontal input and tints its picture, and hiding fades the panel's pictures and texts. Pointer
 * events go straight to the TrainTapButton, which passes its direction on to the shared TrainTap.
 * Fades need the World to run, while presses act at once.
 */
#include "game/train/TrainTap.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/train/TrainTapButton.h"
#include "tests/game/train/FieldSetter.h"

namespace petri {
namespace {

using test::SetField;

// Makes an object with a RectTransform and adds T to it; without a parent it becomes a root.
template <class T>
T& Ui(const char* name, Transform* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent).AddComponent<T>();
}

// A tap panel with one button that turns left while held.
struct TapPanel {
    // Private fields are filled by name, standing in for what content loading would set, so a
    // World must exist first.
    TapPanel() {
        tap = &Ui<TrainTap>("Tap");
        face = &Ui<Image>("Left", &tap->transform());
        button = &face->gameObject().AddComponent<Button>();
        button->SetTargetGraphic(face);
        caption = &Ui<Text>("Caption", &tap->transform());
        auto& hold = face->gameObject().AddComponent<TrainTapButton>();
        SetField(hold, "_tap", tap);
        SetField(hold, "_button", button);
        SetField(hold, "_direction", -1.0f);
        SetField(*tap, "_visuals", std::vector<Ref<Image>>{face});
        SetField(*tap, "_texts", std::vector<Ref<Text>>{caption});
        SetField(*tap, "_fadeTime", 0.5f);
        holdButton = &hold;
    }
    TrainTap* tap;
    Image* face;
    Button* button;
    Text* caption;
    TrainTapButton* holdButton;
};

TEST(TrainTapTest, HoldingAButtonTurnsItsWayAndTintsIt) {
    World world;
    TapPanel panel;
    EXPECT_EQ(panel.tap->Horizontal(), 0.0f);
    panel.holdButton->OnPointerDown({});
    EXPECT_EQ(panel.tap->Horizontal(), -1.0f);
    EXPECT_EQ(panel.face->color(), panel.button->Colors().pressedColor);
    panel.holdButton->OnPointerUp({});
    EXPECT_EQ(panel.tap->Horizontal(), 0.0f);
    EXPECT_EQ(panel.face->color(), panel.button->Colors().normalColor);
}

TEST(TrainTapTest, HidingFadesEveryPictureAndTextOut) {
    World world;
    TapPanel panel;
    panel.tap->HideVisuals();
    // Half of the 0.5 s fade; the next run brings the total to 0.55 s, just past its end.
    world.RunFor(0.25, 0.01);
    EXPECT_GT(panel.face->color().a, 0.0f);
    EXPECT_LT(panel.face->color().a, 1.0f);
    world.RunFor(0.3, 0.01);
    EXPECT_EQ(panel.face->color().a, 0.0f);
    EXPECT_EQ(panel.caption->color().a, 0.0f);
    EXPECT_EQ(panel.face->color().r, 1.0f);  // only the alpha changes
}

}  // namespace
}  // namespace petri
