/*
 * Gives the assistant its access to the running game as a table of small functions. Ports that
 * need a game object look it up at each call, so the table can be built before the world exists
 * and holds no stale pointers. With the object missing, queries answer null, 0, -1 or empty, and
 * commands do nothing. The table is built on first use and shared by reference, so a replaced port
 * reaches every caller until the reset.
 */
#include "assistant/assistant_ports.h"

#include "battle/battle_actions.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "core/item_table.h"
#include "resources/resource_root.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kAssistantRestCommand = 9;
constexpr int kGameWindowWidth = 800;

// Leaves recipeOf unset; calling an empty std::function throws, so callers test that port first.
AssistantPorts OnGame() {
  AssistantPorts p;
  p.role = [] { return Role(); };
  p.battle = []() -> std::optional<AssistantBattle> {
    const TGU_Fight* f = BattleState();
    if (f == nullptr) return std::nullopt;
    // Filled by position: BattleArg becomes code and SelfRole becomes variant, so the order must
    // follow the struct's fields.
    return AssistantBattle{f->Side1Count, f->BattleKind, f->BattleArg, f->SelfRole};
  };
  p.rest = [] {
    if (TGU_Fight* f = BattleState()) {
      f->Current.SelectedCommand = kAssistantRestCommand;
      // False keeps refusals silent; battleCommand passes true to show them.
      DoAction(*f, false);
    }
  };
  p.battleCommand = [](std::uint8_t command) {
    if (TGU_Fight* f = BattleState()) {
      f->Current.SelectedCommand = command;
      f->Current.ActionCode = command;
      DoAction(*f, true);
    }
  };
  p.selectArtSlot = [](int slot) {
    if (BattleState() != nullptr) BattleCtrl().SelectSkillByHotKey(0, slot);
  };
  p.sceneNumber = []() -> std::int32_t {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr ? scene->MapId : 0;
  };
  p.countItem = [](std::uint16_t id) {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->CountItem(id) : 0;
  };
  p.useItemById = [](int kind, std::uint16_t id) {
    if (Tqe_Role* role = Role()) role->AssistantUseItem(kind, id);
  };
  // Index 0 marks an unknown id, whose record is not read.
  p.itemName = [](std::uint16_t id) { return ItemIndexOf(id) == 0 ? Bytes() : ItemRecord(id).name.Text(); };
  p.skillName = [](std::uint16_t art) {
    const TLF_KFManager* catalogue = KFManager();
    return catalogue != nullptr ? catalogue->SkillName(art) : Bytes();
  };
  p.sender = []() -> Tqe_MsgSender* {
    Tqe_StageCtrl* ctrl = StageCtrl();
    return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
  };
  p.addNote = [](std::string_view text, int colour) { AddStageNote(text, colour); };
  p.ownOrgRank = []() -> std::int32_t {
    const Tqe_OrgManager* orgs = OrgManager();
    // -1 lies below every rank a recipe can ask for, even 0.
    return orgs != nullptr ? orgs->OwnMemberRank() : -1;
  };
  p.mainWindowPlace = [] { return std::optional<std::array<int, 3>>(std::array<int, 3>{0, 0, kGameWindowWidth}); };
  p.resourceRoot = [] { return ResourceRoot(); };
  return p;
}

}  // namespace

AssistantPorts& AssistantPortSet() {
  static AssistantPorts ports = OnGame();
  return ports;
}

// Replaces the whole table, so a recipeOf filled in elsewhere is lost and must be set again.
void ResetAssistantPorts() { AssistantPortSet() = OnGame(); }

}  // namespace xv
