// TOds_StudyWugon: the window to learn martial arts from an NPC. So far what the NPC's study
// effect fills in (the arts offered with their ids and levels, the NPC, the master text) and its
// showing; the study itself is not built.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_StudyWugon : public Tqe_Form {
 public:
  void AddArt(Bytes name, std::int32_t id, std::int32_t level);
  // Lists the own basic skills (ids 8001..8015) and shows the window.
  void FillBasicSkills(std::int32_t mode);

  std::vector<Bytes> ArtNames;
  std::vector<std::int32_t> ArtIds;
  std::vector<std::int32_t> ArtLevels;
  std::uint16_t NpcId = 0;
  Bytes MasterText;
  std::vector<std::int32_t> BasicSkillIds;
};

// The window registry's study row: made on first use, opened with (NPC id, mode).
void RegisterStudyWindow();

}  // namespace xv
