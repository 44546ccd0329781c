/*
 * Checks that the abstract control handlers find the control on their own object and pass its
 * events to an override. Small recording subclasses play the part of game code: a test adds the
 * control, then the handler, drives the control and reads what was recorded. Enabling a handler
 * subscribes it; disabling it, or deactivating its object, cuts it off.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/toolkit/screen/AbstractButton.h"
#include "game/toolkit/screen/AbstractSlider.h"
#include "game/toolkit/screen/AbstractText.h"
#include "game/toolkit/screen/AbstractToggle.h"

namespace petri {
namespace {

class CountingButton : public AbstractButton {
public:
    void OnButtonClick() override { ++clicks; }
    int clicks = 0;
};

class RecordingSlider : public AbstractSlider {
public:
    void OnValueChanged(float value) override { values.push_back(value); }
    std::vector<float> values;
};

class RecordingToggle : public AbstractToggle {
public:
    void OnValueChanged(bool value) override { values.push_back(value); }
    std::vector<bool> values;
};

class Caption : public AbstractText {
public:
    void Write(std::string s) { text()->SetText(std::move(s)); }
};

TEST(ControlHandlerTest, ReenablingAButtonHandlerLeavesExactlyOneSubscription) {
    World world;
    GameObject& object = GameObject::CreateWith<RectTransform>("button");
    Button& button = object.AddComponent<Button>();
    auto& handler = object.AddComponent<CountingButton>();
    // The handler is already subscribed once added, so a disable that left the old entry behind
    // would show up below as a count of 2 and a doubled click.
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    EXPECT_EQ(button.onClick.Count(), 1u);
    button.onClick.Invoke();
    EXPECT_EQ(handler.clicks, 1);
    handler.SetEnabled(false);
    button.onClick.Invoke();
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(button.onClick.Count(), 0u);
}

TEST(ControlHandlerTest, SliderAndToggleHandlersHearTheValues) {
    World world;
    GameObject& object = GameObject::CreateWith<RectTransform>("controls");
    Slider& slider = object.AddComponent<Slider>();
    auto& onSlider = object.AddComponent<RecordingSlider>();
    GameObject& other = GameObject::CreateWith<RectTransform>("toggle");
    Toggle& toggle = other.AddComponent<Toggle>();
    auto& onToggle = other.AddComponent<RecordingToggle>();
    slider.SetValue(0.75f);
    toggle.SetIsOn(false);
    // Sits between two changes, so the second value, true, must be missing from the recorded list.
    onToggle.gameObject().SetActive(false);
    toggle.SetIsOn(true);  // inactive handlers hear nothing
    EXPECT_EQ(onSlider.values, (std::vector<float>{0.75f}));
    EXPECT_EQ(onToggle.values, (std::vector<bool>{false}));
}

TEST(ControlHandlerTest, ATextBaseTakesTheLabelOnItsObject) {
    World world;
    GameObject& object = GameObject::CreateWith<RectTransform>("label");
    Text& label = object.AddComponent<Text>();
    // Write goes through text(), so the Text is put on the object before anything is written.
    object.AddComponent<Caption>().Write("WAVE 1");
    EXPECT_EQ(label.text(), "WAVE 1");
}

}  // namespace
}  // namespace petri
