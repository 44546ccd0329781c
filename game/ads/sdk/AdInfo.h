#pragma once
#include <string>

namespace petri {

// What the mediation SDK tells about one advertisement; the placement is the one given to show.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Placement;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace petri
