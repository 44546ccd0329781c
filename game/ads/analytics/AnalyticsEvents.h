#pragma once
#include "game/ads/analytics/DataEvent.h"

namespace petri {

// The one place that hands a prepared event to the analytics back end.
class AnalyticsEvents {
public:
    static void SendEvent(const DataEvent& data);
};

}  // namespace petri
