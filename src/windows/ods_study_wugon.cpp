#include "windows/ods_study_wugon.h"

#include <memory>
#include <string>

#include "core/xv_log.h"
#include "ui/window_registry.h"

namespace xv {

namespace {
constexpr std::int32_t kFirstBasicSkill = 8001, kLastBasicSkill = 8015;
}  // namespace

void TOds_StudyWugon::AddArt(Bytes name, std::int32_t id, std::int32_t level) {
  ArtNames.push_back(std::move(name));
  ArtIds.push_back(id);
  ArtLevels.push_back(level);
}

void TOds_StudyWugon::FillBasicSkills(std::int32_t mode) {
  BasicSkillIds.clear();
  for (std::int32_t id = kFirstBasicSkill; id <= kLastBasicSkill; ++id) BasicSkillIds.push_back(id);
  SetVisible(true);
  LogInfo("TOds_StudyWugon.FillBasicSkills(" + std::to_string(mode) + ")! NPC " + std::to_string(NpcId) + ", " +
          std::to_string(ArtIds.size()) + " arts; the study is not built yet");
}

void RegisterStudyWindow() {
  RegisterWindowKind(RegisteredWindow::StudyArts,
                     {[] { return std::make_unique<TOds_StudyWugon>(); },
                      [](Tqe_GrBasic& window, std::int32_t npcId, std::int32_t mode) {
                        auto& study = static_cast<TOds_StudyWugon&>(window);
                        study.NpcId = static_cast<std::uint16_t>(npcId);
                        study.FillBasicSkills(mode);
                      }});
}

}  // namespace xv
