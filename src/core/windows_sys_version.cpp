/*
 * Turns a Windows version record into one small code number. GetWindowsVersionCode asks
 * ReadOsVersionInfo first and classifies only a successful answer; as that query returns false
 * here, it ends at 0, and WindowsVersionCodeOf does its work only for callers that pass a record
 * themselves.
 */
#include "core/windows_sys_version.h"

namespace xv {

bool ReadOsVersionInfo(OsVersionInfo& info) {
  info = OsVersionInfo{};
  return false;
}

std::uint8_t WindowsVersionCodeOf(const OsVersionInfo& info, std::uint16_t processorArchitecture,
                                  bool serverR2) {
  // Every product type but 1 counts as a server, also the 0 of a cleared record: 6.1 then gives
  // 13, a workstation 14.
  const bool workstation = info.productType == 1;
  const std::uint32_t major = info.majorVersion;
  const std::uint32_t minor = info.minorVersion;
  if (major == 4) {
    if (minor == 0) return 1;
    if (minor == 1) return 2;
    if (minor == 9) return 3;
    return 0;
  }
  if (major == 5) {
    switch (minor) {
      case 0:
        return workstation ? 4 : 5;
      case 1:
        return 6;
      case 2:
        if (workstation && processorArchitecture == kProcessorArchitectureAmd64) return 7;
        // Home Server is told by the whole suite mask, not by its bit alone.
        if (info.suiteMask == 0x8000) return 9;
        // The suite mask is tested first: 0x8000 gives 9 even with serverR2 set.
        return serverR2 ? 10 : 8;
      default:
        return 0;
    }
  }
  if (major == 6) {
    switch (minor) {
      case 0:
        return workstation ? 11 : 12;
      case 1:
        return workstation ? 14 : 13;  // the other way round from 6.0 and 6.2
      case 2:
        return workstation ? 15 : 16;
      case 3:
        return workstation ? 17 : 0;
      default:
        return 0;
    }
  }
  return 0;
}

std::uint8_t GetWindowsVersionCode() {
  OsVersionInfo info;
  if (!ReadOsVersionInfo(info)) return 0;
  return WindowsVersionCodeOf(info, 0, false);
}

void StartCom() {}
void StopCom() {}

}  // namespace xv
