// Arbitrary bodies for the event message's duel and NPC tournament sub-codes (169/12..24 and
// 33..36) and the activity message's encounter battles and appearance notices (50/22, 50/90),
// one world kept across inputs and every port recording: a body is handled or refused with the
// game's error, and nothing may read past it or outside the role table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "core/net_common.h"
#include "handler_fuzz_world.h"
#include "messages/activity_message.h"
#include "messages/contest_ports.h"
#include "messages/event_message.h"
#include "support/fuzz_target.h"
#include "support/messages/recording_family_ports.h"

namespace {

constexpr std::array<std::uint8_t, 17> kEventSubCodes = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 33, 34, 35, 36};

void ContestWorldOnce() {
  static bool made = [] {
    xv::fuzz::HandlerWorld();
    xv::CreateNetCommon();
    xv::StageCtrl()->EnterStage(xv::kStageLogin);
    xv::RegisterActivitySubCodes();
    xv::RegisterEventSubCodes();
    auto* recording = new xv::test::RecordingFamilyPorts;  // kept for the whole run
    recording->RandomDraws = {3, 1, 4};
    xv::Ports().cancelTimedQuestion = [] {};
    static bool roleChoice = false;
    xv::ContestPorts& contest = xv::ContestPortSet();
    contest.roleChoiceExists = [] { return roleChoice; };
    contest.openRoleChoice = [](std::uint8_t) { roleChoice = !roleChoice; };
    contest.showNpcRace = [](std::uint8_t, std::string_view) { return true; };
    contest.setNpcRaceLines = [](std::vector<xv::Bytes>) { return true; };
    return true;
  }();
  (void)made;
}

void EventSubCode(xv::Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  xv::HandleEventMessage(std::string(1, static_cast<char>(kEventSubCodes[static_cast<std::uint8_t>(body[0]) %
                                                                          kEventSubCodes.size()])) +
                         std::string(body.substr(1)));
}
void EncounterBattle(xv::Tqe_StageCtrl&, std::string_view body) { xv::RecvActivityMessage("\x16" + std::string(body)); }
void AppearanceNotice(xv::Tqe_StageCtrl&, std::string_view body) { xv::RecvActivityMessage("\x5A" + std::string(body)); }

constexpr std::array<xv::fuzz::Handler, 3> kContestHandlers = {EventSubCode, EncounterBattle, AppearanceNotice};

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_contest_answers) {
  ContestWorldOnce();
  xv::StageCtrl()->Commute().ClearSendQueues();
  return xv::fuzz::RunHandlerInput(kContestHandlers, data, size);
}
