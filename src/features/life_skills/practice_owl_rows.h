// Message 188's small character features: life-skill practice progress (54), the work item in
// use (55), the owl's finds, marks and flight (56, 58..60), the furnace servant dismissed (57),
// the experts who follow a character (62) and the meridian and third-turn marks (63, 96).
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

void ReadLifeSkillPractice(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowWorkItemInUse(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowOwlFound(Tqe_StageCtrl& ctrl, std::string_view body);
void DismissFurnaceServant(Tqe_StageCtrl& ctrl, std::string_view body);
void ClearOwlMarks(Tqe_StageCtrl& ctrl, std::string_view body);
void SetOwlMarks(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowOwlGone(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadExpertFollowers(Tqe_StageCtrl& ctrl, std::string_view body);
void SetMeridianMarks(Tqe_StageCtrl& ctrl, std::string_view body);
void SetThirdTurnMarks(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterPracticeOwlSubCodes(SubCodeRouter& estate);

}  // namespace xv
