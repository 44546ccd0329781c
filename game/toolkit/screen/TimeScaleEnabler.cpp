/*
 * Writes the shared time scale on enable and disable without saving the earlier value, so the
 * latest write wins.
 */
#include "game/toolkit/screen/TimeScaleEnabler.h"

#include "engine/scene/Time.h"

namespace petri {

void TimeScaleEnabler::OnEnable() { Time::SetTimeScale(enableTimeScale); }

void TimeScaleEnabler::OnDisable() { Time::SetTimeScale(disableTimeScale); }

}  // namespace petri
