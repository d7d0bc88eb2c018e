// ROV_PhCamera: the side file written beside every screenshot (client/shot_info holds its
// format): the own character and what is around it gathered from the world or the battle.
#pragma once

#include <string_view>
#include <vector>

#include "client/shot_info.h"

namespace xv {

class ROV_PhCamera {
 public:
  // The side file of the shot at `shotPath` (a game path under the resource root); false when
  // it cannot be written. `mode` is 2 while a battle exists, else 1.
  static bool WriteShotInfo(std::string_view shotPath, int mode, double shotTime);
  // The characters, then the shown NPCs, within 400 x 300 pixels of the own character, at most
  // 250, with their positions on the screen.
  static std::vector<ShotRecord> CollectVisible();
};

}  // namespace xv
