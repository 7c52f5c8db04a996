#pragma once
// Every device-backed resource (texture, render texture, mesh, shader) gets a process-unique id, which
// devices use as the key of their GPU objects.
#include <cstdint>

namespace tt {

std::uint64_t AllocateResourceId();

}  // namespace tt
