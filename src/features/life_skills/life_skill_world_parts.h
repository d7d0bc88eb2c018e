// The advanced skills' holder and the furnace's frame step handed to the scene: the world
// creation makes the holder, and the managers' update ticks both.
#pragma once

namespace xv {

void RegisterLifeSkillWorldParts();

}  // namespace xv
