// Kind 19, the NPC service: the frame (reserved ids, merchants, the services without action)
// and the rows of the families that only check and send: games of chance, pets and
// mercenaries, contests, campaign battles, raw messages, items, weapons and homes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/event_windows/choice_lists.h"
#include "features/npc_services/npc_service_context.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "screens/shared_dialogs.h"
#include "ui/window_registry.h"
#include "windows/equipment_picker.h"
#include "windows/ny_pet_store_form.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"

namespace xv {
namespace {

using namespace npc_services;

// An own id for which IsReservedId holds can run these services and no others; RunNpcService ends
// its other rows without a notice or a log line.
constexpr std::array<std::int32_t, 15> kReservedServices = {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89};
// Merchants are turned away from these in the same silent way, before any family sees the number.
constexpr std::array<std::int32_t, 5> kMerchantRefused = {20, 28, 128, 130, 131};
// A number above this, or below 0, ends without action and without a log line, so a new service
// with a higher number needs this raised as well as its own case.
constexpr std::int32_t kLastService = 236;

template <std::size_t N>
bool Among(const std::array<std::int32_t, N>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

Bytes Text25Hours() { return GbkString<"上线时数,需大于25小时才能开启此战役">(); }

// A refusal: the notice, and the row ends.
bool Refuse(std::string_view text) {
  // True because a refused row counts as handled: RunRow must not offer it to the next family.
  Notice(text);
  return true;
}

bool OwnGroup() {
  const Tqe_GroupManager* groups = GroupManager();
  return groups != nullptr && groups->OwnGroupOf() != nullptr;
}

bool GroupLeader() {
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  return group != nullptr && static_cast<std::uint32_t>(group->LeaderId) == OwnId();
}

std::int32_t GroupMembers() {
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  return group != nullptr ? group->MemberCount : 0;
}

// Empty while the own man is missing; RestText's notices then start with the blank alone.
Bytes OwnName() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->GetName() : Bytes();
}

// --- games of chance: the slot machine with a variant, unless it is open ---
bool GameOfChance(std::int32_t service) {
  // One row per machine. Service 196 is paid with money and 207 asks for nothing, so both carry
  // item 0, which skips the ticket check.
  struct Row {
    std::int32_t service;
    std::uint16_t item;  // 0: none
    std::int32_t variant;
    Bytes refusal;
  };
  static const Row kRows[] = {
      {101, 58216, 1, GbkString<"身上无拉霸卷">()}, {104, 58240, 2, GbkString<"身上无拉霸卷">()},
      {155, 63055, 3, GbkString<"身上无游乐卷">()}, {196, 0, 4, GbkString<"钱不够">()},
      {207, 0, 5, {}},                               {211, 37287, 6, GbkString<"身上无拉霸卷">()},
      {213, 37293, 7, GbkString<"身上无天神币">()},
  };
  for (const Row& row : kRows) {
    if (row.service != service) continue;
    if (row.item != 0 && Held(row.item) == 0) return Refuse(row.refusal);
    if (service == 196 && Money() < 60000) return Refuse(row.refusal);
    // The counter is cleared and the request sent before the window is looked at, so both happen
    // even when the machine is already open.
    if (service == 207) {
      if (Tqe_Role* role = OwnRoleMutable()) role->SlotMachineCounter = 0;
      Raw("\x31\xA9");
    }
    // A machine already open stays as it is, whatever variant this row carries; the row still
    // counts as handled.
    if (WindowInstance(RegisteredWindow::SlotMachine) == nullptr) OpenServiceWindow(RegisteredWindow::SlotMachine, row.variant);
    return true;
  }
  return false;
}

// --- pets and mercenaries ---
bool PetOut() {
  const Tqe_Role* role = OwnRole();
  return role != nullptr && role->Pets.Out;
}

// A current slot of 0, or no own character, means no pet is along. The checks run even without a
// sender, because a null s skips just the sending, and the row still ends as handled.
bool PetService(std::int32_t service) {
  const Tqe_Role* role = OwnRole();
  const bool current = role != nullptr && role->Pets.CurrentSlot != 0;
  Tqe_MsgSender* s = Sender();
  const auto noPet = [] { return Refuse(GbkString<"目前无Q宝跟随,无法使用此指令">()); };
  const auto poor = [] { return Refuse(GbkString<"银两不足,无法使用此功能">()); };
  switch (service) {
    case 23:
      // A missing port counts as no mercenary here. For services 79 and 80 it is the other way
      // round: a missing petCarried port lets the check pass.
      if (!SceneEffectPortSet().mercenaryFollows || !SceneEffectPortSet().mercenaryFollows()) return Refuse(GbkString<"目前无佣兵跟随,无法使用此指令">());
      if (s) s->SendMercenaryCmd2();
      return true;
    case 38:
    case 44:
      // Tested before the pet that is along, so a character with full slots gets this notice even
      // when both checks would fail. Service 38 then opens the store window, while 44 sends its
      // command at once.
      if (role != nullptr && role->Pets.SlotsFull()) return Refuse(GbkString<"你目前拥有的Q宝已达最大数量,无法再雇用!">());
      if (current) return Refuse(GbkString<"身上已有一只Q宝,无法再购买,请先寄养">());
      if (service == 38)
        PetStoreFormMadeOnce().Open();
      else if (s)
        s->SendPetStoreCommand(2, 0);
      return true;
    case 42:
      if (role != nullptr && (role->Pets.Money != 0 || role->Pets.HasItems))
        return Refuse(GbkString<"目前Q宝还有金钱或物品,无法寄养">());
      if (!current) return noPet();
      if (PetOut()) return Refuse(GbkString<"目前Q宝外出,无法寄放Q宝">());
      if (Money() <= 999) return poor();
      if (s) s->SendFosterQPet();
      return true;
    case 43:
      if (role == nullptr || !role->Pets.HasClaimable()) return Refuse(GbkString<"目前无Q宝可供领取">());
      if (current) return Refuse(GbkString<"身上已有一只Q宝,无法再领取,请先寄养">());
      if (s) s->SendClaimQPet();
      return true;
    case 45:
    case 46:
      if (!current) return noPet();
      if (PetOut()) return Refuse(service == 45 ? GbkString<"目前Q宝外出,无法治疗">() : GbkString<"目前Q宝外出,无法休息">());
      // The limits are the highest amounts still refused: healing needs 500, rest needs 100.
      if (Money() <= (service == 45 ? 499u : 99u)) return poor();
      if (s) service == 45 ? s->SendHealQPet() : s->SendRestQPet();
      return true;
    case 81:
      if (s) s->SendPetCmd33();
      return true;
    case 79:
    case 80: {
      const auto& follows = SceneEffectPortSet().petCarried;
      if (follows && !follows()) return noPet();
      if (PetOut()) return Refuse(GbkString<"Q宝外出或修行去,无法使用此指令">());
      // Past this line role is non-null, since current is true only with an own character. The
      // reads of the current pet's values below rely on it, so they must stay behind this check.
      if (!current) return noPet();
      const Bytes unfit = GbkString<"Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行">();
      if (service == 80) {
        // Passes from growth 5000, money 3000 and mood 50, with fatigue below 200. One notice
        // serves all four conditions, which is why its text names several causes.
        if (role->CurPetGrowth() <= 4999 || Money() <= 2999 || role->CurPetMood() <= 49 || role->CurPetFatigue() >= 200)
          return Refuse(unfit);
        OpenServiceWindow(RegisteredWindow::PetLifeSkill);
        return true;
      }
      // Service 79 asks for more than 80: another kind than 52009, no skill experience yet, and
      // 30000 each of growth and money.
      if (role->CurPetKind() == 52009) return Refuse(GbkString<"猫头鹰和蝙蝠不能开发职业技能">());
      if (role->CurPetSkillExp1() > 0) return Refuse(GbkString<"你的Q宝已开发过职业技能">());
      if (role->CurPetGrowth() < 30000 || Money() < 30000 || role->CurPetMood() < 50 || role->CurPetFatigue() >= 200)
        return Refuse(unfit);
      // The body is a single zero byte. It is built with a length because text read up to its
      // first zero would come out empty.
      if (s) s->SendTrainQPet(Bytes(1, '\0'));
      return true;
    }
    default:
      return false;
  }
}

// --- contests and organisations ---
bool ContestService(std::int32_t service, std::uint32_t serial, bool& waits) {
  Tqe_MsgSender* s = Sender();
  // Without a sender no contest row is claimed, so RunRow offers the number to the later families.
  // The pet services differ: they end as handled.
  if (s == nullptr) return false;
  switch (service) {
    case 0:
      s->SendCmd87Sub3();
      if (TVex_EventPack* pack = EventPack()) pack->Waiting = true;
      // Keeps RunNpcService from calling Finish, so this row's serial is still open when the call
      // returns. It is set even when there is no event pack to mark.
      waits = true;
      (void)serial;
      return true;
    case 1: s->SendCmd86Sub1(); return true;
    case 48: s->SendCmd148(8, 0, {}, 0); return true;
    case 49:
    case 50: s->SendContestCommand(service == 49 ? 1 : 2, "\x01"); return true;
    case 84:
      if (OrgId() == 0) return Refuse(GbkString<"你不是组织成员">());
      s->SendTableGameCommand(94, {});
      return true;
    case 85: s->SendTableGameCommand(92, {}); return true;
    case 86:
    case 87:
    case 90:
      // Ends the row with no notice and before the group is looked at.
      if (Simplified()) return true;
      // The group is asked about before the leader, because GroupLeader is false without a group
      // as well and would bring up the wrong notice.
      if (!OwnGroup())
        return Refuse(service == 87 ? GbkString<"你尚未组队无法取消报名">() : GbkString<"你尚未组队无法报名">());
      if (!GroupLeader()) return Refuse(GbkString<"你不是队长">());
      // Services 86, 87 and 90 send commands 11, 12 and 16. Service 115 also uses 16, told apart
      // by its one-byte body.
      s->SendContestCommand(service == 86 ? 11 : service == 87 ? 12 : 16, {});
      return true;
    case 110: s->SendTableGameCommand(177, {}); return true;
    case 115: s->SendContestCommand(16, "\x01"); return true;
    case 121: {
      const std::uint16_t faction = Faction();
      // A faction up to 100, none included, goes out as 101: faction 7 sends 101, faction 105
      // sends 105.
      s->SendContestCommand(8, s->IntToChars(faction > 100 ? faction : 101));
      return true;
    }
    case 129: s->SendTableGameCommand(179, {}); return true;
    default: return false;
  }
}

// --- campaign battles ---
void StartCampaign(std::int32_t kind, std::uint32_t battleId) {
  // Limits the random number that goes out with the battle. Kind 3, which service 128 uses, draws
  // from a much smaller range than the kinds in the campaign table.
  const std::int32_t bound = kind == 3 ? 99999 : 113465536;
  if (Tqe_MsgSender* s = Sender())
    s->SendStartBattle(0, 1, 1, 0, kind, 0, 0, battleId, static_cast<std::uint32_t>(Random(bound)), 0, 0);
}

// The first cool-down item held shows its waiting time; true when one did.
bool CoolingDown(std::initializer_list<std::uint16_t> items) {
  // The order of the list decides whose wait is shown when several items are running. A sub-value
  // of 6 shows 30 minutes; 0 means no wait, and the next item is tried.
  for (const std::uint16_t item : items) {
    if (const std::uint8_t sub = CoolDown(item); sub != 0) {
      Notice(GbkString<"已开启过此战役,尚需等待 ">() + std::to_string((sub & 0xFF) * 5) + GbkString<"分,方可在启动">(), 2);
      return true;
    }
  }
  return false;
}

bool RestText(std::uint16_t threeHours, std::uint16_t tenMinutes) {
  // Asked first, so the three-hour text wins when both items are running. The text is fixed: a
  // nonzero sub-value blocks the row, but its size isn't shown.
  if (CoolDown(threeHours) != 0)
    return Refuse(OwnName() + " " +
                  GbkString<"休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！">());
  if (CoolDown(tenMinutes) != 0)
    return Refuse(OwnName() + " " + GbkString<"休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下">());
  return false;
}

// Ten npcs are listed one by one because their ids have gaps. From 59014 to 59024 the battle
// follows from the offset: 59016 gives 57011 + 2 = 57013. Zero means the npc has no battle.
std::uint32_t Battle128(std::uint16_t npcId) {
  static const std::array<std::pair<std::uint16_t, std::uint32_t>, 10> kFixed = {
      {{59000, 57001}, {59001, 57002}, {59002, 57003}, {59003, 57004}, {59004, 57005},
       {59006, 57006}, {59007, 57007}, {59008, 57008}, {59011, 57009}, {59012, 57010}}};
  for (const auto& [npc, battle] : kFixed)
    if (npc == npcId) return battle;
  if (npcId >= 59014 && npcId <= 59024) return 57011u + (npcId - 59014u);
  return 0;
}

// Finds the service's row, then checks in a fixed order: the conditions special to one service,
// the cool-down items, the online time, the fee. The first one that fails decides which notice
// appears, or that none does, and nothing is sent before the last has passed.
bool CampaignService(std::int32_t service, std::uint16_t npcId) {
  struct Row {
    std::int32_t service;
    // The list doesn't own its items; it points at an array that lives as long as kRows. A Row
    // built through a constructor or in a shorter-lived place would leave it dangling.
    std::initializer_list<std::uint16_t> coolDown;
    std::int32_t kind;
    std::uint32_t battle;
    const char* raw;  // instead of a battle
  };
  static const Row kRows[] = {
      {124, {51869, 51870}, 14, 819100, nullptr},  {125, {}, 15, 999911, nullptr},
      {134, {51934}, 14, 380200, nullptr},         {135, {51953}, 14, 127505, nullptr},
      {153, {64011}, 14, 491300, nullptr},         {154, {}, 0, 0, "\xD1\x01\x01"},
      {174, {64109}, 14, 211200, nullptr},         {175, {64110, 64111}, 14, 1713100, nullptr},
      {177, {64480, 64481}, 0, 0, "\xD1\x01\x03"}, {180, {64494, 64495}, 14, 251200, nullptr},
      {192, {}, 0, 0, "\xD1\x01\x04"},             {210, {}, 14, 1736404, nullptr},
      {226, {}, 14, 1739700, nullptr},
  };
  // Picks its battle by npc and takes none of the checks below. An npc without a battle still
  // returns true, so the row ends quietly and isn't logged as unknown.
  if (service == 128) {
    if (const std::uint32_t battle = Battle128(npcId); battle != 0) StartCampaign(3, battle);
    return true;
  }
  for (const Row& row : kRows) {
    if (row.service != service) continue;
    if ((service == 210 || service == 226) && IsMerchant(OwnProfession())) return true;
    // 64012 ends the row without a word, while 64011, from the row's own list, shows its waiting
    // time through CoolingDown further down.
    if (service == 153 && CoolDown(64012) != 0) return true;
    if (service == 154 && RestText(64019, 64020)) return true;
    if (service == 192 && RestText(64572, 64573)) return true;
    if (service == 210 && (CoolDown(64597) != 0 || CoolDown(64598) != 0)) return Refuse(GbkString<"玩家条件不符。">());
    if (service == 226 && (CoolDown(64644) != 0 || CoolDown(64645) != 0)) return Refuse(GbkString<"玩家条件不符。">());
    // A row with an empty list isn't held back here. Services 154 and 192 list no items because
    // RestText has already looked at theirs.
    if (CoolingDown(row.coolDown)) return true;
    if (!Online25Hours()) return Refuse(Text25Hours());
    if (service == 226 && Money() <= 9999) return Refuse(GbkString<"钱不够">());
    // A raw message replaces the battle, so the zeros for kind and battle in such rows are not
    // read.
    if (row.raw != nullptr)
      Raw(row.raw);
    else
      StartCampaign(row.kind, row.battle);
    return true;
  }
  return false;
}

// Service 223: the control bar's stored request goes out unchanged; an empty one is no message.
void StoredRequest() {
  // A missing port gives empty bytes and ends like an empty request: nothing is sent.
  const Bytes request = NpcServicePortSet().storedRequest ? NpcServicePortSet().storedRequest() : Bytes();
  if (!request.empty()) Raw(request);
}

// --- raw-message services ---
Bytes PartyContestText(int index) {
  // Shared by services 176 and 222, which refuse for some of the same reasons. The index isn't
  // checked, so callers must pass 0 to 5, and reordering the texts means changing both services.
  static const Bytes kTexts[] = {GbkString<"不可组队">(),        GbkString<"实战不足500万">(),
                                 GbkString<"名声不足5万">(),     GbkString<"江湖历练不足5万">(),
                                 GbkString<"岱川币不足25万">(), GbkString<"上线时间不足25小时">()};
  return kTexts[index];
}

bool RawService(std::int32_t service, const ServiceCall& call) {
  const Tqe_Role* role = OwnRole();
  // Without a scene this reads 0, which is none of the maps asked about below: service 199 then
  // sends nothing, and 198 takes its message for other maps.
  const std::uint16_t map = SceneCtrl() != nullptr ? SceneCtrl()->MapId : 0;
  struct Plain {
    std::int32_t service;
    const char* bytes;
    std::size_t size;
  };
  // Services that send fixed bytes without a check. The table is searched before the switch, so a
  // number listed here would hide a case of the same number; a service that gains a condition has
  // to move from here to the switch.
  static const Plain kPlain[] = {
      {117, "\x31\x15", 2}, {141, "\x31\x31", 2}, {157, "\xD1\x0F", 2}, {158, "\xD1\x01\x02", 3},
      {178, "\x31\x60", 2}, {179, "\x31\x61", 2}, {181, "\x31\x65", 2}, {182, "\x31\x6B", 2},
      {193, "\x31\x62", 2}, {194, "\x31\x86", 2}, {195, "\x31\x87", 2}, {200, "\x31\x63", 2},
      {204, "\x31\xA5", 2}, {205, "\x31\xA6", 2}, {220, "\x31\xB4\x01", 3}, {225, "\x31\xBC", 2},
      {229, "\x31\xC2\x01", 3}, {230, "\x31\xC2\x02", 3}, {233, "\x31\xC9", 2}, {235, "\x31\xCA", 2},
      {236, "\x31\xCC", 2},
  };
  for (const Plain& p : kPlain)
    if (p.service == service) {
      Raw(std::string_view(p.bytes, p.size));
      return true;
    }
  switch (service) {
    case 112:
      if (OwnGroup()) return Refuse(GbkString<"组队状况下,不能使用此指令">());
      if (Money() <= 999) return Refuse(GbkString<"金钱不足">());
      Raw("\x31\x08");
      return true;
    case 126: {
      // The npc's position, counted from 1, becomes the third byte: 59010 sends 31 0C 03. Another
      // npc sends nothing, yet the row is handled.
      static const std::array<std::uint16_t, 4> kNpcs = {59005, 59009, 59010, 59013};
      for (std::size_t i = 0; i < kNpcs.size(); ++i)
        if (kNpcs[i] == call.npcId) Raw(Bytes("\x31\x0C", 2) + static_cast<char>(i + 1));
      return true;
    }
    case 127:
      if (!Online25Hours()) return Refuse(Text25Hours());
      if (Money() <= 299) return Refuse(GbkString<"玩家身上无足够金额！">());
      Raw("\x9B\x29");
      return true;
    case 140:
      if (!Online25Hours()) return Refuse(GbkString<"『参赛资格不符』">());
      if (Money() <= 99999) return Refuse(GbkString<"玩家身上无足够金额！">());
      Raw("\x31\x30");
      return true;
    case 176:
      // The checks stop at the first failure, and each index has to name the condition beside it.
      // A missing own character is refused as lacking experience, so the reads after that check
      // need no null test.
      if (InParty()) return Refuse(PartyContestText(0));
      if (role == nullptr || role->Experience <= 4999998) return Refuse(PartyContestText(1));
      if (role->Fame <= 49998) return Refuse(PartyContestText(2));
      if (role->Seasoning <= 49998) return Refuse(PartyContestText(3));
      if (Money() <= 249998) return Refuse(PartyContestText(4));
      if (!Online25Hours()) return Refuse(PartyContestText(5));
      Raw("\x31\x5F");
      return true;
    case 197:
      if (OwnGroup()) return Refuse(GbkString<"请解散队伍">());
      if (Money() <= 6665) return Refuse(GbkString<"钱不够">());
      Raw("\x31\x89");
      return true;
    case 199:
      // The two maps exclude each other, so at most one message goes out; elsewhere the row ends
      // with nothing sent.
      if (map == 15933) Raw("\x31\x8B");
      if (map == 15949) Raw("\x31\xB4\x04");
      return true;
    case 203:
      if (NpcServicePortSet().prestige && NpcServicePortSet().prestige() < 2) return Refuse(GbkString<"声望值太低..">());
      Raw("\x31\x96");
      return true;
    case 212:
      if (OwnGroup()) return Refuse(GbkString<"组队不能报名。">());
      if (Money() <= 4999) return Refuse(GbkString<"报名费不足。">());
      if (CoolDown(64609) != 0) return Refuse(GbkString<"您已经报名过了。">());
      Raw("\x31\xAD");
      return true;
    case 217:
      // Online time counts in units of which 1200 make 25 hours, so the 576 needed here are 12
      // hours.
      if (OnlineTime() <= 575) return Refuse(GbkString<"上线时数不足">());
      if (!OwnGroup()) return Refuse(GbkString<"你尚未组队无法报名">());
      if (!GroupLeader()) return Refuse(GbkString<"你不是队长">());
      if (GroupMembers() < 6) return Refuse(GbkString<"组队人数未满七人">());
      // One of the seven items is enough.
      if (!AnyHeld({58940, 58941, 58942, 58943, 58944, 58945, 58946}))
        return Refuse(GbkString<"你身上没有此活动物品">());
      Raw("\x31\xB0");
      return true;
    case 218:
      if (InParty()) return Refuse(GbkString<"组队不能进入">());
      Raw("\x31\xB2");
      return true;
    case 221:
      if (OwnGroup()) return Refuse(GbkString<"请解散队伍">());
      Raw("\x31\xB4\x02");
      return true;
    case 222:
      // A nonzero sub-value on 64637 skips all the entry checks and goes straight to the message;
      // they apply when the item is missing or its sub-value is 0.
      if (CoolDown(64637) == 0) {
        if (InParty()) return Refuse(PartyContestText(0));
        if (role == nullptr || role->CombatExp64() < 5000000) return Refuse(PartyContestText(1));
        if (Money() <= 49999) return Refuse(GbkString<"钱不够">());
        if (!Online25Hours()) return Refuse(PartyContestText(5));
      }
      Raw("\x31\xB6\x01");
      return true;
    case 228:
      if (IsMerchant(OwnProfession())) return true;
      if (!Online25Hours()) return Refuse(Text25Hours());
      if (Money() <= 99999) return Refuse(GbkString<"钱不够">());
      Raw("\x31\xBE");
      return true;
    case 232:
      if (role == nullptr || role->Experience <= 49999999) return Refuse(GbkString<"实战经验不足">());
      if (OrgId() == 0) return Refuse(GbkString<"没有组织不能使用">());
      Raw("\x31\xC8");
      return true;
    case 234:
      if (Tqe_MsgSender* s = Sender()) s->SendCmd148(21, 0, {}, 0);
      return true;
    case 131:
      if (call.npcId >= 56660 && call.npcId <= 56665) {
        const std::uint8_t event = NpcServicePortSet().npcEventByte ? NpcServicePortSet().npcEventByte(call.npcId) : 0;
        // Event 0 means there is nothing to send, and a missing port gives 0 as well.
        if (event > 0) Raw(Bytes("\x31\x0D", 2) + static_cast<char>(event));
      }
      return true;
    case 136:
      // A missing port leaves this service open. Service 173 below works the other way round:
      // without its port nothing is sent.
      if (NpcServicePortSet().serviceClosed136 && NpcServicePortSet().serviceClosed136())
        return Refuse(GbkString<"此功能暂不开放">());
      Raw("\x31\x58");
      return true;
    case 173:
      if (NpcServicePortSet().accountTypeFlag3 && NpcServicePortSet().accountTypeFlag3()) Raw("\x31\x44");
      return true;
    case 198:
      // Another npc, or a value of 3 and more, sends nothing. Value 2 sends 31 B4 03 02 on maps
      // 15935 to 15949 and 31 8A 02 on others.
      if (call.npcId == 60918 && call.npcValue < 3) {
        const char value = static_cast<char>(call.npcValue);
        Raw(map >= 15935 && map <= 15949 ? Bytes("\x31\xB4\x03", 3) + value : Bytes("\x31\x8A", 2) + value);
      }
      return true;
    case 223: StoredRequest(); return true;
    default:
      return false;
  }
}

// --- items, weapons and homes ---
bool InList(int list, std::uint16_t itemId) {
  const Tqe_Role* role = OwnRole();
  if (role == nullptr) return false;
  const RoleItemList& items = role->ItemList(list);
  // Bounded by kRoom as well as Length, so a Length larger than the room can't carry the index
  // past it.
  for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom; ++i)
    if (items.Entries[static_cast<std::size_t>(i)].ItemId == itemId) return true;
  return false;
}

// Service 41: the riddle papers of the third list and the tokens of the fifth are handed in.
void DropRiddleItems() {
  Tqe_Role* role = OwnRoleMutable();
  if (role == nullptr) return;
  const auto drop = [role](int list, auto within) {
    const RoleItemList& items = role->ItemList(list);
    // The keys are gathered first and removed in a second loop: items refers to the role's live
    // list, and removing during the walk could move entries past the index.
    std::vector<ItemKey> keys;
    for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != 0 && within(e.ItemId)) keys.push_back({e.ItemId, e.Value, e.SubValue});
    }
    for (const ItemKey& key : keys) role->RemoveItem(key, ItemState::Ready);
  };
  drop(3, [](std::uint16_t id) { return id >= 40544 && id <= 40718; });
  // Two separate ranges: an id between them, such as 52000, stays with the character.
  drop(5, [](std::uint16_t id) { return (id >= 50805 && id <= 50999) || (id >= 53001 && id <= 53047); });
}

// One fee for every ten reading levels, falling as the level rises: level 35 takes entry 3, 25000.
// From level 110 on it is 5000; level 250 would give index 25, which RecordArtFee cuts to 11.
constexpr std::array<std::int32_t, 12> kRecordFees = {50000, 40000, 30000, 25000, 20000, 15000,
                                                      10000, 9000,  8000,  7000,  6000,  5000};

bool ItemService(std::int32_t service) {
  const Tqe_Role* role = OwnRole();
  Tqe_MsgSender* s = Sender();
  switch (service) {
    case 57: {
      if (Held(40787) != 1) return Refuse(GbkString<"身上无武功手札">());
      // Without an own character the level counts as 0, which gives the highest fee. Fees lie
      // between 5000 and 50000, so the cast to unsigned below keeps their value.
      const std::int32_t fee = RecordArtFee(role != nullptr ? role->ReadingLevel : 0);
      if (Money() < static_cast<std::uint32_t>(fee)) return Refuse(GbkString<"钱不够，纪录费用：">() + std::to_string(fee));
      // Nothing is sent here; the fee is handed on to the question.
      AskRecordArt(fee);
      return true;
    }
    case 58: LeaveHome(); return true;
    case 142:
      if (!Online25Hours()) return Refuse(GbkString<"上线时数不足">());
      if (IsMerchant(OwnProfession())) return Refuse(GbkString<"商人不能拥有此武器">());
      if (NpcServicePortSet().cultivatedWeaponsFull && NpcServicePortSet().cultivatedWeaponsFull())
        return Refuse(GbkString<"养成武器数量上限已满">());
      if (Held(44025) < 2 || Held(44015) < 3 || Held(44170) < 5) return Refuse(GbkString<"所需原料不足">());
      OpenChoiceList(5, {});
      return true;
    case 118: {
      if (role != nullptr && role->ArtRules.MeridianFlag != 0) return Refuse(GbkString<"你已经是舒精活脉状态 还来找我做什么">());
      // Refuses a missing own character too, which is why the reads of role after it need no null
      // test. The check before it has to make its own.
      if (role == nullptr || role->Experience <= 19999999) return Refuse(GbkString<"实战经验不足 无法舒精活脉">());
      if (role->Fame <= 499) return Refuse(GbkString<"名声不足 无法舒精活脉">());
      if (role->Seasoning <= 499) return Refuse(GbkString<"江湖历练不足 无法舒精活脉">());
      // Entries 6, 8, 13 and 14 of the basic skills, counted from 1.
      const std::array<std::pair<std::size_t, Bytes>, 4> kSkills = {{{5, GbkString<"基本内功等级不足 无法舒精活脉">()},
                                                                     {7, GbkString<"基本身法等级不足 无法舒精活脉">()},
                                                                     {12, GbkString<"基本内功等级不足 无法舒精活脉">()},
                                                                     {13, GbkString<"基本内功等级不足 无法舒精活脉">()}}};
      for (const auto& [entry, text] : kSkills)
        if (role->BasicSkills[entry].Level < 120) return Refuse(text);
      // Without the port the art is 0, which is none of the blocked ones, so the row goes on.
      const std::int32_t art = NpcServicePortSet().selectedInnerArt ? NpcServicePortSet().selectedInnerArt() : 0;
      if (art == 2202 || art == 2203 || art == 3004 || art == 3843 || (art >= 4023 && art <= 4032))
        return Refuse(GbkString<"勾选影响精气神的内功,无法舒精活脉">());
      if (s) s->SendHomeCommand(56, {});
      return true;
    }
    case 145:
      if (s) s->SendHomeCommand(86, {});
      return true;
    case 146:
      if (Money() <= 9999) return Refuse(GbkString<"金钱不足！">());
      if (NpcServicePortSet().sharkOwned && NpcServicePortSet().sharkOwned()) return Refuse(GbkString<"你已经有鲨鱼了！">());
      if (s) s->SendCmd159("\x08");
      return true;
    case 224:
      if (Money() <= 499999) return Refuse(GbkString<"钱不够">());
      if (Held(44015) < 3) return Refuse(GbkString<"条件不足">());
      if (TOds_Form* list = OdsForm()) ShowEquipmentPicker(*list, kPickRepairByNpc);
      return true;
    case 25:
      if (!InList(3, 40322)) return Refuse(GbkString<"您的身上没有字花">());
      if (s) s->SendCmd133();
      return true;
    case 41: DropRiddleItems(); return true;
    case 114:
      if (!IsMerchant(OwnProfession())) return Refuse(GbkString<"不是商人 无法购买枭">());
      if (Held(58384) != 0) return Refuse(GbkString<"已经有一支枭了">());
      // Level 76 is the lowest that passes; without the port the level isn't checked.
      if (NpcServicePortSet().ownLevel && NpcServicePortSet().ownLevel() <= 75) return Refuse(GbkString<"等级过低 无法购买枭">());
      if (role != nullptr && role->ItemCountWithoutList5() >= 300) return Refuse(GbkString<"空间或负重不足">());
      if (s) s->SendHomeCmd50();
      return true;
    case 143:
    case 144: {
      // With no own character the weapon is an empty slot, which fails the id range on the next
      // line. Past that range check role is therefore non-null, and service 144 reads it without
      // another test.
      const RoleEquipmentSlot weapon = role != nullptr ? role->Equipment[5] : RoleEquipmentSlot{};
      if (weapon.ItemId < 15901 || weapon.ItemId > 15906) return Refuse(GbkString<"请先装备属性武器">());
      if (Money() <= (service == 143 ? 299999u : 499999u)) return Refuse(GbkString<"金钱不足">());
      if (service == 143 && Held(44015) == 0) return Refuse(GbkString<"所需原料不足">());
      // Each of the three values must reach a third of its maximum: with a maximum of 300, 99
      // gives 297 and is refused, 100 passes. The extra test on Qi catches a Qi of 0 whose maximum
      // is 0 too.
      if (service == 144 && (role->Jing * 3 < role->MaxJing || role->Qi * 3 < role->MaxQi || role->Shen * 3 < role->MaxShen ||
                             role->Qi < 1))
        return Refuse(GbkString<"精气神不足">());
      if (!NpcServicePortSet().cultivatedWeapons) return true;
      // The equipped weapon's Value has to be one of the listed ids; an id of 0 is skipped. When
      // none fits, nothing is sent and no notice appears.
      for (const std::uint16_t id : NpcServicePortSet().cultivatedWeapons())
        if (id != 0 && id == weapon.Value) {
          // The id follows with its low byte first: 0x0123 goes out as 23 01.
          Raw(Bytes(service == 143 ? "\x31\x39" : "\x31\x3A", 2) + static_cast<char>(id & 0xFF) + static_cast<char>(id >> 8));
          break;
        }
      return true;
    }
    case 183: {
      const RoleEquipmentSlot weapon = role != nullptr ? role->Equipment[5] : RoleEquipmentSlot{};
      // Item id and Value must both fit the same entry. The test for 0 keeps an unused entry from
      // matching an empty weapon slot. A missing port ends in the same notice as a weapon that
      // isn't listed.
      if (NpcServicePortSet().ancientWeapons)
        for (const auto& [item, id] : NpcServicePortSet().ancientWeapons())
          if (item != 0 && item == weapon.ItemId && id == weapon.Value) {
            Raw(Bytes("\x31\x75", 2) + static_cast<char>(id & 0xFF) + static_cast<char>(id >> 8));
            return true;
          }
      return Refuse(GbkString<"请先装备上古武器">());
    }
    case 202:
      if (!NpcServicePortSet().guardianSpirit || !NpcServicePortSet().guardianSpirit())
        return Refuse(GbkString<"没有寄祀的守护神">());
      OpenChoiceList(35, {});
      return true;
    case 201:
      if (Held(44091) < 10 || Held(37185) < 3 || Money() < 3600000) return Refuse(GbkString<"条件不足">());
      OpenChoiceList(34, {});
      return true;
    default:
      return false;
  }
}

// Stops at the first family that claims the number, so a number handled in two families would run
// in the earlier one alone. The menus and windows come last. A family sets waits when its row is
// to stay open after the call.
bool RunRow(const ServiceCall& call, bool& waits) {
  const std::int32_t service = call.param;
  return GameOfChance(service) || PetService(service) || ContestService(service, call.serial, waits) ||
         CampaignService(service, call.npcId) || RawService(service, call) || ItemService(service) ||
         MenuService(service) || WindowService(call, waits);
}

}  // namespace

// Entry level / 10 + 1 counted from 1 (level 0 takes the first as well); past level 119 the
// table has no entry, and the last one is taken.
std::int32_t RecordArtFee(std::int32_t readingLevel) {
  const std::size_t index = readingLevel <= 0 ? 0 : static_cast<std::size_t>(readingLevel / 10);
  return kRecordFees[std::min(index, kRecordFees.size() - 1)];
}

// The frame around a row: reserved ids, then merchants, then the number's range. The two empty
// branches block a row on purpose of the lists above, without a notice. Finish runs for blocked,
// refused, unknown and completed rows alike; the serial stays open just when a family has set
// waits.
void RunNpcService(const ServiceCall& call) {
  const std::int32_t service = call.param;
  bool waits = false;
  if (IsReservedId(OwnId()) && !Among(kReservedServices, service)) {
  } else if (IsMerchant(OwnProfession()) && Among(kMerchantRefused, service)) {
  } else if (service >= 0 && service <= kLastService && !RunRow(call, waits)) {
    LogInfo("Tqe_SceneCtrl.RunEffect(19)! service " + std::to_string(service) + " without action");
  }
  if (!waits) Finish(call.serial);
}

}  // namespace xv
