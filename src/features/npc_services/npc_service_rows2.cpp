// Kind 27, the second NPC service: a service in Param and its variant in Param2.
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/economy/convenience_windows.h"
#include "features/npc_services/npc_service_context.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "screens/qe_text_input_form.h"
#include "windows/server_list.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace npc_services;

// Carries out one row of effect kind 27 and reports how many queued effects are to be finished.
// RunNpcService2 decides whether the own character may use the service, then RunRow switches on
// call.param with call.param2 as the variant. A result of 1 finishes this effect, 2 finishes the
// next one too, and 0 leaves it to someone else: the scene tick for the countdown, or the row
// itself when it has already called Finish. A refused service shows its notice and still returns
// 1, so the queue moves on.
constexpr std::int32_t kCountdownSlot = 53;

// The countdown practice: the cursor counts Param2 seconds down; the scene tick ends it.
void Countdown(std::int32_t seconds) {
  if (Tqe_Cursor* cursor = GameCursor()) {
    // The row gives seconds and the cursor gets thousandths: 30 becomes 30000.
    cursor->SetTimedDuration(seconds * 1000);
    cursor->LoadCursorFile(kCountdownSlot, "cursor\\Cur40_02.ani");
    cursor->SetKind(kCountdownSlot);
    cursor->SetTargetMode(true);
  }
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    // The start time is stored before the flag goes up, so the flag never stands beside an old
    // time.
    scene->TimedActionTick = FrameClock;
    scene->TimedActionOn = 1;
  }
}

// Copies the number's four bytes as they lie in memory; on a little-endian machine 600 becomes 58
// 02 00 00. Inside this namespace the name hides the purse function, which is why the rows below
// must write npc_services::Money().
Bytes Money(std::int32_t v) { return Bytes(reinterpret_cast<const char*>(&v), 4); }

// Ends the effect unless the row waits; `ends` counts the effects to finish.
int RunRow(const ServiceCall& call) {
  using W = RegisteredWindow;
  Tqe_MsgSender* s = Sender();
  const std::int32_t v = call.param2;
  const auto refuse = [](std::string_view text) {
    Notice(text);
    return 1;
  };
  switch (call.param) {
    case 1:
      // The port may be unset, so it is tested before the call. Without it the limit is not
      // checked and the window opens.
      if (NpcServicePortSet().mercenarySlotsFull && NpcServicePortSet().mercenarySlotsFull())
        return refuse(GbkString<"你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!">());
      OpenServiceWindow(W::Mercenary, 1);
      return 1;
    case 2:
      if (s) s->SendOrgCommand146(1, v);
      return 1;
    case 3: {
      Tqe_OrgManager* orgs = OrgManager();
      if (orgs == nullptr || orgs->OwnMemberRank() != 1) return refuse(GbkString<"非帮主">());
      // The slot is stored before the prompt opens, because the answer brings back just the flag
      // and the price. It is cut to eight bits.
      orgs->BidSlot = static_cast<std::uint8_t>(v);
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskNumber(GbkString<"请输入要竞标的价钱">(), 0, [](bool ok, std::int32_t price) {
          // The manager is looked up again here, since the answer comes after RunRow has returned.
          if (Tqe_OrgManager* manager = OrgManager()) manager->OnBidAmount(ok, price);
        });
      return 1;
    }
    case 4:
      if (OrgId() == 0) return refuse(GbkString<"你不是组织成员">());
      if (NpcServicePortSet().setCommandNpc) NpcServicePortSet().setCommandNpc(call.npcId);
      if (Tqe_OrgManager* orgs = OrgManager()) orgs->BidSlot = static_cast<std::uint8_t>(v);
      if (s) s->SendCmd148(8, 0, {}, 0);
      return 1;
    case 36:
      // Variants 1..6 are the portable logistics window's lines 0..5.
      if (v >= 1 && v <= 6 && s != nullptr) SendLogisticsLine(*s, v - 1);
      return 1;
    case 46:
      if (NpcServicePortSet().ensureMovingArrow) NpcServicePortSet().ensureMovingArrow();
      return 1;
    case 47: {
      // Ten keepers, ids 41234 to 41243, offer this service; for another id the effect ends
      // without a word.
      if (call.npcId < 41234 || call.npcId > 41243) return 1;
      const NpcServicePorts& p = NpcServicePortSet();
      if (p.movingTrapExists && p.movingTrapExists()) return 1;
      // Variants are counted from 2: variant 2 makes type 0, variant 5 makes type 3.
      if (p.makeMovingTrap) p.makeMovingTrap(v - 2, call.npcX, call.npcY);
      // Only a trap that runs gives the keeper back when it ends; without one (a type that names
      // no picture) the keeper would stay hidden for the rest of the scene.
      if (p.deactivateNpc && p.movingTrapExists && p.movingTrapExists()) p.deactivateNpc(call.npcId);
      return 1;
    }
    case 5:
      // A window that is already up keeps its contents, as a second request neither reopens it nor
      // changes its value.
      if (WindowInstance(W::CartTicket) == nullptr) OpenServiceWindow(W::CartTicket, v);
      return 1;
    case 6:
      if (WindowInstance(W::CartSchedule) == nullptr) OpenServiceWindow(W::CartSchedule, v);
      return 1;
    case 9: OpenServiceWindow(W::FactionRace, v); return 1;
    case 10:
      if (s) s->SendContestCommand(8, s->IntToChars(v));
      return 1;
    // Returns 0 so that the effect stays queued while the seconds run.
    case 12: Countdown(v); return 0;
    case 32: BuildServerList(255, 110, {}); return 1;
    case 33: {
      if (v == 3) {
        ShowToolGroupList();
        return 1;
      }
      static const std::array<std::pair<std::int32_t, char>, 5> kBytes = {
          {{1, '\x01'}, {2, '\x02'}, {4, '\x1E'}, {5, '\x1F'}, {6, '\x20'}}};
      // The explicit length 5 is needed because the literal holds zero bytes, where a plain C
      // string would stop. Variant 4 thus gives six bytes ending in 0x1E.
      Bytes body;
      for (const auto& [variant, byte] : kBytes)
        if (variant == v) body = Bytes("\x7F\xE3\x00\x00\xC8", 5) + byte;
      // The effect is finished here, before the command goes out. The 0 returned below keeps
      // RunNpcService2 from finishing it a second time.
      Finish(call.serial);
      if (s) s->SendCmd163(18, body);
      return 0;
    }
    case 37:
      if (v == 1) Raw("\x31\x1C\x01");
      if (v == 2 && WindowInstance(W::FamousBuyItem) == nullptr) OpenServiceWindow(W::FamousBuyItem);
      if (v == 3 && WindowInstance(W::FamousSelectNpc) == nullptr) OpenServiceWindow(W::FamousSelectNpc);
      if (v == 4) Raw("\x31\x1C\x06");
      // Variant 5 does nothing itself; its 2 also takes the following effect off the queue.
      return v == 5 ? 2 : 1;
    case 38:
      if ((v == 1 || v == 2) && WindowInstance(W::EminentSelectNpc) == nullptr) OpenServiceWindow(W::EminentSelectNpc, v, 0);
      return 1;
    case 39:
      if (v != 2) return 1;
      // The remaining wait is counted in steps of five minutes: 6 is shown as 30. Zero means no
      // wait is left.
      if (const std::uint8_t sub = CoolDown(51858); sub != 0) {
        Notice(GbkString<"已开启过此战役,尚需等待 ">() + std::to_string((sub & 0xFF) * 5) + GbkString<"分,方可在启动">(), 2);
        return 1;
      }
      if (!Online25Hours()) return refuse(GbkString<"上线时数,需大于25小时才能开启此战役">());
      if (s) s->SendStartBattle(0, 1, 1, 0, 14, 0, 0, 480200, static_cast<std::uint32_t>(Random(113465536)), 0, 0);
      return 1;
    case 44:
      if (v == 1) {
        // An unset port counts as a no here, and likewise for the siege flag below, unlike service
        // 1 where it lets the player through.
        if (!NpcServicePortSet().ownsSeaBase || !NpcServicePortSet().ownsSeaBase())
          return refuse(GbkString<"你不是海上总坛组织人员">());
        if (s) s->SendFortWarCommand(70);
      } else if (v == 2) {
        if (!NpcServicePortSet().siegeFlag || !NpcServicePortSet().siegeFlag()) return refuse(GbkString<"总坛攻防战尚未开始">());
        if (OrgId() == 0) return refuse(GbkString<"没有组织无法进入海上攻防战">());
        ShowSiegeSideList();
      }
      return 1;
    case 48:
      if (v >= 1 && v <= 7 && s) s->SendHomeCommand(85, Bytes(1, static_cast<char>(v)));
      return 1;
    case 45:
      if (v >= 1 && v <= 3 && s) s->SendSeaZoneCommand(8, Bytes(1, static_cast<char>(v)));
      return 1;
    case 49:
      // Thirteen bytes in all: three of header, the own id and 600 at four each, then two closing
      // bytes whose zero needs the explicit length.
      if (v == 1) Raw(Bytes("\x31\xAE\x03", 3) + Money(static_cast<std::int32_t>(OwnId())) + Money(600) + Bytes("\x01\x00", 2));
      return 1;
    case 50:
      if (v == 1 && Held(58988) == 0) return refuse(GbkString<"身上无拉霸卷">());
      if (v == 2 && !Online25Hours()) return refuse(GbkString<"上线时数不足">());
      // The bound is one below the sum needed, so 88888 is enough and 88887 is refused.
      if (v == 2 && npc_services::Money() <= 88887) return refuse(GbkString<"金钱不足">());
      if ((v == 1 || v == 2) && WindowInstance(W::SlotMachine) == nullptr) OpenServiceWindow(W::SlotMachine, v == 1 ? 8 : 9);
      return 1;
    case 51:
      if (v == 1) {
        if (npc_services::Money() <= 19999) return refuse(GbkString<"金钱不足">());
        OpenServiceWindow(W::ZodiacChoice);
      }
      if (v == 2) Raw("\x31\xC0\x02");
      return 1;
    case 52: {
      if (Held(33250) == 0) return refuse(GbkString<"身上无聚宝盒">());
      static const std::array<std::uint32_t, 3> kNeeded = {199999, 399999, 799999};
      // Must stay ahead of the lookup below, which uses v - 1 as an index into three entries.
      if (v < 1 || v > 3) return 1;
      // Each entry is one less than the money needed: variant 2 reads 399999, so 400000 passes.
      if (npc_services::Money() <= kNeeded[static_cast<std::size_t>(v - 1)]) return refuse(GbkString<"金钱不足">());
      Raw(Bytes("\x31\xC1", 2) + static_cast<char>(v));
      return 1;
    }
    default:
      LogInfo("Tqe_SceneCtrl.RunEffect(27)! service " + std::to_string(call.param) + " without action");
      return 1;
  }
}

}  // namespace

// A row that is barred keeps the initial 1, so its effect is finished without acting and cannot
// block the queue. A reserved own id may run services 2, 4, 6 and 12, while a merchant is barred
// from 4 and 39. The tests are chained: a reserved merchant asking for 4 passes the first and is
// stopped by the second.
void RunNpcService2(const ServiceCall& call) {
  int ends = 1;
  if (IsReservedId(OwnId()) && call.param != 2 && call.param != 4 && call.param != 6 && call.param != 12) {
  } else if (IsMerchant(OwnProfession()) && (call.param == 4 || call.param == 39)) {
  } else {
    ends = RunRow(call);
  }
  if (ends == 0) return;
  Finish(call.serial);
  // With variant 5 of service 37 the next queued effect ends unrun as well (none queued: nothing).
  if (ends == 2) {
    // The port, when set, replaces the direct call. Otherwise the scene's queue is tested first,
    // since the row just finished may have been the last.
    if (NpcServicePortSet().finishNext) {
      NpcServicePortSet().finishNext();
    } else if (Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && !scene->EffectQueue.empty()) {
      scene->FinishEffect();
    }
  }
}

}  // namespace xv
