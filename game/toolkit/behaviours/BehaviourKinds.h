#pragma once

namespace petri {

// The small scene behaviours and the outline settings, for content loading.
void RegisterBehaviourKinds();

}  // namespace petri
