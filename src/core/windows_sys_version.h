// The running Windows release as one small code number, and COM start-up. The client runs on
// Linux here, so the code is always 0 ("unknown") and COM needs no start-up.
#pragma once

#include <cstdint>

namespace xv {

// The fields of the system's extended version record that the code depends on.
struct OsVersionInfo {
  std::uint32_t size = 0;  // 0 after a failed query
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint8_t productType = 0;  // 1 = workstation
  std::uint16_t suiteMask = 0;
};

inline constexpr std::uint16_t kProcessorArchitectureAmd64 = 9;

// Clears the record and asks the system for it. There is no Windows version to read on this
// platform: the answer is always false, with the size left 0.
bool ReadOsVersionInfo(OsVersionInfo& info);

// The code of a version record (1..17, 0 for unknown), given the processor architecture and
// whether the system reports itself as Server 2003 R2.
std::uint8_t WindowsVersionCodeOf(const OsVersionInfo& info, std::uint16_t processorArchitecture,
                                  bool serverR2);

// The code of the running system: 0 here, so the main window never switches the desktop to
// 16 bits per pixel (it does so only for 15 and 17, Windows 8 and 8.1).
std::uint8_t GetWindowsVersionCode();

// COM start-up and shut-down around the client's run. Nothing on this platform uses COM; the
// two calls keep the start-up order visible and do nothing.
void StartCom();
void StopCom();

}  // namespace xv
