// The own character made ready for a manual's study: every bound of the study check met, with
// `art` known at level 150 in the first art slot.
#pragma once

#include <cstdint>

#include "world/characters/role/qe_role.h"

namespace xv::test {

inline void MakeReadyForManualStudy(Tqe_Role& r, std::uint16_t art) {
  r.MaxJing = r.Jing = 1000;
  r.MaxShen = r.Shen = 1000;
  r.MaxQi = 9000;
  r.LearningPoints = 65200;
  r.ReadingLevel = 100;
  r.Experience = 20000000;
  r.SchoolSkillLevel = 100;
  for (RoleSkill& s : r.BasicSkills) s.Level = 100;
  r.MartialArts[0] = {0, 150, 0, art};
  r.ArtCount = 1;
}

}  // namespace xv::test
