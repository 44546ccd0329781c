/*
 * Buffers the event before any flush, so an event with UseBuffer set leaves in that same batch.
 */
#include "game/ads/analytics/AnalyticsEvents.h"

#include "game/ads/analytics/AnalyticsSdk.h"

namespace petri {

void AnalyticsEvents::SendEvent(const DataEvent& data) {
    AnalyticsSdk& sdk = AnalyticsSdk::Current();
    sdk.ReportEvent(data.Message, data.Parameters);
    if (data.UseBuffer) sdk.SendBufferedEvents();
}

}  // namespace petri
