#pragma once
#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/Rect.h"

namespace petri {

// The device screen: size in pixels, density, the safe area (the part not covered by notches and
// rounded corners; origin at the lower left) and the refresh rate. The window layer keeps it
// current; headless runs and tests keep the portrait default or set their own.
class Screen : public WorldService {
public:
    struct Resolution {
        int width;
        int height;
        int refreshRate;
    };

    static int Width() { return Current()._width; }
    static int Height() { return Current()._height; }
    static float Dpi() { return Current()._dpi; }
    static Rect SafeArea() { return Current()._safeArea.value_or(Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())}); }
    static Resolution CurrentResolution() { return {Width(), Height(), Current()._refreshRate}; }
    // Window coordinates are in points; on high-density displays a point covers several pixels.
    static float PixelsPerPoint() { return Current()._pixelsPerPoint; }

    // Sizes below one pixel are raised to one, so ratios and fractions of the screen stay defined.
    static void SetSize(int width, int height);
    // Until set, the safe area is the whole screen.
    static void SetSafeArea(Rect area) { Current()._safeArea = area; }
    static void SetDpi(float dpi) { Current()._dpi = dpi; }
    static void SetPixelsPerPoint(float pixelsPerPoint) { Current()._pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1; }
    static void SetRefreshRate(int hertz) { Current()._refreshRate = hertz; }

private:
    static Screen& Current() { return World::Instance().Service<Screen>(); }

    int _width = 1080;
    int _height = 1920;
    float _dpi = 160;
    float _pixelsPerPoint = 1;
    int _refreshRate = 60;
    std::optional<Rect> _safeArea;
};

}  // namespace petri
