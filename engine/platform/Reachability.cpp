#include "engine/platform/Reachability.h"

namespace petri {

// The desktop build's ad network and analytics are local stand-ins; there is no service to reach.
NetworkReachability Reachability::InternetReachability() { return NetworkReachability::NotReachable; }

}  // namespace petri
