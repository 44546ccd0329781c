/*
 * Builds the simulated network's ad screen in code and keeps it in step with the SDK. Build
 * creates a canvas under the SDK's object with two independent parts, a full-screen card and a
 * banner strip, and stores references to the elements that change. Refresh reads the SDK's state
 * and sets visibility and texts from it, so it has to run again after that state changes. The
 * buttons only call SkipAd and CloseAd; the screen never ends an ad itself.
 */
#include "game/ads/sdk/NetworkAdScreen.h"

#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/sdk/MediationSdk.h"

namespace petri {
namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 1000;

// Left at their defaults, the anchors hold an element at its parent's centre. Where the two
// anchors differ on an axis, size is added to the parent's extent on that axis instead of being
// the full size.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
};

// Anchors spanning the whole parent, with no margin.
constexpr Placement kFill{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

GameObject& Element(const char* name, Transform& parent, const Placement& placement) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    // The cast is valid because CreateWith has just made the object with a RectTransform.
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return object;
}

Image& Panel(const char* name, Transform& parent, const Placement& placement, Color color, float cornerRadius = 0) {
    auto& image = Element(name, parent, placement).AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

Text& Label(const char* name, Transform& parent, const Placement& placement, std::string text, float size, bool bold,
            Color color) {
    auto& label = Element(name, parent, placement).AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Keeps the text from catching touches meant for the button or panel it lies on.
    label.SetRaycastTarget(false);
    return label;
}

// The image is the button's face and the caption is its child, so hiding the button's object hides
// both.
Button& LabelledButton(const char* name, Transform& parent, const Placement& placement, const char* caption, Color color) {
    Image& face = Panel(name, parent, placement, color, 24);
    Label("Caption", face.transform(), kFill, caption, 48, true, Palette::Text);
    return face.gameObject().AddComponent<Button>();
}

}  // namespace

NetworkAdScreen& NetworkAdScreen::Build(MediationSdk& sdk) {
    // Stays in scope until the function returns, so it covers the whole construction and the first
    // Refresh.
    World::BuildBatch batch(World::Instance());
    // As a child of the SDK's object, the screen stays with it across scene loads.
    GameObject& root = Element("AdNetworkScreen", sdk.transform(), kFill);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    // The game's canvases scale the same way, so the band they keep free matches the strip.
    canvas.SetMatchMode(ScreenMatchMode::Expand);
    auto& screen = root.AddComponent<NetworkAdScreen>();
    screen._sdk = &sdk;

    Image& dim = Panel("Fullscreen", root.transform(), kFill, Color::Black().WithAlpha(0.88f));
    screen._fullscreen = &dim.gameObject();
    Image& card = Panel("Card", dim.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1200}}, Palette::Wagon, 48);
    Transform& face = card.transform();
    // Anchored to the card's top edge and stretched across it: a width of -80 on the 900 wide card
    // leaves 820.
    Label("Title", face, {{0, 1}, {1, 1}, {0, -150}, {-80, 140}}, "Advertisement", 88, true, Palette::WagonTrim);
    screen._kind = &Label("Kind", face, {{0, 1}, {1, 1}, {0, -270}, {-80, 80}}, "", 40, false, Palette::WagonTrim);
    screen._countdown = &Label("Countdown", face, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 320}}, "", 240, true, Palette::Accent);
    // Skip and Close sit side by side: centred at -200 and 200 and 340 wide, they span -370 to -30
    // and 30 to 370, which leaves a gap of 60 within the card.
    screen._skip = &LabelledButton("Skip", face, {{0.5f, 0}, {0.5f, 0}, {-200, 140}, {340, 120}}, "Skip", Palette::PanelLight);
    screen._close = &LabelledButton("Close", face, {{0.5f, 0}, {0.5f, 0}, {200, 140}, {340, 120}}, "Close", Palette::Damage);
    screen._skip->onClick.Add([&sdk] { sdk.SkipAd(); });
    screen._close->onClick.Add([&sdk] { sdk.CloseAd(); });

    // Stretched along the bottom edge. Raising the centre by half the height makes the strip reach
    // from 0 to kBannerHeight.
    Image& strip = Panel("Banner", root.transform(), {{0, 0}, {1, 0}, {0, kBannerHeight / 2}, {0, kBannerHeight}}, Palette::Panel);
    Label("Caption", strip.transform(), kFill, "Advertisement", 44, true, Palette::Text);
    strip.SetRaycastTarget(true);
    screen._banner = &strip.gameObject();

    screen.Refresh();
    return screen;
}

Rect NetworkAdScreen::BannerScreenRect() const {
    return static_cast<RectTransform&>(_banner->transform()).ScreenRect();
}

void NetworkAdScreen::Refresh() {
    // Outside interactive mode ads finish without a player, so the card stays hidden even while
    // one is showing.
    const MediationSdk::ShownAd* ad = _sdk->IsInteractive() ? _sdk->Showing() : nullptr;
    _fullscreen->SetActive(ad != nullptr);
    _banner->SetActive(_sdk->IsBannerVisible());
    // With no ad the card is already inactive, so its old texts can stay until the next one
    // overwrites them.
    if (!ad) return;
    _kind->SetText(ad->Rewarded ? "Rewarded video: watch to the end for the reward" : "Interstitial");
    _countdown->SetText(ad->Countdown.IsRunning() ? std::to_string(ad->Countdown.SecondsShown()) : "");
    // Requiring a running countdown takes Skip away once the time is up, so a fully watched ad
    // cannot be ended without its reward from here.
    _skip->gameObject().SetActive(ad->Countdown.IsSkipVisible() && ad->Countdown.IsRunning());
    _close->gameObject().SetActive(ad->Countdown.IsCloseVisible());
}

}  // namespace petri
