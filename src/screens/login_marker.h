// TOrb_ForTeststr: the login marker, an always empty file "\prlfile\login.dat" under the resource
// root that every login attempt creates or truncates, for the launcher to look at.
#pragma once

namespace xv {

inline constexpr char kLoginMarkerPath[] = "prlfile\\login.dat";

class TOrb_ForTeststr {
 public:
  // Mode 1: when the marker exists, opens it for reading and closes it again. Mode 2: creates it
  // or truncates it to zero length. False, with the failure in the error log, when the file
  // cannot be opened or written; the login goes on without it.
  bool TouchLoginMarker(int mode);
};

// The one marker object, created by the main window at start-up.
TOrb_ForTeststr* LoginMarker();
void CreateLoginMarker();
void DestroyLoginMarker();
// Through the one object, or a passing one when start-up has not created it.
bool TouchLoginMarker(int mode);

}  // namespace xv
