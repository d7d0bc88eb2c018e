// The captain's part of building a ship's part in the dock, shared by the dock case and the town's
// player path: an empty builder place pressed, the part list's first row picked, the player
// standing near hired by name and salary; once the part is built it is dragged from the store into
// a fitting place and out onto the discard area, and the bar's leave button closes the dock.
#pragma once

#include <ostream>

#include "test_server/scene_dock.h"
#include "tools/play_session.h"

namespace xv {

struct ShipPartSteps {
  // The frames after the first press where the part stands built, and where the steps end.
  static constexpr int kBuiltFrame = 200, kFrames = 340;

  // Builder place 1, the part list's first row, the hire button; store column 2, fitting place 2
  // (slot 2), the discard area and the bar's leave button.
  static void Write(std::ostream& s, int press) {
    constexpr int kPlaceX = 742, kPlaceY = 107, kRowX = 262, kRowY = 112, kHireX = 347, kHireY = 426;
    constexpr int kColumnX = 190, kColumnY = 555, kSlotX = 355, kSlotY = 110, kDiscardX = 730, kDiscardY = 560;
    constexpr int kLeaveX = 30, kLeaveY = 500;
    const int built = press + kBuiltFrame;
    Click(s, press, kPlaceX, kPlaceY);
    Click(s, press + 30, kRowX, kRowY);
    Click(s, press + 60, kHireX, kHireY);
    s << press + 90 << " text " << test_server::dock_scene::kHelperName << '\n' << press + 100 << " key 13\n";
    s << press + 130 << " text 100\n" << press + 140 << " key 13\n";
    s << built - 5 << " move " << kColumnX << ' ' << kColumnY << '\n';
    Drag(s, built + 20, kColumnX, kColumnY, kSlotX, kSlotY);
    Drag(s, built + 60, kSlotX, kSlotY, kDiscardX, kDiscardY);
    Click(s, built + 100, kLeaveX, kLeaveY);
  }
};

}  // namespace xv
