/*
 * Answers from the local interface list whether a network seems present, unless an override is
 * set. The override is one atomic int with three states, so it can be set and read from different
 * threads without a lock.
 */
#include "engine/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

namespace tt {

namespace {
enum : int { NO_OVERRIDE = -1, FORCED_OFF = 0, FORCED_ON = 1 };
std::atomic<int> override{NO_OVERRIDE};

bool HasUpNonLoopbackInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // ifa_addr can be null for an interface without an address; such an entry does not count.
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next)
        found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return found;
}
}  // namespace

bool Reachability::IsReachable() {
    const int forced = override;
    return forced == NO_OVERRIDE ? HasUpNonLoopbackInterface() : forced == FORCED_ON;
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    override = reachable ? (*reachable ? FORCED_ON : FORCED_OFF) : NO_OVERRIDE;
}

}  // namespace tt
