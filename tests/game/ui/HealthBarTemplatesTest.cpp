/*
 * Loads the embedded game content and checks the bars instantiated from its templates, so a
 * mistake in the template data fails here even when the bar code is right. Content is loaded
 * afresh before each test, and a failed load ends the test at once.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "game/GameContent.h"
#include "tests/game/ui/HealthBarTestRig.h"

namespace petri {
namespace {

using test::Alpha;
using test::BarFill;

class HealthBarTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }

    // Asking for HealthBar also finds a LocomotiveHealthBar, which derives from it, so one loop
    // can cover the three templates.
    template <class Bar>
    Bar& Make(const char* name) {
        Bar* bar = Content::Instance().FindTemplate(name).Instantiate().GetComponent<Bar>();
        EXPECT_NE(bar, nullptr) << name;
        return *bar;
    }

    World world;
};

TEST_F(HealthBarTemplatesTest, EveryBarStartsHiddenAndFillsFromItsFill) {
    for (const char* name : {"HealthBar_Wagon", "HealthBar_Enemy", "HealthBar_Locomotive"}) {
        HealthBar& bar = Make<HealthBar>(name);
        EXPECT_EQ(Alpha(bar), 0.0f) << name;
        bar.Init(100);
        bar.Refresh(40);
        EXPECT_FLOAT_EQ(BarFill(bar), 0.4f) << name;
        EXPECT_EQ(Alpha(bar), 1.0f) << name;
    }
}

TEST_F(HealthBarTemplatesTest, TheLocomotiveBarHasSegmentsAndAnArmourLayerUnderTheFill) {
    auto& bar = Make<LocomotiveHealthBar>("HealthBar_Locomotive");
    // Main fill 150 / 175, about 0.86, against 1.0 for armour at full health. Six dividers make
    // seven parts, as 175 / 25 would.
    bar.Init(150, 175);
    EXPECT_EQ(bar.Dividers().size(), 6u);
    bar.Refresh(175);
    EXPECT_LT(BarFill(bar), BarFill(bar, "Armor"));
    EXPECT_LT(bar.transform().Find("Armor")->SiblingIndex(), bar.transform().Find("Fill")->SiblingIndex());
}

TEST_F(HealthBarTemplatesTest, ARecruitedEnemysBarChangesColourAndChangesBack) {
    HealthBar& bar = Make<HealthBar>("HealthBar_Enemy");
    const Image& fill = *bar.transform().Find("Fill")->gameObject().GetComponent<Image>();
    // Copied before Recruit, because fill refers to the live image.
    const Color normal = fill.color();
    bar.Recruit(true);
    EXPECT_NE(fill.color(), normal);
    bar.Recruit(false);
    EXPECT_EQ(fill.color(), normal);
}

}  // namespace
}  // namespace petri
