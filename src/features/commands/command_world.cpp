/*
 * Answers the commands' questions about the own character, scene and cursor, and carries out their
 * actions on them. The reads go through global accessors at each call and keep no copy, so a value
 * is as fresh as its owner. Where an owner is missing they return a neutral value such as 0, false
 * or null, which lets commands ask without testing first. ArmPick and StartBattle are the
 * multi-step actions, and there the order of calls matters.
 */
#include "features/commands/command_world.h"

#include "core/text_helpers.h"

#include "battle/battle_request.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "screens/command_restrictions.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {

// The one set is built on the first call and handed out by reference, so whatever is filled in
// here is seen by every later reader.
CommandWorldPorts& CommandWorldPortSet() {
  static CommandWorldPorts ports;
  return ports;
}

namespace commands {

Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void Note(std::string_view text) { AddStageNote(text, 0); }

Tqe_Role* OwnRole() { return Role(); }

Tqe_Man* OwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// 0 stands for no role, so a caller comparing ids should not take two zeros for a match.
std::int32_t OwnId() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }

std::int32_t OwnTeamId() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->GroupId : 0;
}

bool OwnTeamLeader() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr && own->IsGroupLeader != 0;
}

int OwnTeamMembers() {
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  return group != nullptr ? group->MemberCount : 0;
}

int OwnSect() {
  const Tqe_Man* own = OwnMan();
  const Tqe_Player* player = own != nullptr ? own->Player() : nullptr;
  return player != nullptr ? player->FactionId : 0;
}

std::uint16_t OwnOrgId() { return Role() != nullptr ? Role()->GetOrgId() : 0; }

std::int32_t SceneNumber() { return SceneCtrl() != nullptr ? SceneCtrl()->MapId : 0; }
std::int32_t SceneMode() { return SceneCtrl() != nullptr ? SceneCtrl()->SceneKind : 0; }

// The scene's number is used only when there is no own man; a man whose MapId is 0 still answers
// 0.
std::int32_t OwnMapNumber() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->MapId : SceneNumber();
}

std::uint32_t FrameNow() { return FrameClock; }

// The option is used directly as an index, so it must lie within Options; only missing settings
// are answered here, with false.
bool OptionOn(int option) {
  const Tqe_GameSet* set = GameSet();
  return set != nullptr && set->Options[static_cast<std::size_t>(option)] != 0;
}

// The port is tested before the call because calling an empty std::function throws.
bool InMatch() { return CommandWorldPortSet().inMatch && CommandWorldPortSet().inMatch(); }

bool ActionBanned(std::int32_t action) { return SceneCtrl() != nullptr && SceneCtrl()->IsActionBanned(action); }

void HaltOwn() {
  if (Tqe_Man* own = OwnMan()) own->Halt();
}

void EndCursorAction() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

std::int32_t CursorKind() { return GameCursor() != nullptr ? GameCursor()->Kind : 0; }

// The cursor kind is set before the action is armed. The closure owns the pick, since the click
// comes after this call has returned. Hit and cursor kind are read at the click, not at arming,
// and the hit can be null, so a pick must handle that.
void ArmPick(std::int32_t kind, Pick pick) {
  ArmCommandCursor(kind);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->ArmAction([pick = std::move(pick)](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* menu = MenuHandler();
    pick(menu != nullptr ? menu->Hit : nullptr, CursorKind());
  });
}

// Without a sender nothing is touched, not even the battle ground. The request is read after
// SetBattleGround, so the message carries the fields as they stand then. Kind and flags are
// narrowed to a byte: 255 stays 255, but 256 would become 0.
void StartBattle(std::int32_t target, int kind, int flag1, int flag2, int flag3, int extra) {
  Tqe_MsgSender* sender = Sender();
  if (sender == nullptr) return;
  std::int32_t opponent = target;
  SetBattleGround(opponent, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(flag1),
                  static_cast<std::uint8_t>(flag2), static_cast<std::uint8_t>(flag3), 0);
  const BattleRequest& r = BattleCtrl().Request;
  sender->SendStartBattle(static_cast<std::uint32_t>(opponent), r.RequestKind, r.RequestOption, r.TargetKind, r.WarKind,
                          r.SideMode, r.SideOption, static_cast<std::uint32_t>(r.FieldNumber),
                          static_cast<std::uint32_t>(r.Seed), extra, 0);
}

bool IsMerchantInTable(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
  return man != nullptr && IsMerchantCode(man->GetAppearance());
}

// Compares addresses, not ids, so a copy of a table entry gives -1. The entry in slot 2 is found
// on the third pass and gives 2.
int NpcIndexOf(const Tqe_NPC& npc) {
  const Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr) return -1;
  for (int slot = 0; slot < npcs->UsedSlots(); ++slot)
    if (npcs->NpcAt(slot) == &npc) return slot;
  return -1;
}

// The range is checked before NpcAt is asked, so a -1 from NpcIndexOf can be passed straight in
// and comes back as -1. With 5 used slots, 4 is the last index looked up.
std::int32_t NpcNumberAt(int index) {
  const Tqe_NPCManager* npcs = NpcManager();
  const Tqe_NPC* npc = npcs != nullptr && index >= 0 && index < npcs->UsedSlots() ? npcs->NpcAt(index) : nullptr;
  return npc != nullptr ? npc->Id : -1;
}

Bytes Trimmed(std::string_view text) { return TrimControlBytes(text); }

}  // namespace commands
}  // namespace xv
