#pragma once
#include "engine/ui/PointerEventData.h"

namespace petri {

// Told when a pointer goes down and comes up again on it.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace petri
