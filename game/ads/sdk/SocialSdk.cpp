/*
 * Sets a process-wide flag and logs a line, nothing more.
 */
#include "game/ads/sdk/SocialSdk.h"

#include "engine/core/Log.h"

namespace petri {

void SocialSdk::Init() {
    _initialized = true;
    Log::Info("Social SDK initialised.");
}

}  // namespace petri
