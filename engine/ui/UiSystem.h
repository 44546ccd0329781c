#pragma once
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
    // Fits the canvases to the screen and places their trees, layout groups included.
    void Layout();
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
    void RebuildLayoutGroups() const;

    World& _world;
    Event<>::Key _renderKey;
    Event<const PointerSample&>::Key _pointerKey;
    std::vector<Canvas*> _canvases;  // in order of enabling
    std::vector<HorizontalLayoutGroup*> _layoutGroups;
    std::vector<PointerSample> _pending;
    PointerDispatcher _dispatcher;
    DrawList2D _drawList;
};

}  // namespace petri
