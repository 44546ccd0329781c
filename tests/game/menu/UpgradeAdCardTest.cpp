/*
 * Tests a card that scrolls the texture of an image by adding speed times frame time to an offset
 * of its own. The rig puts the card and its image on one object, runs frames of fixed length and
 * compares the card's offset, and the image's, with the expected product.
 */
#include "game/menu/UpgradeAdCard.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiFixture.h"
#include "game/train/FieldSetter.h"

namespace petri {
namespace {

using test::MakeCanvas;
using test::MakeRect;
using test::SetField;

constexpr double kFrame = 0.05;
// The components differ in size and sign, so swapped axes or a lost minus would show. Ten frames
// of 0.05 seconds give (0.2, -0.1).
const Vec2 kSpeed{0.4f, -0.2f};

struct AdCardRig {
    AdCardRig() {
        GameObject& overlay = MakeRect("Ad", MakeCanvas().transform(), {});
        stripes = &overlay.AddComponent<Image>();
        stripes->SetSprite("coin");
        // Starts away from zero so that a card adding to this value, rather than replacing it,
        // would be noticed.
        stripes->SetTextureOffset({0.7f, 0.7f});
        card = &overlay.AddComponent<UpgradeAdCard>();
        SetField(*card, "image", Ref<Image>(stripes));
        SetField(*card, "_offsetSpeed", kSpeed);
    }

    World world;
    Image* stripes = nullptr;
    UpgradeAdCard* card = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(UpgradeAdCardTest, ScrollsTheImageByItsSpeedEveryFrame) {
    AdCardRig rig;
    rig.world.RunFrames(10, kFrame);
    ExpectNear(rig.card->Offset(), kSpeed * static_cast<float>(10 * kFrame));
    ExpectNear(rig.stripes->TextureOffset(), rig.card->Offset());
}

TEST(UpgradeAdCardTest, FollowsTheScaledFrameTime) {
    AdCardRig rig;
    Time::SetTimeScale(0.5f);
    rig.world.RunFrames(10, kFrame);
    // The scale is static and would carry over into other tests, so it is restored before the
    // comparison. Ten frames at half speed count as five.
    Time::SetTimeScale(1);
    ExpectNear(rig.card->Offset(), kSpeed * static_cast<float>(5 * kFrame));
}

// The image's own offset from the content gives way to the card's from its first frame on.
TEST(UpgradeAdCardTest, PutsItsOffsetBackOnTheImageWhenEnabledAgain) {
    AdCardRig rig;
    rig.world.RunFrames(4, kFrame);
    const Vec2 reached = rig.card->Offset();
    rig.card->gameObject().SetActive(false);
    rig.world.RunFrames(4, kFrame);
    ExpectNear(rig.card->Offset(), reached);

    // Changed while the card is disabled, so only enabling can put the old value back. No frame
    // runs before the check, which means the restoring happens during activation itself.
    rig.stripes->SetTextureOffset({0.9f, 0.9f});
    rig.card->gameObject().SetActive(true);
    ExpectNear(rig.stripes->TextureOffset(), reached);
}

TEST(UpgradeAdCardTest, WithoutAnImageItOnlyCounts) {
    World world;
    UpgradeAdCard& card = GameObject::Create("Ad").AddComponent<UpgradeAdCard>();
    SetField(card, "_offsetSpeed", kSpeed);
    // The image reference is left unset, and the offset must still advance, here by 0.1 seconds of
    // speed.
    world.RunFrames(2, kFrame);
    ExpectNear(card.Offset(), kSpeed * static_cast<float>(2 * kFrame));
}

}  // namespace
}  // namespace petri
