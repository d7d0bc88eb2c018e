// What the scene's events, the own character's record and the men ask of the own character, its
// pets, its faction and the message window: each answered from the part that keeps it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/game_wiring.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/resume_activity.h"
#include "client/stage_services.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "features/pets/rov_pet_bank_form.h"
#include "features/rooms/vex_com_choose.h"
#include "features/pets/rov_pet_life_skill_form.h"
#include "features/sea/ods_boat_manager.h"
#include "messages/activity_message.h"
#include "messages/event_rewards.h"
#include "screens/qe_note_form.h"
#include "ui/qe_cursor.h"
#include "windows/item_use.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/martial/lf_kf_manager.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/scene_effects.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {
namespace {

// The scene's event conditions read the own character's pets and faction seat, its encounters
// its horse, ship and encounter item; the bag-full notice goes to the message window once.
void ConnectEventPackToOwnCharacter() {
  EventPackPorts& events = EventPackPortSet();
  events.curPetKind = [] {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->CurPetKind() : 0;
  };
  events.petCount = [] {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->CarriedPetCount() : 0;
  };
  events.petCountOfKind = [](std::int32_t kind) {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->CountCarriedPetsOfKind(kind) : 0;
  };
  events.compareCurPetValue = [](std::uint16_t code, int op, std::int32_t value) {
    const Tqe_Role* role = Role();
    return role != nullptr && role->CompareCurPetValue(code, op, value);
  };
  events.isFactionHead = [](std::uint16_t faction, std::uint32_t id) {
    const Tqe_FactionManager* factions = FactionManager();
    return factions != nullptr && factions->IsFactionHead(faction, static_cast<std::int32_t>(id));
  };
  // The seat names no office: every seat asks whether the character heads the faction.
  events.isHeadOfFaction = [](std::uint16_t faction, std::uint32_t id, std::int32_t) {
    const Tqe_FactionManager* factions = FactionManager();
    return factions != nullptr && factions->IsFactionHead(faction, static_cast<std::int32_t>(id));
  };
  // The faction table's one tournament byte: "running" by its own record, the global sect flag of
  // the list message (47/6), and the sect contests' sign-up flag of the portal and NPC tests.
  SceneEffectPortSet().contestSignUp = [] {
    const Tqe_FactionManager* factions = FactionManager();
    return factions != nullptr && factions->GlobalSectFlag;
  };
  events.highLevelSkillItem = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr ? skills->ActiveItem : 0;
  };
  // The encounters: a horse under the own man, the ship it stands on, and the 32-bit encounter
  // value of an item record (offset 179).
  events.ownHasHorse = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Horse != nullptr;
  };
  events.onBoardShip = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->ShipId != 0;
  };
  events.shipFlag = events.onBoardShip;
  events.encounterItemValue = [](std::uint16_t itemId) { return ItemRecord(itemId).price; };
  // The own arts as the conditions' state entries: all fifty places taken, or a special art
  // (5500..5505, 5507..5510, 5521..5529) at level 300 or more.
  events.stateEntriesFull = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && std::all_of(role->MartialArts.begin(), role->MartialArts.end(),
                                          [](const RoleMartialArt& art) { return art.Id != 0; });
  };
  // The control bar's flag row is the 18 scene switches that message 169 sets.
  events.controlBarFlagsSet = [] {
    const auto& switches = SceneSwitches();
    return std::all_of(switches.begin(), switches.end(), [](std::uint8_t on) { return on != 0; });
  };
  events.hasRewardStateEntry = [] {
    const Tqe_Role* role = Role();
    if (role == nullptr) return false;
    return std::any_of(role->MartialArts.begin(), role->MartialArts.end(), [](const RoleMartialArt& art) {
      const bool listed = (art.Id >= 5500 && art.Id <= 5505) || (art.Id >= 5507 && art.Id <= 5510) ||
                          (art.Id >= 5521 && art.Id <= 5529);
      return listed && art.Level >= 300;
    });
  };
  // The practice test reads the own practice skills by group and slot.
  events.practiceSkillLevel = [](std::int32_t group, std::int32_t slot) {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->PracticeSkillLevel(group, slot) : std::uint16_t{0};
  };
  // A martial-art movement effect hides the own man from the scene objects' presses.
  events.ownMovementArt = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->MoveSkill.Active;
  };
  events.addNoteLine = [](std::string_view text) { AddStageNote(text); };
  events.noticeShown = [](std::string_view text) {
    const Tqe_NoteForm* notes = NoteForm();
    return notes != nullptr && notes->Notice.Holds(text);
  };
}

// The own character's record names arts through the catalogue and its pets' work through the
// pet windows; its tool actions name the cursor's work action.
void ConnectRoleToOwnParts() {
  RoleHooks& hooks = RoleHookSet();
  hooks.skillName = [](std::uint16_t artId) {
    const TLF_KFManager* arts = KFManager();
    return arts != nullptr ? arts->SkillName(artId) : Bytes{};
  };
  hooks.testSkillLevel = [](std::uint16_t artId, int level, int mode) {
    const Tqe_Role* role = Role();
    return role != nullptr && role->TestSkillLevel(artId, level, mode);
  };
  hooks.petBankHolds = [](std::uint16_t itemId) {
    const Trov_PetBankForm* bank = PetBankForm();
    if (bank == nullptr) return false;
    return std::any_of(bank->PetGrid.begin(), bank->PetGrid.end(), [itemId](const auto& column) {
      return std::any_of(column.begin(), column.end(), [itemId](const PetItemRecord& r) { return r.Id == itemId; });
    });
  };
  hooks.petLifeSkillWindowExists = [] { return PetErrandForm() != nullptr; };
  // A tool action names the cursor's work action; the action that ends the work clears it.
  hooks.workAction = [] {
    const Tqe_Cursor* cursor = GameCursor();
    return cursor != nullptr ? std::pair<int, std::int32_t>{cursor->WorkKind, cursor->WorkSub} : std::pair<int, std::int32_t>{0, 0};
  };
  hooks.clearWorkAction = [] {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->WorkKind = cursor->WorkSub = 0;
  };
}

// The men's walking counts the own character's walked distance (the encounters' gate); a chat
// bubble shows the item links the message log holds.
void ConnectMenToOwnCharacter() {
  CharacterHooks& hooks = TheCharacterHooks();
  hooks.addOwnWalkedDistance = [](float distance) {
    if (Tqe_Role* role = Role()) role->WalkedDistance += distance;
  };
  // On hall and home maps two men (or the own child and a point) meet when the floor's cells
  // between them are free.
  hooks.gridWalkBetween = [](std::int32_t ownX, std::int32_t ownY, std::int32_t x, std::int32_t y) {
    const Tqe_MapCtrl* view = MapView();
    return view != nullptr && view->PointsReachable(ownX, ownY, x, y);
  };
  // The own man's timed effect lasts while the own character keeps item 40333 in hand.
  hooks.ownHoldsTimedEffectItem = [] { return Role() != nullptr && Role()->HoldsItem40333(); };
  // The leap's reach: the light-body items and the movement skill of the eighth art slot.
  hooks.ownLeapGear = [] {
    CharacterHooks::OwnLeapGear gear;
    const Tqe_Role* role = Role();
    if (role == nullptr) return gear;
    constexpr std::size_t kMovementArtSlot = 7;
    constexpr std::uint16_t kFirstSelfMadeArt = 9999;
    gear.slot3Item = role->Equipment[2].ItemId;
    gear.slot9Item = role->Equipment[8].ItemId;
    const std::uint16_t art = role->EquippedArts[kMovementArtSlot];
    gear.moveLevel = role->SkillLevel(art);
    gear.moveKind = 1;
    if (art < kFirstSelfMadeArt) {
      gear.moveKind = -1;
      const TLF_KFManager* kf = KFManager();
      const int index = kf != nullptr ? kf->SkillIndex(art) : -1;
      if (index >= 0)
        gear.moveKind = static_cast<int>(std::nearbyint(kf->Attributes()[static_cast<std::size_t>(index)].PowerFactor()));
    }
    return gear;
  };
  hooks.hasItemLink = [](const ItemLinkRecord& link) {
    const Tqe_NoteForm* notes = NoteForm();
    return notes != nullptr && notes->HasItemLink(link);
  };
}

// While the connection is handed to another server the item rules refuse what only the home
// server keeps, and the men name the home server; a boat tool waits while the own ship moves.
void ConnectHandOverAndShip() {
  const auto handedOver = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().TransferMode; };
  ItemUsePortSet().transferredServer = handedOver;
  TheCharacterHooks().onOtherServer = handedOver;
  TheCharacterHooks().shortServerName = [](std::string_view server) { return ShortRoleName(server); };
  // The server's restricted mode (169/195) holds back the items that only the home server keeps.
  ItemUsePortSet().restrictedMode = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().ModeFlag != 0; };
  ItemUsePortSet().boatMoving = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->OwnShipUnderWay();
  };
}

// The resume after a re-login: the automatic work remembered when it started goes back to the
// own character, and the remembered hot-key items that it still holds ready go back onto keys.
void ConnectResumeToOwnCharacter() {
  Services().restoreAutoWork = [](const AutoWorkBlock& block) {
    Tqe_Role* role = Role();
    if (role == nullptr) return;
    role->AutoWorkKind = block.WorkKind;
    role->Tool.WorkX = block.X;
    role->Tool.WorkY = block.Y;
    role->Tool.WorkArea = block.Plot;
    role->Tool.WorkAreaValue = static_cast<std::int32_t>(block.Value);
    role->AutoRestoreMode = block.Mode;
    role->Tool.ToolId = block.ToolItem;
    role->Tool.ToolValue = block.ToolValue;
  };
  Services().putItemOnHotKeys = [](std::uint16_t itemId, std::uint16_t value, std::uint8_t subValue) {
    Tqe_Role* role = Role();
    if (role == nullptr || itemId == 0) return false;
    for (int list = 1; list <= 4; ++list) {
      const auto& entries = role->ItemList(list).Entries;
      for (std::size_t index = 0; index < entries.size(); ++index) {
        const RoleItemEntry& e = entries[index];
        if (e.ItemId != itemId || e.Value != value || e.SubValue != subValue || StateCodeOf(e.State) != 0) continue;
        role->PutOnHotKeys(list, static_cast<int>(index));
        return true;
      }
    }
    return false;
  };
}

}  // namespace

void ConnectOwnCharacterPorts() {
  ConnectEventPackToOwnCharacter();
  ConnectRoleToOwnParts();
  ConnectMenToOwnCharacter();
  ConnectHandOverAndShip();
  ConnectResumeToOwnCharacter();
}

}  // namespace xv::app
