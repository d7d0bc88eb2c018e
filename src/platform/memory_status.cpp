/*
 * Takes the kernel's estimate from /proc/meminfo, or sysconf's count of free pages when no usable
 * line is found.
 */
#include "platform/memory_status.h"

#include <unistd.h>

#include <exception>
#include <fstream>
#include <string>
#include <string_view>

namespace xv::platform {

std::uint64_t AvailablePhysicalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  static constexpr std::string_view kKey = "MemAvailable:";
  for (std::string line; std::getline(meminfo, line);) {
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    try {
      // stoull skips the padding and stops at the unit, kB: "  2048 kB" gives 2097152 bytes.
      return std::stoull(line.substr(kKey.size())) * 1024;
    } catch (const std::exception&) {
      break;
    }
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure, which the cast would turn into a huge size.
  return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
}

}  // namespace xv::platform
