#pragma once
#include "engine/core/Vec3.h"

namespace petri {

class ArenaBorders;

// The light, the camera and the arena borders the close-up developer scenes share.
void AddSunAndCamera(Vec3 cameraPosition, float cameraPitch);
// Borders from (-halfWidth, halfLength) to (halfWidth, -halfLength).
ArenaBorders& AddArenaBorders(float halfWidth, float halfLength);

}  // namespace petri
