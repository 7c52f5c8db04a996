// Whether the device has a network to reach. The check looks only at the local network interfaces
// (no traffic is sent); --offline, the script step "network" and tests override it.
#pragma once

#include <optional>

namespace tt {

class Reachability {
public:
    static bool IsReachable();
    // Set: every check answers this until cleared with nullopt.
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace tt
