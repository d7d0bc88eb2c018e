/*
 * Carries out small stage operations whose state lives in the stage controller, while windows and
 * battle values are reached through the event ports. An unset port makes its step do nothing. The
 * timed-effect hook expects a begin and an end for each effect, because the end restores what the
 * begin saved.
 */
#include "messages/stage_operations.h"

#include <string>

#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_ini.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint16_t kRangeHalvingEffect = 27173;
constexpr std::uint8_t kConfessionCode = 0x31, kConfessionFamily = 0xB3, kConfessionAnswer = 0x02;

// The effects whose start changes the battle's commands: the sets' pieces of the seven schools.
struct EffectRange {
  std::uint16_t first, last;
};
// Both ends of a range belong to it: 11180 and 11184 match, 11185 does not.
constexpr EffectRange kCommandEffects[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                           {15119, 15123}, {15901, 15906}, {18120, 18124}};

bool ChangesCommands(std::uint16_t effectId) {
  for (const EffectRange& r : kCommandEffects)
    if (effectId >= r.first && effectId <= r.last) return true;
  return false;
}

}  // namespace

bool IsTitleHiddenId(const Tqe_StageCtrl& ctrl, std::int32_t id) { return ctrl.Families.TitleHidden.Holds(id); }

void HandleTitleHiddenIds(Tqe_StageCtrl& ctrl, std::string_view body) {
  auto& hidden = ctrl.Families.TitleHidden;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint32_t id = in.DWord();
    // Keeps the stored ids within the positive range of the signed id that IsTitleHiddenId takes.
    if ((id & 0x80000000u) != 0) throw RangeError("message 169/208: an id with its top bit set");
    // Tested before the write so that Count never passes the array's end. Nothing here empties the
    // list: ids add up over messages, and a repeated id takes another slot.
    if (hidden.Count == hidden.Ids.size()) throw RangeError("message 169/208: more than 200 ids");
    hidden.Ids[hidden.Count++] = id;
  }
}

void RegisterStageOperationSubCodes(SubCodeRouter& router) { router.Register(kTitleHiddenSubCode, HandleTitleHiddenIds); }

void OpenMoneyButtonWindow(int buttonId) {
  const EventPorts& ports = EventPortSet();
  if (buttonId == 0 && ports.openMall) ports.openMall();
  if (buttonId == 1 && ports.openTopUp) ports.openTopUp();
}

void OnTimedEffect(Tqe_StageCtrl& ctrl, std::uint16_t effectId, int phase) {
  const EventPorts& ports = EventPortSet();
  // A move range is only present during a battle, so its presence serves as the battle test; past
  // this line inBattle also means that the port is set and can be called.
  const bool inBattle = ports.playerMoveRange && ports.playerMoveRange().has_value();
  if (phase == 0 && effectId == kRangeHalvingEffect) {
    ctrl.RangeHalved = 1;
    if (!inBattle) return;
    const std::uint8_t range = *ports.playerMoveRange();
    // Saved before the change because halving loses the remainder: 5 becomes 2, and doubling that
    // would give back only 4. A range of 1 is saved but not halved, as 1 / 2 would leave 0.
    ctrl.SavedRange = range;
    if (range > 1 && ports.setPlayerMoveRange) ports.setPlayerMoveRange(static_cast<std::uint8_t>(range / 2));
  } else if (phase == 0 && ChangesCommands(effectId)) {
    if (inBattle && ports.setCommandAvailability) ports.setCommandAvailability();
  } else if (phase == 1 && effectId == kRangeHalvingEffect) {
    ctrl.RangeHalved = 0;
    // Out of a battle the saved range waits for a later end.
    if (!inBattle) return;
    if (ports.setPlayerMoveRange) ports.setPlayerMoveRange(ctrl.SavedRange);
    ctrl.SavedRange = 0;
  }
}

void AnswerConfession(bool answer, std::int32_t tag) {
  // The tag is the asker's id, and -1 stands for no asker, so neither a yes nor a no is sent.
  if (tag == -1) return;
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  TNetCommon_Write message;
  for (std::uint8_t b : {kConfessionCode, kConfessionFamily, kConfessionAnswer, static_cast<std::uint8_t>(answer ? 1 : 2)})
    message.WriteByte(b);
  message.WriteInteger(tag);
  ctrl->Commute().QueueMessage(message.GetBuffer());
}

void CheckServerIni(const platform::GameFiles& programFiles) {
  // The entry goes on without the file (the server list then offers none); the general log says
  // it once.
  static bool logged = false;
  // The file is read on every call, even after the line was logged; the flag only silences later
  // failures.
  if (ReadServerIni(programFiles) || logged) return;
  logged = true;
  LogInfo("server.ini cannot be read");
}

}  // namespace xv
