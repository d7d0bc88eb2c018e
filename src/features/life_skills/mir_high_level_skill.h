// Tmir_HighLevelSkill: the advanced life skill work of the own character and its periodic
// requests. Until the advanced skills are built no work runs.
#pragma once

#include <cstdint>

namespace xv {

class Tmir_HighLevelSkill {
 public:
  void Update() {}

  std::int32_t ActiveItem = 0;  // non-zero while a skill's item is in use
};

Tmir_HighLevelSkill* HighLevelSkill();

// Gives the scene's world creation the maker of the advanced skills.
void RegisterLifeSkillWorldParts();

}  // namespace xv
