/*
 * Probes or empties the login marker file through one object that CreateLoginMarker makes and
 * DestroyLoginMarker frees. The free TouchLoginMarker forwards to that object, or to a temporary
 * one while none exists, so callers need no order.
 */
#include "screens/login_marker.h"

#include <memory>
#include <string>

#include "client/prl_files.h"
#include "core/xv_log.h"

namespace xv {
namespace {

std::unique_ptr<TOrb_ForTeststr>& MarkerInstance() {
  static std::unique_ptr<TOrb_ForTeststr> instance;
  return instance;
}

}  // namespace

bool TOrb_ForTeststr::TouchLoginMarker(int mode) {
  const platform::GameFiles& files = PrlRootFiles();
  if (mode == 1) {
    // A marker that does not exist yet counts as success; mode 1 fails just for a file that is
    // there but does not open.
    if (!files.FileExists(kLoginMarkerPath)) return true;
    if (files.OpenForReading(kLoginMarkerPath)) return true;
    LogError(std::string("Login marker cannot be opened: ") + kLoginMarkerPath);
    return false;
  }
  if (mode == 2) {
    // Written beside it and renamed into place; anything but a plain file at its name is refused.
    if (WritePrlFile(kLoginMarkerPath, "")) return true;
    LogError(std::string("Login marker cannot be written: ") + kLoginMarkerPath);
    return false;
  }
  // Modes other than 1 and 2 touch nothing and report success.
  return true;
}

TOrb_ForTeststr* LoginMarker() { return MarkerInstance().get(); }

void CreateLoginMarker() { MarkerInstance() = std::make_unique<TOrb_ForTeststr>(); }

void DestroyLoginMarker() { MarkerInstance().reset(); }

bool TouchLoginMarker(int mode) {
  if (TOrb_ForTeststr* marker = LoginMarker()) return marker->TouchLoginMarker(mode);
  TOrb_ForTeststr passing;
  return passing.TouchLoginMarker(mode);
}

}  // namespace xv
