/*
 * Hands out ids from an atomic counter starting at 1.
 */
#include "engine/render/resource_id.h"

#include <atomic>

namespace tt {

std::uint64_t AllocateResourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace tt
