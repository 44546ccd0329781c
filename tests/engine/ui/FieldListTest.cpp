/*
 * Pins down which field names the interface components report, and in which order, along with the
 * names of some enumeration values. A visitor is passed to the Fields method of a default
 * constructed component, and the names it gathers are compared with a written list, so renaming,
 * adding or moving a field fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace petri {
namespace {

// Reads the names a field list gives; the content files use them.
struct Names {
    // Holds copies of the names in the order of the calls.
    std::vector<std::string> names;
    // A template, because fields of different types go through the same visitor; the value itself
    // is ignored.
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

// The component is built on its own, without a World or a GameObject. T therefore needs a default
// constructor, and its Fields must work on an unattached component.
template <class T>
std::vector<std::string> FieldsOf() {
    T component;
    Names v;
    component.Fields(v);
    return v.names;
}

using List = std::vector<std::string>;

// Vectors compare element by element, so the order counts as well as the names. The parentheses
// around each List keep the macro from splitting its arguments at the commas inside the braces.
TEST(FieldListTest, InterfaceComponentsNameTheirContentFields) {
    EXPECT_EQ(FieldsOf<RectTransform>(), (List{"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}));
    EXPECT_EQ(FieldsOf<Canvas>(), (List{"referenceResolution", "screenMatchMode", "matchWidthOrHeight", "sortingOrder"}));
    EXPECT_EQ(FieldsOf<CanvasGroup>(), (List{"alpha", "interactable", "blocksRaycasts"}));
    EXPECT_EQ(FieldsOf<Image>(), (List{"color", "raycastTarget", "sprite", "type", "fillMethod", "fillAmount", "cornerRadius",
                                       "textureOffset", "textureScale"}));
    EXPECT_EQ(FieldsOf<RawImage>(), (List{"color", "raycastTarget"}));
    EXPECT_EQ(FieldsOf<Text>(), (List{"color", "raycastTarget", "text", "fontSize", "bold", "alignment", "richText", "wordWrap",
                                      "autoSize", "fontSizeMin", "fontSizeMax"}));
    // Button, Toggle and Slider begin with the same three names; what is particular to Toggle and
    // Slider follows after them.
    EXPECT_EQ(FieldsOf<Button>(), (List{"interactable", "colors", "targetGraphic"}));
    EXPECT_EQ(FieldsOf<Toggle>(), (List{"interactable", "colors", "targetGraphic", "isOn", "graphic"}));
    EXPECT_EQ(FieldsOf<Slider>(), (List{"interactable", "colors", "targetGraphic", "minValue", "maxValue", "wholeNumbers",
                                        "value", "fillRect", "handleRect"}));
    EXPECT_EQ(FieldsOf<HorizontalLayoutGroup>(), (List{"padding", "spacing", "childAlignment", "childControlWidth",
                                                       "childControlHeight", "childForceExpandWidth", "childForceExpandHeight"}));
    EXPECT_EQ(FieldsOf<FloatingJoystick>(), (List{"handleRange", "deadZone", "axisOptions", "background", "handle"}));
}

// Covers both directions, from value to name and from name to value, with each enumeration checked
// in one of them.
TEST(FieldListTest, EnumerationsHaveNames) {
    EXPECT_EQ(EnumName(Image::Type::Filled), "Filled");
    EXPECT_EQ(EnumFromName<Image::FillMethod>("Radial360"), Image::FillMethod::Radial360);
    EXPECT_EQ(EnumName(TextAnchor::MiddleCenter), "MiddleCenter");
    EXPECT_EQ(EnumFromName<FloatingJoystick::AxisOptions>("Vertical"), FloatingJoystick::AxisOptions::Vertical);
}

}  // namespace
}  // namespace petri
