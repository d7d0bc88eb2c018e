// How much physical memory the system can still hand out.
#pragma once

#include <cstdint>

namespace xv::platform {

// Bytes of physical memory available to new allocations (MemAvailable); 0 when unknown.
std::uint64_t AvailablePhysicalMemory();

}  // namespace xv::platform
