/*
 * Keeps the single union rank record and passes it on to the characters and NPCs. A message 181
 * body loses its sub-code in HandleActivityMessage181, goes through the router to ReadRankUnion,
 * and ends in ApplyUnionStatue, which hands the side to the NPC manager. The hooks look the record
 * up on each call, so they can be installed before it exists and give empty values once it is
 * destroyed.
 */
#include "messages/rank_union.h"

#include <memory>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::int32_t kLastOrgId = 0xFFFF;

std::unique_ptr<Tqe_RankUnion>& RankUnionSlot() {
  static std::unique_ptr<Tqe_RankUnion> record;
  return record;
}

Bytes KnownOrgName(std::int32_t orgId) {
  // Checked before the cast to 16 bits, which would turn 65537 into 1 and name a different
  // organisation.
  if (orgId > kLastOrgId) throw RangeError("union rank: organisation id above 65535");
  const Tqe_OrgManager* orgs = OrgManager();
  if (orgs == nullptr) return {};
  const Tqe_Organization* org = orgs->OrgAt(orgs->IndexOfId(static_cast<std::uint16_t>(orgId)));
  return org != nullptr ? org->Name : Bytes();
}

}  // namespace

Tqe_RankUnion* RankUnion() { return RankUnionSlot().get(); }
// A second call replaces the record, so pointers and references obtained earlier no longer hold.
Tqe_RankUnion& CreateRankUnion() {
  RankUnionSlot() = std::make_unique<Tqe_RankUnion>();
  return *RankUnionSlot();
}
void DestroyRankUnion() { RankUnionSlot().reset(); }

void ApplyUnionStatue(Tqe_RankUnion& record) {
  Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr) return;
  // The manager works with a 16-bit figure and the record with 32 bits, hence the local copy. It
  // is written back so that a change made by the call is kept.
  auto stored = static_cast<std::uint16_t>(record.StatueLooks[0]);
  npcs->ApplyUnionFlagFigure(static_cast<std::uint8_t>(record.Side), stored);
  record.StatueLooks[0] = stored;
}

void ReadRankUnion(std::string_view body) {
  Tqe_RankUnion* record = RankUnion();
  if (record == nullptr) return;
  TNetCommon_Read in;
  in.SetBuffer(body);
  record->OrgId = static_cast<std::int32_t>(in.ReadDWord());
  // Only the first field is read in this case. StatueLooks is left alone because ApplyUnionStatue
  // below still needs the kept figure.
  if (record->OrgId <= 0) {
    record->Reserved = record->HolderId = record->Side = 0;
    record->HolderName.clear();
    record->OrgName.clear();
  } else {
    record->HolderId = static_cast<std::int32_t>(in.ReadDWord());
    record->Side = in.ReadByte();
    record->HolderName = in.ReadString16().substr(0, Tqe_RankUnion::kNameRoom);
    // Without a holder the lookup is skipped and the name stays empty, which also empties the
    // statue's label.
    record->OrgName = record->HolderId == 0 ? Bytes() : KnownOrgName(record->OrgId);
  }
  ApplyUnionStatue(*record);
}

// One shared table, so other registrations for message 181 can add their sub-codes to it.
SubCodeRouter& Activity181Router() {
  static SubCodeRouter router;
  return router;
}

void HandleActivityMessage181(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 181 without a sub-code");
  Activity181Router().Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void RegisterRankUnionHandler() {
  Activity181Router().Register(kRankUnionSubCode, [](Tqe_StageCtrl&, std::string_view body) { ReadRankUnion(body); });
  // The characters and the NPCs read the record: the rank held, its holder, the union's side;
  // the statue keeps its figure and place in the record's three looks.
  CharacterHooks& men = TheCharacterHooks();
  men.unionPosition = [] { return RankUnion() ? RankUnion()->OrgId : 0; };
  men.unionLeaderId = [] { return RankUnion() ? RankUnion()->HolderId : 0; };
  NpcHooks& npcs = TheNpcHooks();
  npcs.unionRank = [] { return RankUnion() ? static_cast<std::uint8_t>(RankUnion()->Side) : std::uint8_t{0}; };
  // Gives "organisation-holder", or nothing when either name is missing, so no half label appears.
  npcs.unionStatueLabel = [] {
    const Tqe_RankUnion* record = RankUnion();
    if (record == nullptr || record->OrgId == 0 || record->OrgName.empty() || record->HolderName.empty()) return Bytes();
    return record->OrgName + "-" + record->HolderName;
  };
  // The figure goes first because ApplyUnionStatue reads it from index 0.
  npcs.keepUnionFlag = [](std::int32_t x, std::int32_t y, std::uint16_t figure) {
    if (Tqe_RankUnion* record = RankUnion()) record->StatueLooks = {figure, x, y};
  };
  RegisterServerMessageHandler(kMessage181, HandleActivityMessage181);
}

}  // namespace xv
