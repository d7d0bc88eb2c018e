#include "features/sects/sect_windows.h"

#include <string_view>

#include "features/sects/ods_faction_rule.h"
#include "features/sects/ods_my_faction_form.h"
#include "features/sects/rule_pages.h"
#include "features/sects/sect_duties.h"
#include "features/sects/sect_fields.h"
#include "features/sects/sect_notes.h"
#include "features/sects/sect_points.h"
#include "messages/family_common.h"
#include "messages/sect_child_message.h"
#include "messages/sect_messages.h"
#include "screens/qe_command_form.h"
#include "windows/sect_lists.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using sect_fields::OwnHeadsSect;

void OpenRules(Tqe_StageCtrl&, std::string_view body) { OpenFactionRule(OwnHeadsSect() ? 1 : 2, body); }

void MergePollOrDuties(Tqe_StageCtrl&, std::string_view body) {
  if (TOds_MyFactionForm* window = SectWindow(); window != nullptr && window->MergeCheck != 0) {
    window->TakeMergePoll(body);
    return;
  }
  if (SectDutyWindow() != nullptr) return;
  // The duty assignment for the head coming from the head's page, the status otherwise.
  const bool manages = OwnHeadsSect() && CommandForm().SectPage == 1;
  OpenSectDutyWindow(manages ? 1 : 2).Fill(body);
}

void OpenSkillPoints(Tqe_StageCtrl&, std::string_view body) {
  // A body too short for the points and the ten values opens nothing.
  if (SectFeatureWindow() != nullptr || body.size() < TOds_MyFactionFeature::kBodyBytes) return;
  OpenSectFeatureWindow().Fill(0, body);
}

void OpenNotes(Tqe_StageCtrl&, std::string_view body) {
  if (SectNotesWindow() == nullptr) OpenSectNotesWindow().Fill(body);
}

}  // namespace

void RegisterSectWindows() {
  SubCodeRouter& router = SectAndChildRouter();
  router.Register(6, OpenRules);
  router.Register(7, MergePollOrDuties);
  router.Register(20, OpenSkillPoints);
  router.Register(27, OpenNotes);
  for (const std::uint8_t list : {8, 17, 24, 43, 49})
    router.Register(list, [list](Tqe_StageCtrl&, std::string_view body) { BuildServerList(191, list, body); });
  router.Register(48, [](Tqe_StageCtrl&, std::string_view body) { BuildServerList(255, 107, body); });
  SectPorts().openSkillPointWindow = [](std::uint8_t sectType) {
    if (SectFeatureWindow() != nullptr) return;
    // A founding of type 0 has no body to fill from: a window left unshown would refuse every
    // later skill-point answer.
    if (!OpenSectFeatureWindow().Fill(sectType, {})) DestroySectFeatureWindow();
  };
  RegisterSectLists();
  RegisterRulePages();
}

}  // namespace xv
