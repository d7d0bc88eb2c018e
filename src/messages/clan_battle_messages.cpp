/*
 * Turns the server's clan battle replies into changes of the camp window's table, the role's kill
 * list and spoils money, and into notices for the player. RegisterClanBattleSubCodes ties a
 * handler to each sub-code, and a handler decodes its body front to back through a BodyCursor. The
 * windows are reached by the hooks in ClanBattlePortSet, looked up when a message needs them.
 * Sub-code 32 or 33 has to make the camp window before 34, 35 and 36 have any effect. Values out
 * of range throw RangeError, which ends the message at that point.
 */
#include "messages/clan_battle_messages.h"

#include <string>
#include <utility>
#include <vector>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kClanMatchListSub = 31, kClanOpenSub = 32, kClanJoinWindowSub = 33, kClanJoinResultSub = 34, kClanMemberLeftSub = 35,
                       kClanFieldSub = 36, kClanClosedSub = 37, kClanKillsSub = 38, kClanSpoilsSub = 39, kClanLeftBattleSub = 40,
                       kClanTooFewSub = 41, kClanRefusedSub = 46;
constexpr std::uint8_t kClanAccepted = 1;

bool ValidClanCamp(std::uint8_t camp) { return camp >= 1 && camp <= kFamousCamps; }

std::uint8_t CheckedClanCamp(std::uint8_t camp) {
  if (!ValidClanCamp(camp)) throw RangeError("clan battle camp " + std::to_string(camp) + " outside 1..3");
  return camp;
}

// Null both when the hook is unset and when it reports no window, so the handlers need a single
// test.
FamousCampTable* ClanCampWindow() {
  const auto& port = ClanBattlePortSet().campWindow;
  return port ? port() : nullptr;
}

void CallClanHook(const std::function<void()>& hook) {
  if (hook) hook();
}

void HandleClanMatchList(Tqe_StageCtrl&, std::string_view body) {
  ClanBattlePorts& ports = ClanBattlePortSet();
  // An open match choice window is left alone and the body is not even read. Otherwise the whole
  // list is decoded first, so a RangeError comes before a window is opened.
  if (ports.matchChoiceExists && ports.matchChoiceExists()) return;
  const FamousMatchTable matches = ReadFamousMatches(body);
  if (ports.openMatchChoice) ports.openMatchChoice(matches);
}

// The opener's own window: it counts down from now.
void HandleClanOpen(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 2) Notice("名门之战场次已满"_gbk);
  if (result == 3) Notice("不合法"_gbk);
  // The match and the countdown are read for result 1 alone, so the reads below must stay behind
  // this return.
  if (result != kClanAccepted) return;
  const std::uint8_t match = in.Byte();
  const std::uint16_t countdown = in.Word();
  ClanBattlePorts& ports = ClanBattlePortSet();
  if (ClanCampWindow() != nullptr || !ports.createCampWindow) return;
  Notice("名门之战成功开启"_gbk);
  FamousCampTable* table = ports.createCampWindow();
  if (table == nullptr) return;
  table->OpenerId = static_cast<std::int32_t>(ctrl.OwnId);
  table->Match = match;
  table->Countdown = countdown;
  // The tick marks the moment Countdown was received. All fields are filled before the show hook
  // runs, since the window shows this table.
  table->CountdownTick = FrameClock;
  CallClanHook(ports.showCampWindow);
  ClearHotKeyItems();
}

// A joiner's window with the members seated so far; a bad camp anywhere ends the message
// before the window is made.
void HandleClanJoinWindow(Tqe_StageCtrl&, std::string_view body) {
  ClanBattlePorts& ports = ClanBattlePortSet();
  if (ClanCampWindow() != nullptr || !ports.createCampWindow) return;
  BodyCursor in(body);
  const std::uint8_t match = in.Byte();
  const std::uint16_t countdown = in.Word();
  // Each member is five bytes, an id and a camp, so the three-byte head and two members make a
  // body of 13 bytes.
  std::vector<std::pair<std::int32_t, std::uint8_t>> members;
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    members.emplace_back(id, CheckedClanCamp(in.Byte()));
  }
  Notice("请选择欲加入的阵营"_gbk);
  FamousCampTable* table = ports.createCampWindow();
  if (table == nullptr) return;
  table->Match = match;
  table->Countdown = countdown;
  table->CountdownTick = FrameClock;
  // Seat's answer is not used: a ninth member of one camp finds no slot and is left out, and the
  // rest are still seated.
  for (const auto& [id, camp] : members) table->Seat(camp, id);
  CallClanHook(ports.showCampWindow);
}

void HandleClanJoinResult(Tqe_StageCtrl& ctrl, std::string_view body) {
  FamousCampTable* table = ClanCampWindow();
  if (table == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 2) Notice("此阵营人数已满"_gbk);
  if (result == 3) Notice("此场次已开战"_gbk);
  if (result != kClanAccepted) return;
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t camp = CheckedClanCamp(in.Byte());
  if (!table->Seat(camp, id)) return;
  Notice(NameOnMap(id) + Bytes("已加入"_gbk));
  // Other players' joins end here; for the own character the hook is told its camp and the hot-key
  // items are cleared.
  if (static_cast<std::uint32_t>(id) != ctrl.OwnId) return;
  if (const auto& hook = ClanBattlePortSet().ownCampTaken) hook(camp);
  ClearHotKeyItems();
}

void HandleClanMemberLeft(Tqe_StageCtrl&, std::string_view body) {
  FamousCampTable* table = ClanCampWindow();
  if (table == nullptr) return;
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  for (auto& camp : table->Camps) {
    for (FamousMember& member : camp) {
      if (member.Id != id) continue;
      // The notice uses the name kept when the member was seated, so it does not depend on the
      // character still being on the map, and it must come before the slot is cleared. The break
      // leaves one camp only; the other camps are searched too.
      Notice(member.Name + Bytes("已离开"_gbk));
      member = {};
      break;
    }
  }
}

void HandleClanField(Tqe_StageCtrl&, std::string_view body) {
  FamousCampTable* table = ClanCampWindow();
  if (table == nullptr) return;
  const std::uint16_t field = BodyCursor(body).Word();
  if (field == kForestField) {
    Notice("开启人将战场变更为三叉林"_gbk);
    table->Field = 1;
  } else if (field == kIceField) {
    Notice("开启人将战场变更为冰 原"_gbk);
    table->Field = 2;
  }
}

void HandleClanClosed(Tqe_StageCtrl&, std::string_view) {
  Notice("场次关闭"_gbk);
  if (ClanCampWindow() != nullptr) CallClanHook(ClanBattlePortSet().leaveCampWindow);
}

// A known id takes the new count; a new one the first free entry; with none free it is dropped.
void HandleClanKills(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t kills = in.Word();
    // Both fields are read before this test, so without a role the loop still moves on six bytes
    // at a time and comes to its end.
    if (role == nullptr) continue;
    RoleKillEntry* entry = nullptr;
    for (RoleKillEntry& e : role->KillList)
      if (e.CharacterId == id) {
        entry = &e;
        break;
      }
    if (entry == nullptr)
      for (RoleKillEntry& e : role->KillList)
        if (e.CharacterId == 0) {
          entry = &e;
          break;
        }
    if (entry == nullptr) continue;
    entry->CharacterId = id;
    // The count replaces the old one and is not added: 3 followed by 5 gives 5.
    entry->Kills = kills;
    // A character who is off the map has no name here, so the entry keeps the one it had.
    if (Bytes name = NameOnMap(id); !name.empty()) entry->Name = std::move(name);
  }
}

void HandleClanSpoils(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t money = BodyCursor(body).Word();
  if (Tqe_Role* role = Role()) role->SpoilsMoney = money;
}

void HandleClanLeftBattle(Tqe_StageCtrl&, std::string_view body) {
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || men->IndexOfId(id) < 0) return;
  Notice(NameOnMap(id) + Bytes("离开战斗"_gbk));
}

void HandleClanRefused(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t reason = BodyCursor(body).Byte();
  if (reason == 1) Notice("此战役上限人数已满"_gbk);
  if (reason == 2) Notice("此场次已开战"_gbk);
}

}  // namespace

FamousMatchTable ReadFamousMatches(std::string_view records) {
  FamousMatchTable table{};
  BodyCursor in(records);
  while (in.Remaining() > 0) {
    const std::uint8_t match = in.Byte();
    const auto opener = static_cast<std::int32_t>(in.DWord());
    // The three counts are added as int, so 100 + 100 + 100 gives 300 and is caught below; in a
    // byte it would wrap to 44. The order in which the three are read does not matter to a sum.
    const unsigned members = in.Byte() + in.Byte() + in.Byte();
    const std::uint8_t started = in.Byte();
    if (opener < 0) throw RangeError("clan battle match with a negative opener");
    if (members > 255) throw RangeError("clan battle match with more than 255 members");
    // The skip comes after the checks above, so a record for match 11 with a negative opener still
    // ends the message.
    if (match < 1 || match > kFamousMatches) continue;
    FamousMatch& m = table[match - 1u];
    m.OpenerId = opener;
    m.OpenerName = NameOnMap(opener);
    m.Members = static_cast<std::uint8_t>(members);
    m.Started = started;
  }
  return table;
}

// Slots are searched from the front, so one freed by a leaver is used again before those behind
// it.
bool FamousCampTable::Seat(std::uint8_t camp, std::int32_t id) {
  if (!ValidClanCamp(camp)) return false;
  for (FamousMember& member : Camps[camp - 1u]) {
    if (member.Id != 0) continue;
    member.Id = id;
    member.Name = NameOnMap(id);
    return true;
  }
  return false;
}

bool FamousCampTable::CampHasMembers(std::uint8_t camp) const {
  if (!ValidClanCamp(camp)) return false;
  for (const FamousMember& member : Camps[camp - 1u])
    if (member.Id != 0) return true;
  return false;
}

Bytes NameOnMap(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  // Id 0 marks a free slot in the tables, so it is not looked up as a character.
  if (men == nullptr || id == 0) return {};
  const int index = men->IndexOfId(id);
  const Tqe_Man* man = index >= 0 ? men->ManAt(index) : nullptr;
  if (man == nullptr) return {};
  Bytes name = man->GetName();
  if (name.size() > kFamousNameBytes) name.resize(kFamousNameBytes);
  return name;
}

void ClearHotKeyItems() {
  Tqe_GameSet* settings = GameSet();
  Tqe_Role* role = Role();
  if (settings == nullptr || role == nullptr) return;
  for (std::size_t p = 0; p < settings->HotKeyPages.size(); ++p)
    for (std::size_t k = 0; k < kHotKeysPerPage; ++k) {
      const std::uint16_t item = settings->HotKeyPages[p][k].ItemId;
      if (item != 0) role->RemoveFromHotKeyPages(item, 1);
    }
}

void RegisterClanBattleSubCodes(SubCodeRouter& router) {
  router.Register(kClanMatchListSub, HandleClanMatchList);
  router.Register(kClanOpenSub, HandleClanOpen);
  router.Register(kClanJoinWindowSub, HandleClanJoinWindow);
  router.Register(kClanJoinResultSub, HandleClanJoinResult);
  router.Register(kClanMemberLeftSub, HandleClanMemberLeft);
  router.Register(kClanFieldSub, HandleClanField);
  router.Register(kClanClosedSub, HandleClanClosed);
  router.Register(kClanKillsSub, HandleClanKills);
  router.Register(kClanSpoilsSub, HandleClanSpoils);
  router.Register(kClanLeftBattleSub, HandleClanLeftBattle);
  router.Register(kClanTooFewSub, [](Tqe_StageCtrl&, std::string_view) { Notice("人数不足，或不合理"_gbk); });
  router.Register(kClanRefusedSub, HandleClanRefused);
}

// Made on the first call and shared by all callers. The hooks are read when a message comes, so
// they may be set before or after the sub-codes are registered.
ClanBattlePorts& ClanBattlePortSet() {
  static ClanBattlePorts ports;
  return ports;
}

}  // namespace xv
