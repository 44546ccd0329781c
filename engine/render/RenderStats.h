#pragma once

namespace petri {

// What the last frame drew: the numbers the batching is judged by.
struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int particles = 0;
    int interfaceQuads = 0;
};

}  // namespace petri
