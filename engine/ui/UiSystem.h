#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/PointerSample.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerDispatcher.h"

namespace petri {

class Canvas;
class Graphic;
class HorizontalLayoutGroup;

// The interface of a world: lays the canvases out on the screen, delivers pointer input to their
// elements and draws them into a DrawList2D for the renderer, which draws it over the scene.
class UiSystem : public WorldService {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // The enabled layout groups, so a frame's layout finds them without a walk over every element.
    void Register(HorizontalLayoutGroup& group);
    void Unregister(HorizontalLayoutGroup& group);

    // Delivers the pointer steps received since the last call: a press or release to what lies
    // under it then, a move to what it pressed.
    // The world's render hook runs it every frame.
    void ProcessPointers();
    // Fits the canvases to the screen, rebuilds the layout groups whose rows changed and places the
    // dirty parts of the canvases' trees. It runs once a frame; a call later in the frame does
    // something only when a rectangle was marked since.
    void Layout();
    // Totals since the interface started, to see what the layout did.
    struct LayoutCounts {
        std::uint64_t passes = 0;  // layouts that placed or rebuilt something
        std::uint64_t placed = 0;  // rectangles placed
        std::uint64_t rebuilt = 0;  // layout groups rebuilt
    };
    const LayoutCounts& Counts() const { return _counts; }
    // Pointers, layout, then this frame's picture.
    const DrawList2D& BuildDrawList();
    const DrawList2D& DrawList() const { return _drawList; }
    // The topmost pointer target under a screen point: later canvases, later siblings and children
    // lie over earlier ones.
    GameObject* Raycast(Vec2 screenPoint);

    // A button or toggle acted on a click: the one place where the game hears every tap.
    Event<> controlUsed;

private:
    struct Entry {
        Graphic* graphic;
        float alpha;
        bool raycastable;
    };

    std::vector<Entry> CollectInDrawOrder() const;
    void Collect(const Transform& node, float alpha, bool raycasts, std::vector<Entry>& out) const;
    void RebuildLayoutGroups();

    World& _world;
    Event<>::Key _renderKey;
    Event<const PointerSample&>::Key _pointerKey;
    std::vector<Canvas*> _canvases;  // in order of enabling
    std::vector<HorizontalLayoutGroup*> _layoutGroups;
    std::vector<PointerSample> _pending;
    PointerDispatcher _dispatcher;
    DrawList2D _drawList;
    LayoutCounts _counts;
    // What the last layout saw: the frame, the marking count and the screen.
    long long _laidOutFrame = -1;
    std::uint64_t _laidOutMarks = 0;
    Vec2 _laidOutScreen;
};

}  // namespace petri
