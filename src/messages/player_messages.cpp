/*
 * Turns server messages about players, guilds, parties and the own character into changes of the
 * shared game tables. RegisterPlayerHandlers ties the message codes to the handlers, which keep no
 * state of their own here. List messages are walked record by record, so an error midway leaves
 * the earlier records applied. A table the handler cannot do without raises GameError when absent,
 * while the scene, the hunters, the factions and the groups are passed over. Party records keep a
 * leader only if PlayerOfId finds him, so the player records have to come before them.
 */
#include <algorithm>
#include <string>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "resources/script_setting.h"
#include "messages/character_messages.h"
#include "messages/contest_ports.h"
#include "messages/family_common.h"
#include "messages/event_message.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kMessage3Code = 3;
constexpr std::uint8_t kGameDateCode = 51;
constexpr std::uint8_t kPlayerRecordsCode = 64;
constexpr std::uint8_t kFactionRecordCode = 67;
constexpr std::uint8_t kOrgRecordsCode = 68;
constexpr std::uint8_t kPartyRecordsCode = 69;
constexpr std::uint8_t kFriendOnlineCode = 96;
constexpr std::uint8_t kRoleFlagsCode = 138;
constexpr std::uint8_t kPlayerValueCode = 150;
constexpr std::uint8_t kRaceSignUpCode = 169;
constexpr std::uint8_t kRoleRecordsCode = 170;

constexpr std::size_t kPlayerIdBytes = 4;
// Player id (4 bytes) and value (4 bytes), the record of message 138's sub-code 3.
constexpr std::size_t kPlayerValueRecord = 8;
constexpr std::size_t kArtListRecord = 8;  // art id (2), level (2), proficiency (4)
constexpr std::size_t kPartyHeaderBytes = 7;  // party id, leader id, name length
constexpr std::size_t kMatchTextBytes = 10;
constexpr int kPartySlots = 2000;

// Throws instead of giving null, so ReadPlayerList can use the table without a test of its own.
Tqe_PlayerManager& Players() {
  if (!PlayerManager()) throw GameError("no player table");
  return *PlayerManager();
}

// Player records (id, record) until the body is used up. An id already held refreshes its
// entry instead of adding a second one; a full table or a record cut short ends the message.
void ReadPlayerList(std::string_view body, bool announceOnline) {
  Tqe_PlayerManager& players = Players();
  Bytes rest(body);
  while (!rest.empty()) {
    if (rest.size() < kPlayerIdBytes) throw RangeError("player list: an id cut short");
    const std::int32_t id = DWordOf(rest);
    rest.erase(0, kPlayerIdBytes);
    int slot = players.IndexOfId(id);
    if (slot < 0) slot = players.AddPlayer(id);
    if (slot < 0) return;
    // The record has no length field here: the loop relies on this call taking the record's bytes
    // off `rest`, or the next pass would read an id from the middle of a record.
    players.ReadPlayerAt(slot, rest);
    // Told after the record is read, so the hook finds the entry filled. It is also told for an id
    // that was already held.
    if (announceOnline)
      if (const auto& notify = TheCharacterHooks().notifyFriendOnline) notify(id, 1);
  }
}

}  // namespace

void HandleMessage3(Tqe_StageCtrl&, std::string_view) {}

void HandleGameDate(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.size() < 8) throw RangeError("message 51 shorter than 8 bytes");
  // The second value is also the own online time, which the sect founding and the services test.
  ctrl.HunterValue = static_cast<std::int32_t>(DWordOf(body.substr(4)));
  // Bytes 0..3 go to the scene as its clock base; without a scene they are dropped, but the value
  // from bytes 4..7 is still kept.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SetClockBase(DWordOf(body));
  ctrl.HunterValue = static_cast<std::int32_t>(DWordOf(body.substr(4)));
  if (Tqe_HunterManager* hunters = HunterManager()) hunters->ResetAll();
}

void HandlePlayerRecords(Tqe_StageCtrl&, std::string_view body) { ReadPlayerList(body, false); }

void HandleFriendOnline(Tqe_StageCtrl&, std::string_view body) { ReadPlayerList(body, true); }

void HandleFactionRecord(Tqe_StageCtrl&, std::string_view body) {
  // The leading id is only tested against 0, which means nothing to load. The records start at
  // byte 2, and their number is the rest divided by the record size, so an incomplete tail is not
  // counted.
  const std::uint16_t factionId = WordOf(body);
  if (factionId == 0) return;
  if (Tqe_FactionManager* factions = FactionManager()) factions->LoadFactions(static_cast<int>((body.size() - 2) / Tqe_Faction::kRecordSize), body.substr(2));
}

void HandleOrgRecords(Tqe_StageCtrl&, std::string_view body) {
  Tqe_OrgManager* orgs = OrgManager();
  if (!orgs) throw GameError("no guild table");
  Bytes rest(body);
  while (!rest.empty()) {
    const std::uint16_t id = WordOf(rest);
    rest.erase(0, 2);
    // An id that gets no slot gives a null guild here, which the next lines have to allow for.
    Tqe_Organization* org = orgs->OrgAt(orgs->AddOrg(id));
    // A guild without a slot still takes its record off the body.
    Tqe_Organization spare;
    (org ? *org : spare).LoadFromText(rest);
    if (org && IsSimplifiedMode(false)) {
      static constexpr std::string_view kTraditional = "扛"_gbk, kSimplified = "百"_gbk;
      Bytes& name = org->Name;
      // The name is walked by GBK characters: a byte above 0x7F starts a pair and moves two on,
      // others move one. Stepping bytewise could match the second byte of one character with the
      // first of the next. Both texts are two bytes long, so a replacement never shifts the rest
      // of the name.
      for (std::size_t i = 0; i + 1 < name.size();) {
        if (name.compare(i, 2, kTraditional) == 0) name.replace(i, 2, kSimplified);
        i += static_cast<std::uint8_t>(name[i]) > 0x7F ? 2 : 1;
      }
      name.resize(std::min(name.size(), Tqe_Organization::kNameRoom));
    }
  }
  // Done once after the last record, so the characters pick up the final guild names instead of
  // being refreshed per guild.
  if (Tqe_ManManager* men = ManManager()) men->RefreshOrgNames();
}

void HandlePartyRecords(Tqe_StageCtrl&, std::string_view body) {
  Tqe_PartyManager* parties = PartyManager();
  if (!parties) throw GameError("no party table");
  while (!body.empty()) {
    // A negative leader, a rest too short for a record, or a slot past the table ends the
    // message with the records before kept and the groups not rebuilt.
    if (body.size() <= 6) throw RangeError("message 69: a party record cut short");
    // A record is id (bytes 0..1), leader (2..5), name length (6) and the name from byte 7. A
    // 4-byte name thus makes a record of 11 bytes.
    const std::uint16_t id = WordOf(body);
    const std::int32_t leader = DWordOf(body.substr(2));
    if (leader < 0) throw RangeError("message 69: a negative party leader");
    const std::size_t n = ByteAt0(body, 6);
    if (body.size() < kPartyHeaderBytes + n) throw RangeError("message 69: a party name cut short");
    const std::string_view name = body.substr(kPartyHeaderBytes, n);
    // The record is taken off before the slot is asked for, so the `continue` below moves on to
    // the next record and cannot loop on the same one. `name` stays valid, since only the view
    // moves and not the bytes.
    body.remove_prefix(kPartyHeaderBytes + n);
    const int slot = parties->AddParty(id);
    if (slot < 0) continue;
    if (slot >= kPartySlots) throw RangeError("message 69: party slot out of range");
    // A leader who is not known as a player is stored as 0; the party and its name are kept all
    // the same.
    parties->PartyAt(slot)->SetLeader(PlayerOfId(leader) ? leader : 0, name);
  }
  if (Tqe_GroupManager* groups = GroupManager()) groups->Rebuild();
}

void HandleRoleFlags(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) throw RangeError("message 138 without its sub-code");
  const std::uint8_t sub = ByteAt0(body, 0);
  Tqe_Role* role = Role();
  switch (sub) {
    case 1:
      if (role) role->AgeTimedItems();
      return;
    case 2:
      if (role) role->RecoveryTick();
      return;
    case 3:
      // The sub-code byte is dropped first, then 8-byte records follow: a 17-byte body holds two.
      // An id without a player is skipped and the walk goes on.
      for (body.remove_prefix(1); !body.empty(); body.remove_prefix(kPlayerValueRecord)) {
        if (body.size() < kPlayerValueRecord) throw RangeError("message 138: a player value cut short");
        if (Tqe_Player* p = PlayerOfId(DWordOf(body))) p->MaxQi = static_cast<std::uint32_t>(DWordOf(body.substr(4)));
      }
      return;
    default:
      return;
  }
}

void HandlePlayerValue(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 6) throw RangeError("message 150 shorter than 6 bytes");
  // WordAt counts positions from 1 while substr counts from 0, so position 5 is bytes 4..5, right
  // behind the id. That is why 6 bytes are enough.
  if (Tqe_Player* p = PlayerOfId(DWordOf(body))) p->TitlePicture = WordAt(body, 5);
}

void HandleRaceSignUp(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) throw RangeError("message 169 without its sub-code");
  switch (ByteAt0(body, 0)) {
    case 1: {
      // Sub-code and two fixed texts, 21 bytes in all: the first text is bytes 1..10, the second
      // bytes 11..20. The length is tested even when no port is set to show them.
      if (body.size() < 1 + 2 * kMatchTextBytes) throw RangeError("message 169: sign-up texts cut short");
      if (const auto& show = ContestPortSet().showSignUpResult)
        show(body.substr(1, kMatchTextBytes), body.substr(1 + kMatchTextBytes, kMatchTextBytes));
      return;
    }
    case 2:
      ShowStageMessage("报名失败！"_gbk);
      return;
    default:
      // Other sub-codes go on with the whole body, the sub-code byte still in front.
      HandleEventMessage(body);
  }
}

void HandleRoleRecords(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  if (!role) throw GameError("no own character record");
  // The server's list of the own martial arts: it replaces all 50 entries, and the count says how
  // many of them it filled (records past the fiftieth have no entry to go to).
  role->MartialArts.fill({});
  // Whole records only, and no more than the array holds: 20 bytes give 2 records and the last 4
  // bytes are ignored. An empty body leaves the list cleared with a count of 0. The limit also
  // keeps the count within its single byte.
  const std::size_t records = std::min(body.size() / kArtListRecord, static_cast<std::size_t>(Tqe_Role::kMartialArts));
  role->ArtCount = static_cast<std::uint8_t>(records);
  for (std::size_t i = 0; i < records; ++i) {
    const std::string_view r = body.substr(i * kArtListRecord, kArtListRecord);
    RoleMartialArt& art = role->MartialArts[i];
    art.Id = WordOf(r);
    // Position 3 counted from 1, so bytes 2..3, between the id and the proficiency at byte 4.
    art.Level = WordAt(r, 3);
    art.Proficiency = DWordOf(r.substr(4));
  }
}

// Has to run before these messages can reach their handlers. A new handler needs a row here as
// well as its code constant above.
void RegisterPlayerHandlers() {
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> handlers[] = {
      {kMessage3Code, HandleMessage3},         {kGameDateCode, HandleGameDate},
      {kPlayerRecordsCode, HandlePlayerRecords}, {kFactionRecordCode, HandleFactionRecord},
      {kOrgRecordsCode, HandleOrgRecords},     {kPartyRecordsCode, HandlePartyRecords},
      {kFriendOnlineCode, HandleFriendOnline}, {kRoleFlagsCode, HandleRoleFlags},
      {kPlayerValueCode, HandlePlayerValue},   {kRaceSignUpCode, HandleRaceSignUp},
      {kRoleRecordsCode, HandleRoleRecords},
  };
  for (const auto& [code, handler] : handlers) RegisterServerMessageHandler(code, handler);
}

}  // namespace xv
