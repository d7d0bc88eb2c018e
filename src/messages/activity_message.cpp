/*
 * Hands the body of message 50 to the handler registered for its first byte. The handlers sit in
 * one router shared by the whole program: RegisterActivitySubCodes fills it, and
 * RecvActivityMessage reads it for each message, so a sub-code has an effect only after
 * registration. The remaining functions cut names, shuffle numbers and end pending player actions,
 * reaching the windows through the optional callbacks in Ports().
 */
#include "messages/activity_message.h"

#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "messages/attribute_weapons.h"
#include "messages/battle_activity.h"
#include "messages/cross_server_messages.h"
#include "messages/clan_battle_messages.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/own_setting_rows.h"
#include "messages/quiz_messages.h"
#include "messages/roaming_event_npcs.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kLastActivity = 130;
constexpr std::size_t kRegionalNameBytes = 5;
constexpr std::size_t kNameBytes = 6;
constexpr int kMiniGameStop = 6;
constexpr int kStallStop = 25;
constexpr std::uint8_t kNoDropSwitch = 71;
constexpr std::uint8_t kNoDropOn = 1;
constexpr std::uint8_t kNoDropOff = 2;

// The router is built on the first call, so registration doesn't depend on the order in which
// static objects of different files are constructed.
SubCodeRouter& ActivityTable() {
  static SubCodeRouter router;
  return router;
}

// While the flag is set the own character's drops stop silently; values other than on and off
// leave it as it is.
void HandleNoDropSwitch(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint8_t value = BodyCursor(body).Byte();
  if (value == kNoDropOn) ctrl.NoDrop = true;
  if (value == kNoDropOff) ctrl.NoDrop = false;
}

}  // namespace

SubCodeRouter& ActivityRouter() { return ActivityTable(); }

void RecvActivityMessage(std::string_view body) {
  // An empty body throws even when there is no stage, because this test comes first; without a
  // stage, other bodies are dropped silently.
  if (body.empty()) throw RangeError("message 50 without a sub-code");
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (subCode > kLastActivity) return;
  ActivityTable().Route(*ctrl, subCode, body.substr(1));
}

void RegisterActivitySubCodes() {
  RegisterBattleActivitySubCodes(ActivityTable());
  ActivityTable().Register(kNoDropSwitch, HandleNoDropSwitch);
  RegisterAttributeWeaponSubCodes(ActivityTable());
  RegisterRoamingNpcSubCodes(ActivityTable());
  RegisterCrossServerSubCodes(ActivityTable());
  RegisterQuizSubCodes(ActivityTable());
  RegisterClanBattleSubCodes(ActivityTable());
  RegisterOwnSettingSubCodes(ActivityTable());
}

Bytes ShortRoleName(std::string_view name) {
  const TForm1* form = Form1();
  // Either of the first two edition flags is enough, and any non-zero value counts as set.
  const bool regional = form != nullptr && (form->VariantSwitch[0] != 0 || form->VariantSwitch[1] != 0);
  const std::size_t room = regional ? kRegionalNameBytes : kNameBytes;
  return CutOnCharacter(name, room);
}

Bytes ShuffledNumbers(std::uint8_t n, int mode) {
  if (mode != 0 && mode != 1) return {};
  std::vector<Bytes> pool;
  for (int i = 1; i <= n; ++i) pool.push_back(std::to_string(i));
  Bytes out;
  while (!pool.empty()) {
    const int bound = static_cast<int>(pool.size());
    // The port is asked for a number from 0 to bound - 1. Without a port the first entry is taken
    // each time, so the numbers come out in ascending order.
    int pick = Ports().random ? Ports().random(bound) : 0;
    // An out-of-range answer falls back to the first entry, which keeps the index and the erase
    // below inside the pool.
    if (pick < 0 || pick >= bound) pick = 0;
    const Bytes number = pool[static_cast<std::size_t>(pick)];
    pool.erase(pool.begin() + pick);
    // With n = 10 and mode 1, 7 is added as " 7" and 10 as "10", so a reader can split the text
    // every two characters.
    out += (mode == 1 && number.size() < 2) ? Bytes(" ") + number : number;
  }
  return out;
}

void InterruptActivities() {
  FamilyPorts& ports = Ports();
  CallPort(ports.lowerRaisedOwnMan);
  CallPort(ports.closeSelfPractice);
  CallPort(ports.stopLifeSkillLoop);
  // The sender may be null when there is no stage; the windows are still closed then, and only the
  // commands to the server are left out.
  Tqe_MsgSender* sender = StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr;
  // The port runs before the sender is tested, so the mini-game is dropped locally even if the
  // stop command can't be sent.
  if (ports.dropCursorMiniGame && ports.dropCursorMiniGame() && sender != nullptr)
    sender->SendTableGameCommand(kMiniGameStop, {});
  CallPort(ports.endCommandCursorMode);
  if (Tqe_Role* role = Role()) role->AutoWorkMode = 0;
  if (ports.closeFurnace) ports.closeFurnace();
  if (sender != nullptr) sender->SendStallCommand(kStallStop, {});
  CallPort(ports.closeStallWindows);
  CallPort(ports.hideSocialWindows);
  // The closing flag is set only when the port answers true.
  if (ports.closeAuction && ports.closeAuction() && StageCtrl() != nullptr) StageCtrl()->Families.AuctionClosing = true;
}

}  // namespace xv
