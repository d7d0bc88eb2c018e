/*
 * Handles the event message's rewards, recovery, switches and a few small requests. The handlers
 * act on the own role, the stage controller or the notices; two switch states live here as
 * function statics and are handed out by reference, so other code reads what the last message
 * left. RegisterEventRewardSubCodes ties the handlers to their sub-codes.
 */
#include "messages/event_rewards.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kRewardMoney = "获得奖励金: "_gbk;
constexpr std::string_view kBankRewardMoney = "钱庄获得奖励金: "_gbk;
constexpr std::string_view kRewardGained = "获得: "_gbk;
constexpr std::string_view kTimes = "X"_gbk;
constexpr std::string_view kPieces = "个"_gbk;
constexpr std::string_view kMasterOpen = "『"_gbk;
constexpr std::string_view kMasterClose = "』技能师,条件或所携物品不符"_gbk;
constexpr std::array<std::string_view, 11> kTradeNames{"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk,
                                                       "猎人"_gbk, "采矿"_gbk, "炼铁"_gbk, "铸剑"_gbk,
                                                       "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
// The item's name and the prefix share a short string.
constexpr std::size_t kRewardNameRoom = 70;
constexpr std::uint16_t kSwitchMap = 15000;
constexpr std::int32_t kSwitchedNpcKind = 40210;
constexpr int kLastNpcSlot = 3200;

// Amounts are signed on this side, so a double word from 0x80000000 up counts as negative and
// raises RangeError.
std::int32_t RewardAmount(BodyCursor& in) {
  const auto v = static_cast<std::int32_t>(in.DWord());
  if (v < 0) throw RangeError("message 169/44: a negative amount");
  return v;
}

}  // namespace

// Entry n-1 belongs to the switch the server numbers n; all are off until a message sets them.
std::array<std::uint8_t, kSceneSwitchCount>& SceneSwitches() {
  static std::array<std::uint8_t, kSceneSwitchCount> switches{};
  return switches;
}

std::uint8_t& MapEventSwitch() {
  static std::uint8_t on = 0;
  return on;
}

void HandleFullRecovery(Tqe_StageCtrl&, std::string_view) {
  if (Tqe_Role* role = Role()) role->RestoreAll();
}

void HandleEventReward(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Both amounts are read before the first notice, so a negative bank amount raises the error with
  // nothing shown yet.
  const std::int32_t money = RewardAmount(in);
  const std::int32_t bank = RewardAmount(in);
  Notice(Bytes(kRewardMoney) + std::to_string(money));
  if (bank != 0) Notice(Bytes(kBankRewardMoney) + std::to_string(bank));
  while (in.Remaining() > 0) {
    const std::uint16_t id = in.Word();
    const std::uint8_t count = in.Byte();
    Bytes line = Bytes(kRewardGained) + ItemName(id);
    // The limit counts bytes, prefix included: the prefix takes 6 in GBK, leaving 64 for the name.
    // Cutting on a character keeps a two-byte character whole, and the count is added afterwards
    // so that it survives the cut.
    if (line.size() > kRewardNameRoom) line = CutOnCharacter(line, kRewardNameRoom);
    Notice(line + Bytes(kTimes) + std::to_string(count) + Bytes(kPieces));
  }
}

// The sect contest's two flags are the stage controller's cost-cut flags that the skill-cost
// checks read.
void HandleSectContestFlags(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  auto& flags = ctrl.CostCutFlags;
  // Codes 1 and 2 turn the first flag on and off, 3 and 4 the second; other codes change nothing.
  switch (in.Byte()) {
    case 1: flags[0] = 1; break;
    case 2: flags[0] = 0; break;
    case 3: flags[1] = 1; break;
    case 4: flags[1] = 0; break;
    default: break;
  }
}

void HandleTradeMasterRefusal(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t trade = in.Byte();
  // The byte indexes the eleven names directly, so 2 gives the third and 11 raises RangeError
  // instead of reading past the array.
  if (trade >= kTradeNames.size()) throw RangeError("message 169/52: a trade above 10");
  Notice(Bytes(kMasterOpen) + Bytes(kTradeNames[trade]) + Bytes(kMasterClose), 2);
}

void HandleDropRequest(Tqe_StageCtrl& ctrl, std::string_view) {
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendDropItem(0, 0, 0, 0, 0);
}

void HandleActiveItem(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  in.Word();
  in.Byte();
  if (Tqe_Role* role = Role()) role->Encounter.ActiveItem = id;
}

void HandleSceneSwitches(Tqe_StageCtrl&, std::string_view body) {
  auto& switches = SceneSwitches();
  // The body is the full list of switches that are on, so the old state is cleared first; an empty
  // body turns all off. A byte of 3 sets entry 2; 0 and numbers above the count are skipped, and
  // repeats do no harm.
  switches.fill(0);
  for (char c : body) {
    const auto n = static_cast<std::uint8_t>(c);
    if (n >= 1 && n <= kSceneSwitchCount) switches[n - 1u] = 1;
  }
}

void HandleMapEventSwitch(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t v = in.Byte();
  // Values other than 1 and 2 keep the switch as it is, yet the npc below is still brought into
  // line with it.
  if (v == 1) MapEventSwitch() = 1;
  if (v == 2) MapEventSwitch() = 0;
  const Tqe_Man* own = OwnMan();
  const Tqe_NPCManager* npcs = NpcManager();
  // The switch is stored before this return, so it is kept even when the own character is on
  // another map.
  if (own == nullptr || own->MapId != kSwitchMap || npcs == nullptr) return;
  // The search is bounded by the used slots and the slot limit, skips empty slots and stops at the
  // first npc of the kind, so a second one would stay unchanged.
  for (int i = 0; i < npcs->UsedSlots() && i < kLastNpcSlot; ++i)
    if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && npc->Id == kSwitchedNpcKind) {
      npc->SetActive(MapEventSwitch());
      return;
    }
}

void RegisterEventRewardSubCodes(SubCodeRouter& router) {
  router.Register(10, HandleFullRecovery);
  router.Register(44, HandleEventReward);
  router.Register(47, HandleSectContestFlags);
  router.Register(52, HandleTradeMasterRefusal);
  router.Register(56, HandleDropRequest);
  router.Register(94, HandleActiveItem);
  router.Register(98, HandleSceneSwitches);
  router.Register(99, HandleMapEventSwitch);
}

}  // namespace xv
