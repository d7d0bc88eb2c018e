/*
 * Keeps the table of characters in step with the server, from arrival through walking, map
 * changes, equipment, vehicles and marks to leaving. Of these handlers only the three that read
 * man records create a man; the others look him up by id, and most do nothing for him if he is
 * unknown. Messages made of records are worked through from front to back. The man whose id equals
 * the controller's OwnId is treated apart, because his moves also steer the view and scene and his
 * equipment also belongs to the role.
 */
#include "messages/character_messages.h"

#include <string>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::uint8_t kMenEnterCode = 2;
constexpr std::uint8_t kMenWalkCode = 6;
constexpr std::uint8_t kManPlacedCode = 7;
constexpr std::uint8_t kEquipCode = 23;
constexpr std::uint8_t kUnequipCode = 24;
constexpr std::uint8_t kMenRecordsCode = 48;
constexpr std::uint8_t kMenRecords2Code = 97;
constexpr std::uint8_t kManLeavesCode = 98;
constexpr std::uint8_t kManMovedCode = 113;
constexpr std::uint8_t kManVehicleCode = 134;
constexpr std::uint8_t kManMarkCode = 135;

constexpr std::size_t kIdBytes = 4;
constexpr std::size_t kManHeaderBytes = 6;  // id and map id
constexpr std::size_t kWalkRecordBytes = 12;
constexpr std::size_t kEquipRecordBytes = 6;
constexpr std::uint16_t kSpecialFigureMap = 3345;
constexpr std::uint8_t kBattleScene = 2;
constexpr std::uint16_t kBoatPlacingMap = 9857;
constexpr std::uint8_t kTakeBackKind = 255;
constexpr std::uint8_t kFirstGroupCode = 10;
constexpr std::uint8_t kBothFirstLooks = 10;
constexpr std::uint8_t kOtherSlotBias = 20;

// Throws instead of returning null, so callers use the result without a test. Code that can do
// without the table asks ManManager() itself.
Tqe_ManManager& Men() {
  if (!ManManager()) throw GameError("no character table");
  return *ManManager();
}


// A record of `size` bytes must be whole; what came before it stays applied.
void RequireRecord(std::string_view rest, std::size_t size, std::uint8_t code) {
  if (rest.size() < size)
    throw RangeError("message " + std::to_string(code) + ": a record cut short after " + std::to_string(rest.size()) +
                     " bytes");
}

void ApplySpecialFigure(Tqe_Man& man, std::uint16_t mapId) {
  // On other maps the man's figure fields are left as they are.
  if (mapId != kSpecialFigureMap) return;
  man.SpecialFigure = 1;
  man.SpecialFigureId = Tqe_Man::kSpecialFigureOfMap;
}

bool ArrivesByVehicle(std::int32_t kind) {
  struct Range {
    std::int32_t first, last;
  };
  static constexpr Range kArrivals[] = {{43001, 43010}, {47037, 47072}, {47085, 47090}, {47115, 47138},
                                        {47147, 47160}, {51019, 51054}, {51204, 51209}, {51283, 51320}};
  // Both ends of a range count: 43001 and 43010 arrive by vehicle, 43011 does not.
  for (const Range& r : kArrivals)
    if (kind >= r.first && kind <= r.last) return true;
  return false;
}

// Takes one man record (id, map id, then a full or short record) from the front of `rest`; the
// man is made when absent. None when the table refuses a new man (it is full): the record is
// skipped.
Tqe_Man* TakeManRecord(Tqe_StageCtrl& ctrl, Bytes& rest, std::size_t recordSize, std::uint8_t code,
                       bool& madeNew, std::uint16_t& mapId) {
  // Header and record are checked together before anything is erased or any man is made, so a cut
  // record leaves no half-filled man.
  RequireRecord(rest, kManHeaderBytes + recordSize, code);
  const std::int32_t id = DWordOf(rest);
  // WordAt counts bytes from 1, so the map id after the four id bytes is at 5.
  mapId = WordAt(rest, kIdBytes + 1);
  rest.erase(0, kManHeaderBytes);
  Tqe_ManManager& men = Men();
  // Has to be asked before AddMan; afterwards the id would be found in either case.
  madeNew = men.IndexOfId(id) < 0;
  Tqe_Man* man = men.ManAt(men.AddMan(id));
  if (!man) {
    // The record is dropped even though nobody takes it, so the caller's loop finds the next
    // header at the front.
    rest.erase(0, recordSize);
    return nullptr;
  }
  const bool own = id == static_cast<std::int32_t>(ctrl.OwnId);
  // Nothing is erased here after a fill. The callers' loops depend on the fill calls to take their
  // record off the front of rest.
  if (recordSize == Tqe_Man::kFullRecordSize) man->FillFromFull(rest, own);
  else man->FillFromShort(rest, own);
  man->SetMapId(mapId);
  return man;
}

}  // namespace

void HandleMenEnter(Tqe_StageCtrl& ctrl, std::string_view body) {
  Bytes rest(body);
  while (!rest.empty()) {
    bool madeNew = false;
    std::uint16_t mapId = 0;
    if (Tqe_Man* man = TakeManRecord(ctrl, rest, Tqe_Man::kFullRecordSize, kMenEnterCode, madeNew, mapId))
      ApplySpecialFigure(*man, mapId);
  }
}

void HandleMenRecords(Tqe_StageCtrl& ctrl, std::string_view body) {
  Bytes rest(body);
  while (!rest.empty()) {
    bool madeNew = false;
    std::uint16_t mapId = 0;
    // Unlike messages 2 and 97, this one gives no special figure, so the returned man is not
    // needed.
    TakeManRecord(ctrl, rest, Tqe_Man::kFullRecordSize, kMenRecordsCode, madeNew, mapId);
  }
}

void HandleMenRecords2(Tqe_StageCtrl& ctrl, std::string_view body) {
  Bytes rest(body);
  while (!rest.empty()) {
    bool madeNew = false;
    std::uint16_t mapId = 0;
    Tqe_Man* man = TakeManRecord(ctrl, rest, Tqe_Man::kShortRecordSize, kMenRecords2Code, madeNew, mapId);
    if (!man) continue;
    // Only a man new to the table arrives by vehicle; a repeated record of someone already present
    // does not start the arrival again.
    if (madeNew && man->Follower1 && ArrivesByVehicle(man->Follower1->Type)) {
      man->VehicleArrival = 1;
      man->VehicleArrivalTime = FrameClock;
    }
    if (TOds_ChildManager* children = ChildManager()) children->ShowKidOfMan(man->Id, Men().IndexOfId(man->Id));
    const Tqe_SceneCtrl* scene = SceneCtrl();
    const Tqe_Player* player = man->Player();
    // A man with a party joins its group on the map, but not while the scene is changing.
    if ((!scene || scene->SceChanging == 0) && player && player->PartyId != 0 && PartyManager() &&
        GroupManager()) {
      if (const Tqe_Party* party = PartyManager()->PartyAt(PartyManager()->IndexOfId(player->PartyId))) {
        const std::int32_t leader = party->LeaderId;
        Tqe_GroupManager& groups = *GroupManager();
        // Groups are keyed by the leader's id and made when the first of the party turns up,
        // leader or not. If man 101 of leader 100 comes first, group 100 is made and 101 added;
        // when 100 follows, the group exists and he is not added as a member.
        if (!groups.GroupOfLeader(leader)) groups.AddGroup(leader, party->Name);
        if (Tqe_Group* group = groups.GroupOfLeader(leader); group && man->Id != leader) group->AddMember(man->Id);
      }
    }
    ApplySpecialFigure(*man, mapId);
  }
}

void HandleMenWalk(Tqe_StageCtrl& ctrl, std::string_view body) {
  // The record is removed in the loop header, so the continue for the own man also moves on to the
  // next one.
  for (; !body.empty(); body.remove_prefix(kWalkRecordBytes)) {
    RequireRecord(body, kWalkRecordBytes, kMenWalkCode);
    const std::int32_t id = DWordOf(body);
    // The own man walks by the client's own plan; the server's echo of it is not followed.
    if (id == static_cast<std::int32_t>(ctrl.OwnId)) continue;
    // The four words at 5, 7, 9 and 11, counted from 1, fill bytes 5 to 12 and so end the 12-byte
    // record.
    if (Tqe_Man* man = WorldManOfId(id))
      man->WalkTo(WordAt(body, 5), WordAt(body, 7), WordAt(body, 9), WordAt(body, 11));
  }
}

void HandleManPlaced(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.size() < 9) throw RangeError("message 7 shorter than 9 bytes");
  const std::int32_t id = DWordOf(body);
  const std::uint16_t x = WordAt(body, 5), y = WordAt(body, 7);
  const std::uint8_t direction = ByteAt0(body, 8);
  Tqe_Man* man = WorldManOfId(id);
  // Directions run from 0 to 7; a larger value is replaced by facing down.
  if (man) man->PlaceAt(x, y, direction > 7 ? Tqe_Man::kDirectionDown : direction);
  // The boat hook is called with the id from the message even when no such man is in the table.
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr && scene->MapId == kBoatPlacingMap)
    if (const auto& place = TheCharacterHooks().placeBoat) place(id, x, y);
  // This depends on the id alone, so the view moves to the point even if the own man is not found.
  if (id == static_cast<std::int32_t>(ctrl.OwnId)) {
    if (ManManager()) ManManager()->SelectedIndex = -1;
    if (Tqe_MapCtrl* view = MapView()) view->SetFocus(x, y);
  }
}

void HandleManMoved(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.size() < 11) throw RangeError("message 113 shorter than 11 bytes");
  const std::int32_t id = DWordOf(body);
  const std::uint16_t mapId = WordAt(body, 5), x = WordAt(body, 7), y = WordAt(body, 9);
  const std::uint8_t direction = ByteAt0(body, 10);
  const bool own = id == static_cast<std::int32_t>(ctrl.OwnId);
  Tqe_SceneCtrl* scene = SceneCtrl();
  // Comes before the lookup, so the battle is left even when the own man is missing from the
  // table.
  if (own && scene && scene->SceneKind == kBattleScene) scene->LeaveBattle();
  Tqe_Man* man = WorldManOfId(id);
  if (!man) return;
  man->PlaceAt(x, y, direction > 7 ? Tqe_Man::kDirectionDown : direction);
  man->SetMapId(mapId);
  // For other men the new place and map are all there is; what follows changes the player's own
  // scene.
  if (!own) return;
  Men().SelectedIndex = -1;
  // What the player was doing on the old map ends before the new one is entered.
  if (scene) scene->ResetInteraction();
  if (scene) scene->ChangeScene(mapId);
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    // Forgets the control last hit and stamps the click guard with the current frame time, once
    // the scene has been changed.
    manager->PrevHit = nullptr;
    manager->ClickGuardTick = FrameClock;
  }
}

void HandleManLeaves(Tqe_StageCtrl&, std::string_view body) {
  const std::int32_t id = DWordOf(body);
  if (!WorldManOfId(id)) return;
  // A group he leads is removed while he is still in the table. Membership in someone else's group
  // is not touched here.
  if (Tqe_GroupManager* groups = GroupManager(); groups && groups->GroupOfLeader(id)) groups->RemoveGroup(id);
  Men().RemoveMan(id);
}

void HandleEquip(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::int32_t id = DWordOf(body);
  const bool own = id == static_cast<std::int32_t>(ctrl.OwnId);
  for (body.remove_prefix(kIdBytes); !body.empty(); body.remove_prefix(kEquipRecordBytes)) {
    RequireRecord(body, kEquipRecordBytes, kEquipCode);
    // ByteAt0 counts from 0 and WordAt from 1. Counted from 0, the kind is byte 0, the item bytes
    // 1 and 2, the value bytes 3 and 4 and the state byte 5, which makes the 6 bytes of a record.
    const std::uint8_t kind = ByteAt0(body, 0);
    const std::uint16_t item = WordAt(body, 2), value = WordAt(body, 4);
    const std::uint8_t state = ByteAt0(body, 5);  // the sub-value
    Tqe_Man* man = WorldManOfId(id);
    // Kind 255 is no slot: it hands an item back to the role and must not reach SetLook. For other
    // men it is skipped.
    if (kind == kTakeBackKind) {
      if (own && Role()) Role()->TakeBackEquipped({item, value, state});
      continue;
    }
    // Other men only change their look; there is no role to update for them.
    if (!own) {
      if (man) man->SetLook(kind, item, state, value);
      continue;
    }
    // The role keeps the item and the man shows it, so the own character needs both steps. Faction
    // weapons go to the role by a separate call.
    if (Tqe_Role* role = Role()) {
      if (Tqe_Role::IsFactionWeapon(item)) role->PutOnFactionWeapon({item, value, state}, kind);
      else role->ConfirmEquip(kind, {item, value, state});
    }
    if (Tqe_Man* ownMan = Men().OwnMan) ownMan->SetLook(kind, item, state, value);
    // Six sets of five consecutive item ids, both ends included. The offer comes after the role
    // has taken the item on.
    const bool setItem = (item >= 11180 && item <= 11184) || (item >= 12181 && item <= 12185) ||
                         (item >= 13105 && item <= 13109) || (item >= 14095 && item <= 14099) ||
                         (item >= 15119 && item <= 15123) || (item >= 18120 && item <= 18124);
    if (setItem && Role()) Role()->OfferWeaponArtChoice();
  }
}

void HandleUnequip(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::int32_t id = DWordOf(body);
  const bool own = id == static_cast<std::int32_t>(ctrl.OwnId);
  // Each byte after the id is a code of its own, so one message can empty several slots.
  for (const char c : body.substr(kIdBytes)) {
    const auto b = static_cast<std::uint8_t>(c);
    if (own) {
      Tqe_Role* role = Role();
      // For the own man, codes below 10 name a single slot and clear role and look together. From
      // 10 on, the role alone interprets the code.
      if (b < kFirstGroupCode) {
        if (role) role->ConfirmUnequip(b);
        if (Tqe_Man* ownMan = Men().OwnMan) ownMan->ClearLook(b);
      } else if (role) {
        role->ApplyEquipmentCode(b);
      }
      continue;
    }
    Tqe_Man* man = WorldManOfId(id);
    if (!man) continue;
    // For other men, 10 clears the looks as a whole, other codes up to 20 are used as they stand,
    // and higher ones are lowered by 20, so 23 clears look 3.
    if (b == kBothFirstLooks) man->ClearLooks();
    else if (b <= kOtherSlotBias) man->ClearLook(b);
    else man->ClearLook(b - kOtherSlotBias);
  }
}

void HandleManVehicle(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 6) throw RangeError("message 134 shorter than 6 bytes");
  Tqe_Man* man = WorldManOfId(DWordOf(body));
  if (!man) return;
  // Kind 0 means no vehicle, so it removes the follower instead of attaching one.
  if (const std::uint16_t kind = WordAt(body, 5); kind != 0) man->AttachFollower1(kind);
  else man->RemoveFollower1();
}

void HandleManMark(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 5) throw RangeError("message 135 shorter than 5 bytes");
  Tqe_Man* man = WorldManOfId(DWordOf(body));
  if (!man) return;
  // Mark 0 ends the effect in the same way.
  if (const std::uint8_t mark = ByteAt0(body, 4); mark != 0) man->SetTimedEffect(mark);
  else man->ClearTimedEffect();
}

void RegisterCharacterHandlers() {
  // A handler missing from this table is never registered here, so a new message needs its code
  // and its function in one entry.
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> handlers[] = {
      {kMenEnterCode, HandleMenEnter},       {kMenWalkCode, HandleMenWalk},       {kManPlacedCode, HandleManPlaced},
      {kEquipCode, HandleEquip},             {kUnequipCode, HandleUnequip},       {kMenRecordsCode, HandleMenRecords},
      {kMenRecords2Code, HandleMenRecords2}, {kManLeavesCode, HandleManLeaves},   {kManMovedCode, HandleManMoved},
      {kManVehicleCode, HandleManVehicle},   {kManMarkCode, HandleManMark},
  };
  for (const auto& [code, handler] : handlers) RegisterServerMessageHandler(code, handler);
}

}  // namespace xv
