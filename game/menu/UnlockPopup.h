#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UnlockDatabase.h"
#include "game/core/UnlockableLocomotive.h"
#include "game/core/UnlockableWagons.h"
#include "game/toolkit/tween/SequenceTweenAnimations.h"
#include "game/ui/LvlUpUIButton.h"

namespace petri {

class DiContainer;

// After a won level that unlocks something, presents the new wagon kinds or the new locomotive
// (filmed by its own camera) until the player claims them.
class UnlockPopup : public FieldComponent<UnlockPopup> {
public:
    // Called once the popup has closed; whoever opens the popup sets it.
    std::function<void()> onClose;

    template <class V>
    void Fields(V& v) {
        v("_unlockDatabase", _unlockDatabase);
        v("_unlockCamera", _unlockCamera);
        v("_unlockHeaderText", _unlockHeaderText);
        v("_unlockLocomotiveContainer", _unlockLocomotiveContainer);
        v("_unlockLocomotiveImage", _unlockLocomotiveImage);
        v("_unlockLocomotiveText", _unlockLocomotiveText);
        v("_unlockWagonsContainer", _unlockWagonsContainer);
        v("_wagonImages", _wagonImages);
        v("_claimText", _claimText);
        v("_claimButton", _claimButton);
        v("_tween", _tween);
        v("_backgroundTransform", _backgroundTransform);
        v("_slotsPerRow", _slotsPerRow);
        v("_slotSpacing", _slotSpacing);
        v.Inject(container);
    }

    void Awake() override;

    // Whether the level (0-based, as stored before the win counts it) unlocks anything.
    bool CanShowUnlock(int level) const;
    void ShowUnlock(int level);
    // The claim button's action.
    void Close();
    // Endless pulses of what has just popped in.
    void AnimateClaimText();
    void AnimateUnlocked(Transform& unlocked);

    // The display copy of the unlocked locomotive; null before one is shown.
    GameObject* ShownLocomotive() const { return _shownLocomotive.Get(); }

    DiContainer* container = nullptr;

private:
    void ShowWagons(const UnlockableWagons& unlock);
    void ShowLocomotive(const UnlockableLocomotive& unlock);
    void SpawnDisplayCopy(const DataLocomotive& locomotive);
    void FilmFrom(LocomotiveType type);
    // The container's own steps (its disabled sequence) played by the popup's chain instead.
    const std::vector<DataTween>& StepsOf(const Ref<GameObject>& unlockContainer) const;
    void AppendStep(const DataTween& step, std::function<void()> afterwards);
    std::function<void()> PulseAfterwards(const DataTween& step);
    void AppendPop(const Ref<GameObject>& target, float duration, std::function<void()> afterwards);
    void SetHeader(const char* text);
    // The shown slots in rows of `_slotsPerRow`, each row and the block of rows centred, so one card
    // or three sit in the middle rather than where a full set would put them.
    void ArrangeSlots(const std::vector<LvlUpUIButton*>& shown) const;

    const UnlockDatabase* _unlockDatabase = nullptr;
    Ref<Camera> _unlockCamera;
    Ref<Text> _unlockHeaderText;
    Ref<GameObject> _unlockLocomotiveContainer;
    Ref<RawImage> _unlockLocomotiveImage;
    Ref<Text> _unlockLocomotiveText;
    Ref<GameObject> _unlockWagonsContainer;
    std::vector<Ref<LvlUpUIButton>> _wagonImages;
    Ref<GameObject> _claimText;
    Ref<GameObject> _claimButton;
    Ref<SequenceTweenAnimations> _tween;
    Ref<Transform> _backgroundTransform;
    int _slotsPerRow = 2;
    // From one slot's centre to the next one's, across a row and down the rows.
    Vec2 _slotSpacing{430, 390};

    Ref<GameObject> _shownLocomotive;
    std::shared_ptr<RenderTexture> _picture;
};

}  // namespace petri
