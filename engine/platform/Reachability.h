#pragma once

namespace petri {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device can reach the network services the game talks to.
class Reachability {
public:
    static NetworkReachability InternetReachability();
    static bool HasNetworkAccess() { return InternetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace petri
