#pragma once
#include "engine/ui/PointerEventData.h"

namespace petri {

// Told when a pointer that went down on it comes up, wherever that is.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace petri
