/*
 * Fills and animates one wagon card. The owner clears old listeners, sets the content and adds a
 * new callback; whether a tap counts depends on the button's interactability, which the scale-in
 * may switch on when it ends.
 */
#include "game/ui/LvlUpUIButton.h"

#include <string>

#include "engine/core/Ascii.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace petri {
namespace {

constexpr float kLockedAlpha = 0.45f;

}  // namespace

void LvlUpUIButton::Setup(const DataWagon& wagon, int, bool, bool isReward) {
    if (Icon) Icon->SetSprite(isReward ? wagon.RewardIcon : wagon.Icon);
    if (Name) {
        Name->SetText(ToUpper(EnumName(wagon.WagonType)));
        Name->SetColor(wagon.Color);
    }
}

// Changes only the look; the button itself is left alone.
void LvlUpUIButton::ShowPrice(int price, bool reached) {
    if (Group) Group->SetAlpha(reached ? 1.0f : kLockedAlpha);
    if (Cost) Cost->SetText(reached ? std::string("FREE") : "NEED " + std::to_string(price) + "<sprite name=\"coin\">");
}

void LvlUpUIButton::ResetEvents() {
    if (Button) Button->onClick.Clear();
}

void LvlUpUIButton::AddListener(std::function<void()> callback) {
    if (Button) Button->onClick.Add(std::move(callback));
}

void LvlUpUIButton::TrySetInteractable(bool isActive) {
    if (Button) Button->SetInteractable(IsActive && isActive);
}

void LvlUpUIButton::SetupAppearance(float from, float to, float duration, Ease easing, bool setInteractibleAtEnd) {
    Transform& slot = transform();
    // An earlier scale-in still running must not hand out its interactability to these offers.
    Tween::Kill(slot);
    slot.SetLocalScale(Vec3::One() * from);
    // Easing with an overshoot, such as OutBack, takes the card briefly past its final scale.
    auto grow = Tween::Scale(slot, to, duration).SetEase(easing);
    if (setInteractibleAtEnd)
        grow.OnComplete([this] {
            // IsActive is read when the growth ends, so a change made during the animation still
            // counts.
            if (Button) Button->SetInteractable(IsActive);
        });
}

}  // namespace petri
