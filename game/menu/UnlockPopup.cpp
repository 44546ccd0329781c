/*
 * Presents what a level unlocks by building one chain of tween steps and then playing it.
 * ShowUnlock looks the level up, lets the wagon or locomotive branch fill its container and append
 * that container's steps, and appends the claim button and claim text last. A locomotive is also
 * copied to a remote spot and filmed into a texture that the popup's image displays. Close hides
 * the claim button, shrinks the background and then switches off the camera, calls onClose and
 * deactivates the popup.
 */
#include "game/menu/UnlockPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Ascii.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/inject/DiContainer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/CameraUnlockPoint.h"
#include "game/modules/TurretLocomotive.h"

namespace petri {
namespace {

// Far from any arena, so the unlock camera films the display copy alone.
constexpr Vec3 kDisplayPosition{-1000, -1000, -1000};
// The claim button is already hidden during these seconds, and onClose waits for them when there
// is a background to shrink.
constexpr float kCloseSeconds = 0.3f;
constexpr float kClaimTextSeconds = 0.5f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kClaimTextPulse = 1.25f;
constexpr float kUnlockedPulse = 1.05f;

// With -1 loops and Yoyo the scale swings between its starting value and the target without end,
// for example 1 to 1.25 and back for the claim text.
void Pulse(Transform& target, float scale) { Tween::Scale(target, scale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo); }

}  // namespace

void UnlockPopup::Awake() {
    if (!_claimButton) return;
    if (auto* button = _claimButton->GetComponent<Button>()) button->onClick.Add(this, &UnlockPopup::Close);
}

bool UnlockPopup::CanShowUnlock(int level) const { return _unlockDatabase && _unlockDatabase->GetUnlock(level); }

void UnlockPopup::ShowUnlock(int level) {
    const Unlockable* unlock = _unlockDatabase ? _unlockDatabase->GetUnlock(level) : nullptr;
    if (!unlock) {
        // Nothing to present still goes through Close, so a caller waiting for onClose is
        // answered.
        Close();
        return;
    }
    if (const auto* wagons = dynamic_cast<const UnlockableWagons*>(unlock)) ShowWagons(*wagons);
    if (const auto* locomotive = dynamic_cast<const UnlockableLocomotive*>(unlock)) ShowLocomotive(*locomotive);

    // Appended after the content's own steps, so the claim controls come last in the chain. The
    // button has no follow-up, while the text starts pulsing once its pop completes.
    AppendPop(_claimButton, 0, {});
    AppendPop(_claimText, kClaimTextSeconds, [this] { AnimateClaimText(); });
    if (_tween) {
        // Replays from the first step even if the chain was left enabled in the content.
        _tween->SetEnabled(false);
        _tween->SetEnabled(true);
    }
}

void UnlockPopup::ShowWagons(const UnlockableWagons& unlock) {
    if (_unlockWagonsContainer) _unlockWagonsContainer->SetActive(true);
    // A copy: the steps go into another chain, which may grow while they are read.
    const std::vector<DataTween> steps = StepsOf(_unlockWagonsContainer);
    std::vector<LvlUpUIButton*> shown;
    // Slot, wagon and step share the index i. With four slots and two wagons, slots 2 and 3 are
    // switched off and their steps are not appended. A null slot still uses up its index, so the
    // wagon at that place is not shown.
    for (std::size_t i = 0; i < _wagonImages.size(); ++i) {
        LvlUpUIButton* slot = _wagonImages[i].Get();
        if (!slot) continue;
        const DataWagon* wagon = i < unlock.wagons.size() ? unlock.wagons[i] : nullptr;
        slot->gameObject().SetActive(wagon != nullptr);
        if (!wagon) continue;
        if (i < steps.size()) AppendStep(steps[i], PulseAfterwards(steps[i]));
        slot->Setup(*wagon, 0, false, true);
        slot->TrySetInteractable(false);
        shown.push_back(slot);
    }
    ArrangeSlots(shown);
    SetHeader("You have unlocked new wagons");
}

void UnlockPopup::ArrangeSlots(const std::vector<LvlUpUIButton*>& shown) const {
    const int count = static_cast<int>(shown.size());
    // Keeps a content value of zero or less from dividing by zero below.
    const int perRow = std::max(1, _slotsPerRow);
    // Rounds up: 3 cards at 2 per row give (3 + 1) / 2 = 2 rows.
    const int rows = (count + perRow - 1) / perRow;
    for (int k = 0; k < count; ++k) {
        auto* rect = dynamic_cast<RectTransform*>(&shown[static_cast<std::size_t>(k)]->transform());
        if (!rect) continue;
        const int row = k / perRow;
        // The last row may be short: with 3 cards, row 1 holds min(2, 3 - 2) = 1.
        const int inRow = std::min(perRow, count - row * perRow);
        // Offsets count from the row's middle. For 3 cards at 2 per row and spacing {430, 390},
        // the first row sits at x -215 and 215 with y 195, and the third card at x 0 with y -195.
        const float column = static_cast<float>(k % perRow) - static_cast<float>(inRow - 1) / 2;
        const float fromMiddleRow = static_cast<float>(rows - 1) / 2 - static_cast<float>(row);
        rect->SetAnchoredPosition({column * _slotSpacing.x, fromMiddleRow * _slotSpacing.y});
    }
}

void UnlockPopup::ShowLocomotive(const UnlockableLocomotive& unlock) {
    if (_unlockLocomotiveContainer) _unlockLocomotiveContainer->SetActive(true);
    // Without a locomotive record the header and the container's steps still appear; only the
    // copy, the filming and the name are skipped.
    if (unlock.locomotive) {
        SpawnDisplayCopy(*unlock.locomotive);
        FilmFrom(unlock.locomotive->Type);
        if (_unlockLocomotiveText) _unlockLocomotiveText->SetText(ToUpper(EnumName(unlock.locomotive->Type)));
    }
    SetHeader("You have unlocked new locomotive");
    const std::vector<DataTween> steps = StepsOf(_unlockLocomotiveContainer);
    for (const DataTween& step : steps) AppendStep(step, PulseAfterwards(step));
}

void UnlockPopup::SpawnDisplayCopy(const DataLocomotive& locomotive) {
    const Template& prefab = locomotive.Prefab;
    if (!prefab || !container) {
        Log::Error("The unlock popup cannot show the locomotive {}", EnumName(locomotive.Type));
        return;
    }
    // Declared outside the block because the copy is still needed after the batch has ended.
    GameObject* copy = nullptr;
    {
        // Placed before its first lifecycle step, as if it had been made there.
        World::BuildBatch batch(World::Instance());
        copy = &container->Instantiate(prefab);
        copy->transform().SetPosition(kDisplayPosition);
        copy->transform().SetRotation(Quat::Identity());
    }
    _shownLocomotive = copy;
    // The copy is for display, so its turret animations and particle effects are stopped.
    if (auto* turret = copy->GetComponent<TurretLocomotive>()) turret->TurnOffAnimations();
    for (ParticleSystem* effect : copy->GetComponentsInChildren<ParticleSystem>(true)) effect->Stop();
}

void UnlockPopup::FilmFrom(LocomotiveType type) {
    if (!_unlockCamera) return;
    const auto points = World::Instance().FindObjectsOfType<CameraUnlockPoint>();
    const auto point =
        std::find_if(points.begin(), points.end(), [type](const CameraUnlockPoint* p) { return p->type == type; });
    if (point == points.end()) {
        // A missing point is not fatal: the camera keeps its present place and is still switched
        // on below.
        Log::Warning("No camera point presents the locomotive {}", EnumName(type));
    } else {
        Transform& camera = _unlockCamera->transform();
        // Parenting to the point and resetting the local values gives the camera exactly the
        // point's place and orientation.
        camera.SetParent(&(*point)->transform(), false);
        camera.SetLocalPosition(Vec3::Zero());
        camera.SetLocalRotation(Quat::Identity());
        camera.SetLocalScale(Vec3::One());
    }
    // Made on the first presentation and reused afterwards, so a later change of the frame's size
    // does not resize it.
    if (!_picture && _unlockLocomotiveImage) {
        const RectTransform* frame = _unlockLocomotiveImage->rectTransform();
        const Vec2 size = frame ? frame->Size() : Vec2{512, 512};
        // A frame with no size yet would give 0, so each side is at least 1 pixel.
        _picture =
            std::make_shared<RenderTexture>(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
        _picture->readBack = true;
        _unlockCamera->targetTexture = _picture;
        _unlockLocomotiveImage->SetTexture(&_picture->Image());
    }
    // It films only while a locomotive is presented.
    _unlockCamera->gameObject().SetActive(true);
}

const std::vector<DataTween>& UnlockPopup::StepsOf(const Ref<GameObject>& unlockContainer) const {
    // Static, so the returned reference stays valid when there is no container or sequence.
    static const std::vector<DataTween> none;
    const auto* sequence = unlockContainer ? unlockContainer->GetComponent<SequenceTweenAnimations>() : nullptr;
    return sequence ? sequence->tweens() : none;
}

std::function<void()> UnlockPopup::PulseAfterwards(const DataTween& step) {
    // Captures the target itself and not the step, which may be gone when the chain reaches this
    // point. A step without a target pulses nothing.
    return [this, target = step.Transform] {
        if (target) AnimateUnlocked(*target);
    };
}

void UnlockPopup::AppendStep(const DataTween& step, std::function<void()> afterwards) {
    if (!_tween) return;
    // The follow-up goes onto a copy, so the container's own step does not collect another handler
    // each time the popup is shown.
    DataTween copy = step;
    if (afterwards) copy.onComplete.Add(std::move(afterwards));
    _tween->AddTween(std::move(copy));
}

void UnlockPopup::AppendPop(const Ref<GameObject>& target, float duration, std::function<void()> afterwards) {
    if (!target) return;
    DataTween pop;
    pop.Transform = &target->transform();
    pop.From = 0;
    pop.To = 1;
    pop.Duration = duration;
    // OutBack overshoots the full size slightly before settling, which makes the pop.
    pop.Ease = Ease::OutBack;
    AppendStep(pop, std::move(afterwards));
}

void UnlockPopup::SetHeader(const char* text) {
    if (_unlockHeaderText) _unlockHeaderText->SetText(text);
}

void UnlockPopup::Close() {
    // Hidden before the shrink starts, so it cannot be clicked again while the popup is closing.
    if (_claimButton) _claimButton->SetActive(false);
    auto finish = [this] {
        if (_unlockCamera) _unlockCamera->gameObject().SetActive(false);
        if (onClose) onClose();
        gameObject().SetActive(false);
    };
    // With no background to animate, closing completes within this call.
    if (!_backgroundTransform) {
        finish();
        return;
    }
    // A second close replaces the first, so onClose runs once.
    Tween::Kill(*_backgroundTransform);
    Tween::Scale(*_backgroundTransform, 0.0f, kCloseSeconds).SetEase(Ease::Linear).OnComplete(finish);
}

void UnlockPopup::AnimateClaimText() {
    if (_claimText) Pulse(_claimText->transform(), kClaimTextPulse);
}

void UnlockPopup::AnimateUnlocked(Transform& unlocked) { Pulse(unlocked, kUnlockedPulse); }

}  // namespace petri
