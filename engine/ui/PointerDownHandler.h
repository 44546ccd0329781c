#pragma once
#include "engine/ui/PointerEventData.h"

namespace petri {

// Told when a pointer goes down on it (or on a child that does not handle it itself).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace petri
