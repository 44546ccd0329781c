#pragma once
#include "engine/ui/PointerEventData.h"

namespace petri {

// Told when a pointer that went down on it moves: a drag begins once it has moved far enough from
// where it went down, then every move, then the end when it comes up.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
    // Handlers that follow the pointer from the first pixel start dragging at once.
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace petri
