#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace petri {

class MediationSdk;

// The simulated network's picture. While a full-screen advertisement runs: the screen dimmed (taps
// stop there), an "Advertisement" card with what kind it is, the seconds left, and the skip and close
// buttons when they may be used. While the banner shows: a strip at the bottom of the screen.
class NetworkAdScreen : public Component {
public:
    // The banner strip's height in units of a 1080 x 1920 reference canvas; the game's screens keep
    // a band this high free at their bottom.
    static constexpr float kBannerHeight = 160;

    // Builds the screen on its own canvas, under the SDK's object, above every other interface.
    static NetworkAdScreen& Build(MediationSdk& sdk);

    void LateUpdate() override { Refresh(); }

    bool IsCardShown() const { return _fullscreen->ActiveSelf(); }
    bool IsBannerShown() const { return _banner->ActiveSelf(); }
    // Where the strip covers the screen, shown or not.
    Rect BannerScreenRect() const;
    const Text& KindText() const { return *_kind; }
    const Text& CountdownText() const { return *_countdown; }
    Button& SkipButton() const { return *_skip; }
    Button& CloseButton() const { return *_close; }

private:
    void Refresh();

    MediationSdk* _sdk = nullptr;
    GameObject* _fullscreen = nullptr;
    GameObject* _banner = nullptr;
    Text* _kind = nullptr;
    Text* _countdown = nullptr;
    Button* _skip = nullptr;
    Button* _close = nullptr;
};

}  // namespace petri
