// The effects that move the own character: the portal (a place on the same map, or a scene
// change asked of the server) and the scripted battle; both refuse in many situations, mostly
// silently.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/small_utils.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPortalTurnBack = 2;
constexpr int kPortalPlacedHere = 3;
constexpr std::uint16_t kShipDeckMap = 66;
constexpr std::uint16_t kShipMap = 2885;
constexpr std::int32_t kShipHallSlot = 9;
constexpr std::int32_t kPartyDisbandBattle = 46099;

// One battle that a faction's members cannot start outside the sign-up time. Several factions may
// share a battle, as 11, 21 and 22 do.
struct ContestBattle {
  std::uint16_t faction;
  std::int32_t battle;
};
constexpr std::array<ContestBattle, 13> kContestBattles = {{{10, 24029}, {11, 11415}, {21, 11415}, {22, 11415},
                                                           {12, 55207}, {15, 22021}, {19, 21101}, {23, 23104},
                                                           {25, 46046}, {26, 52041}, {32, 32019}, {33, 33101},
                                                           {36, 36009}}};

// Both ends of a range belong to it; an empty list matches nothing.
bool InRanges(std::int32_t v, std::initializer_list<std::pair<std::int32_t, std::int32_t>> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [v](const auto& r) { return v >= r.first && v <= r.second; });
}

bool PorterBannedMap(std::int32_t m) {
  return InRanges(m, {{9116, 9124}, {9134, 9134}, {9141, 9141}, {9801, 9825}, {10100, 10109}, {10200, 10201},
                      {10300, 10311}, {10400, 10404}});
}

Tqe_Man* PortalOwnMan() {
  Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

bool InParty(const Tqe_Man& own) { return own.GroupId != 0; }
bool PartyFollower(const Tqe_Man& own) { return InParty(own) && !own.IsGroupLeader; }

// 0 stands for no organisation and is also the answer when the character has no player data, so
// callers must rule out 0 before comparing owners.
std::uint16_t OwnOrganisation(const Tqe_Man& own) {
  const Tqe_Player* player = own.Player();
  return player ? player->OrgId : 0;
}

std::uint16_t OwnFactionOf(const Tqe_Man& own) {
  const Tqe_Player* player = own.Player();
  return player ? player->FactionId : 0;
}

// Null unless both managers exist and the own character leads a group.
Tqe_Group* OwnLedGroup() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_GroupManager* groups = GroupManager();
  return men && groups ? groups->GroupOfLeader(men->OwnId) : nullptr;
}

}  // namespace

// Turns a cell number into the pixel at the cell's centre: cells are 48 pixels wide on tile maps
// and 20 elsewhere, so cell 10 becomes 504 or 210. The result is cut to 16 bits, so on a tile map
// cell 1365 (65544) would come out as 8.
std::int32_t PortalPixel(std::uint16_t mapId, std::int32_t cell) {
  const bool tileMap = (mapId >= 1000 && mapId <= 8000 && mapId % 1000 == 0) ||
                       InRanges(mapId, {{9000, 9359}, {9364, 9999}});
  return static_cast<std::uint16_t>(tileMap ? cell * 48 + 24 : cell * 20 + 10);
}

// During sign-up nothing is closed; a hook that is not set counts as no sign-up. Otherwise the
// pair of own faction and battle must stand in the table: faction 10 is refused 24029 but not
// 11415. Without an own character the faction is 0, which has no row.
bool Tqe_SceneCtrl::SectContestBattleClosed(std::int32_t battleId) const {
  const SceneEffectPorts& ports = SceneEffectPortSet();
  if (ports.contestSignUp && ports.contestSignUp()) return false;
  const Tqe_Man* own = PortalOwnMan();
  const std::uint16_t faction = own ? OwnFactionOf(*own) : 0;
  return std::any_of(kContestBattles.begin(), kContestBattles.end(),
                     [&](const ContestBattle& c) { return c.faction == faction && c.battle == battleId; });
}

// The companion rule to the battle table, for two factions that are recognised by the NPC's name.
// The comparison is on exact GBK bytes, so a renamed NPC no longer matches.
bool Tqe_SceneCtrl::SectContestNpcClosed(std::uint16_t faction, std::string_view npcName) const {
  const SceneEffectPorts& ports = SceneEffectPortSet();
  if (ports.contestSignUp && ports.contestSignUp()) return false;
  if (faction == 21) return npcName == "门派比武"_gbk;
  if (faction == 22) return npcName == Tqe_ManManager::FactionNameOf(22) + Bytes("门派比武报名"_gbk);
  return false;
}

// Works in three stages: the refusals, then either an immediate move on the same map or a scene
// change that is requested and left pending. The destination may be rewritten on the way, so the
// later checks must use target and not the effect's own field.
void Tqe_SceneCtrl::RunPortal(const TVex_Effect& effect) {
  Tqe_Man* own = PortalOwnMan();
  // A follower's portal does nothing by itself; the leader's run passes the halt or the scene
  // change on to the group further down.
  if (!own || PartyFollower(*own)) return;
  if (FightRequested || SceneKind == kSceneBattle) return;
  // A target beyond 16 bits is a damaged effect.
  if (effect.TargetMap < 0 || effect.TargetMap > 0xFFFF) return;
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  if (stage) stage->ClearResumeActivity();
  const SceneEffectPorts& ports = SceneEffectPortSet();
  std::int32_t target = effect.TargetMap;
  const std::int32_t nowMap = own->MapId;
  if (PorterBannedMap(target) && ports.porterHired && ports.porterHired()) {
    if (ports.cancelPorter) ports.cancelPorter();
    ShowNotice("此地不能雇用脚夫 脚夫功能已被取消"_gbk);
  }
  // Inside such a home the listed ids mean a direction, not a destination. On map 23050 a target
  // of 23002 leads up to 23051 and one of 23001 down to 23049. This must come before the range
  // checks, which judge the real destination.
  if (InMultiFloorHome) {
    static constexpr std::array<std::int32_t, 8> kDown = {23001, 23004, 23006, 23037, 24001, 24003, 24007, 24025};
    static constexpr std::array<std::int32_t, 4> kUp = {23002, 23038, 24002, 24026};
    if (std::find(kDown.begin(), kDown.end(), target) != kDown.end()) target = nowMap - 1;
    else if (std::find(kUp.begin(), kUp.end(), target) != kUp.end()) target = nowMap + 1;
  }
  const Tqe_GroupManager* groups = GroupManager();
  if (InRanges(target, {{21000, 21009}, {22000, 22006}, {23001, 24500}}) && groups && groups->OwnGroupOf()) {
    ShowNotice("组队中,无法进入玩家的家"_gbk);
    return;
  }
  if (InRanges(target, {{10600, 10609}, {16001, 16100}})) return;
  if (MapId == kShipDeckMap && target == kShipMap) {
    // The first reason that applies is the one shown, so a character with both a pet and a horse
    // is told about the pet.
    const Tqe_Role* role = Role();
    std::string_view refusal;
    if (ports.petCarried && ports.petCarried()) refusal = "宠物不能带上船"_gbk;
    else if (ports.mercenaryFollows && ports.mercenaryFollows()) refusal = "佣兵不能带上船"_gbk;
    else if (role && role->HasEscortGoods()) refusal = "运镖不能上船"_gbk;
    else if (own->Horse) refusal = "带马不能上船"_gbk;
    if (!refusal.empty()) {
      ShowNotice(refusal);
      return;
    }
  }
  if (target / 100 == 96 || target / 100 == 97) {
    // Two runs of map numbers share the slots: 9602 and 9607 both give slot 2, and 9613 gives slot
    // 8.
    std::int32_t slot = target % 100;
    if (slot > 5) slot -= 5;
    if (slot < 1 || slot > 8) return;
    if (ports.hallSiege && ports.hallSiege(slot)) {
      ShowNoticeOnce("开战期间,请找总坛看守员"_gbk);
      return;
    }
    if (InParty(*own)) {
      ShowNotice("组队不能进入"_gbk);
      return;
    }
    const auto& holder = SceneHookSet().zoneHolder;
    const std::uint16_t owner = holder ? holder(slot) : 0;
    // An unheld slot reports 0, and so does a character without an organisation; testing for 0
    // first keeps these two from matching.
    if (owner == 0 || owner != OwnOrganisation(*own)) return;
  }
  if (ports.portalWeather) ports.portalWeather(static_cast<std::uint16_t>(target));
  // Odd ids in this range need the hook's consent, and without the hook they are refused. Even ids
  // pass unasked.
  if (target % 2 == 1 && target >= 23000 && target <= 25000 && !(ports.homeMapOpen && ports.homeMapOpen(target))) return;
  // Checked a second time because the floor change may have moved target by one; the cast below
  // then loses nothing.
  if (target < 0 || target > 0xFFFF) return;
  const auto map = static_cast<std::uint16_t>(target);
  const std::int32_t x = PortalPixel(map, effect.TargetX);
  const std::int32_t y = PortalPixel(map, effect.TargetY);
  const std::uint8_t dir = effect.TargetDir;
  // One scene change at a time: while an earlier request is pending, even a move on the same map
  // is refused.
  if (SendChangeScene) return;

  // A move on the same map is reported to the server and carried out at once, so SendChangeScene
  // stays clear and the next portal is not held up.
  if (target == nowMap) {
    if (sender) sender->SendCmd18(kPortalPlacedHere);
    if (stage) stage->SendSetPosition(x, y, dir);
    own->PlaceAt(x, y, dir);
    if (Tqe_MapCtrl* view = MapView()) view->SetFocus(x, y);
    if (Tqe_ManManager* men = ManManager()) men->RouteLeg = -1;
    if (own->IsGroupLeader)
      if (Tqe_Group* group = OwnLedGroup()) group->ReportHalt(x, y, dir);
    return;
  }
  // Decides three things below: whether the horse is dealt with, which request goes out, and what
  // the party hook is told.
  const bool near = SameRegion(target, nowMap);
  if (!near) {
    const Tqe_Role* role = Role();
    if (role && role->HorseMustBeStabled(map)) {
      if (ports.stableHorse) ports.stableHorse(own->Riding != 0);
      ShowNotice("马匹寄放至马厩"_gbk);
    } else if (Tqe_ManManager* men = ManManager()) {
      men->CarryOwnHorse(*own);
    }
  }
  if (sender) sender->SendCmd36Sub5(kPortalTurnBack);
  // From here on this run's destination is the pending one; RunPortal and OnJumpAnswer both refuse
  // while the flag is set.
  SendChangeScene = 1;
  ChangeMap = map;
  ChangeX = static_cast<std::uint16_t>(x);
  ChangeY = static_cast<std::uint16_t>(y);
  ChangeDir = dir;
  ChangeTime = FrameClock;
  own->Halt();
  if (near) {
    LogInfo("Tqe_SceneCtrl.RunEffect(ChangeScene)! map=" + std::to_string(target) +
            ", account=" + (stage ? stage->Account : std::string()));
    if (sender) sender->SendSceneChangeInRegion(map, x, y, dir);
  } else if (stage) {
    // This call takes the direction before y, unlike SendSceneChangeInRegion; swapping them would
    // still compile.
    stage->SendSceneChange(map, x, dir, y);
  }
  const auto& party = SceneHookSet().partySceneChange;
  if (party && own->IsGroupLeader && InParty(*own)) party(near, map, ChangeX, ChangeY, dir);
  if (!near && MapId == kShipDeckMap && target == kShipMap && ports.seaZoneCommand) {
    const auto& holder = SceneHookSet().zoneHolder;
    if (holder && holder(kShipHallSlot) == OwnOrganisation(*own)) ports.seaZoneCommand();
  }
}

// Returns true once the battle has been requested, and false for each refusal. The refusals all
// come before the message to the server, so a refused battle leaves the character walking and sets
// no flag.
bool Tqe_SceneCtrl::RunScriptedBattle(const TVex_Effect& effect, const EventActor& actor) {
  const Tqe_Role* role = Role();
  Tqe_Man* own = PortalOwnMan();
  if (!role || !own) return false;
  if ((role->OwnId >= 71 && role->OwnId <= 400) || role->OwnId == 1066) return false;
  if (IsMerchantProfession(own->GetProfession())) return false;
  const std::int32_t battleId = effect.War.Param;
  const Tqe_NPC* npc = EffectNpc(actor);
  if (SectContestBattleClosed(battleId) || SectContestNpcClosed(OwnFactionOf(*own), npc ? std::string_view(npc->Name) : "")) {
    ShowNotice("目前非报名时间"_gbk);
    return false;
  }
  // Concerns a leader with a party and this one battle; followers are turned away from every
  // battle just below, without a notice.
  if (own->IsGroupLeader && InParty(*own) && battleId == kPartyDisbandBattle) {
    ShowNotice("请解散队伍"_gbk);
    return false;
  }
  if (PartyFollower(*own)) return false;
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage && stage->MsgSender()) stage->MsgSender()->SendEventEffect(effect.EventIndex, effect.EffectIndex);
  own->Halt();
  // RunPortal refuses while this is set, so the character cannot leave the map between request and
  // battle.
  FightRequested = 1;
  FightRequestTime = FrameClock;
  const TVex_EventPack* pack = EventPack();
  // The actor's slot counts only if a monster fired the event and the slot is not negative;
  // otherwise the battle starts with slot 0.
  const std::int32_t slot = pack && pack->MonsterFired && actor.ObjectSlot >= 0 ? actor.ObjectSlot : 0;
  if (const auto& start = SceneEffectPortSet().startScriptedBattle) start(effect.EffectIndex, slot);
  // Fetched again because the pointer above is const. The walked distance starts over from zero
  // with this battle.
  if (Tqe_Role* ownRole = Role()) {
    ownRole->Encounter.Mark = 0;
    ownRole->WalkedDistance = 0.0f;
  }
  return true;
}

}  // namespace xv
