/*
 * Fills the hook tables of the control form, the note form, the NPCs and the scene, so that those
 * parts reach the world through plain function calls. The hooks that read a manager, the role or a
 * form look it up anew when they are called, and give a neutral answer or do nothing while it is
 * null. The control form's hooks are set first, because the note form copies two of them. Data
 * mostly flows from the world to the forms; the setters among the hooks write back to the role and
 * the settings.
 */
#include "world/control_bar_links.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/item_table.h"
#include "core/text_tables_martial.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "ui/item_info_port.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/mir_high_level_skill.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// The index found for the id goes straight to PlayerAt, so the one null test left to the caller
// covers both a null manager and a null entry.
const Tqe_Player* OwnPlayerEntry(std::int32_t ownId) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players ? players->PlayerAt(players->IndexOfId(ownId)) : nullptr;
}

// Builds a fresh snapshot by value. Position and name come from the man and the gauges from the
// role, so both must exist; otherwise the caller gets nullopt rather than a half-filled record.
std::optional<ControlBarOwn> OwnForControlBar() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men ? men->OwnMan : nullptr;
  const Tqe_Role* role = Role();
  if (man == nullptr || role == nullptr) return std::nullopt;
  ControlBarOwn o;
  o.jing = role->Jing, o.maxJing = role->MaxJing;
  o.qi = role->Qi, o.maxQi = role->MaxQi;
  o.shen = role->Shen, o.maxShen = role->MaxShen;
  o.innerForce = role->InnerForce, o.maxInnerForce = role->MaxInnerForce;
  // States are numbered from 1, so entry 0 keeps its default. The second bound keeps the index
  // below the role's own number of status values if kControlStates is the larger.
  for (int s = 1; s <= kControlStates && s < Tqe_Role::kStatusValues; ++s)
    o.states[static_cast<std::size_t>(s)] = role->Status[static_cast<std::size_t>(s)];
  o.x = man->GetX();
  o.y = man->GetY();
  o.mapId = man->MapId;
  o.food = role->Fullness;
  o.water = role->Drink;
  o.money = role->Money;
  o.goodEvil = role->Morality;
  o.learningPoints = role->LearningPoints;
  o.combatExp = role->Experience;
  o.name = man->GetName();
  // Same source as combatExp, so the two fields agree within a snapshot.
  o.experience = role->Experience;
  o.orgId = role->GetOrgId();
  // Sect and team are taken from the player list, not from the role. If the own id has no entry
  // there, both fields keep their defaults and the rest of the snapshot is still valid.
  if (const Tqe_Player* own = OwnPlayerEntry(man->Id)) {
    o.sectId = own->FactionId;
    o.teamValue = own->PartyId;
  }
  o.inCart = role->CartId != 0;
  o.pregnant = role->Sheet.PregnancyStart != 0;
  o.stateText1 = role->Sheet.PlainAntidote;
  o.stateText2 = role->Sheet.ItemAntidote;
  // The drink flags spare the chat its water; the bottled water and a running timed effect spare
  // only its cost.
  o.waterExempt = role->Recovery.Drink != 0 || role->Recovery.FoodAndDrink != 0;
  // A null skill object only drops the first half of the test; a running timed effect on the man
  // is enough by itself.
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  o.noThirst = (skills != nullptr && skills->WaterFlag != 0) || man->TimedEffectKind != 0;
  return o;
}

}  // namespace

// The services are taken by reference, so the assignments change the shared tables. None of the
// lambdas captures anything, so they stay valid after this function returns.
void ConnectControlBarToWorld() {
  ControlFormHooks& h = ControlFormServices();
  h.own = OwnForControlBar;
  h.displayOffset = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene ? std::pair<int, int>(scene->CoordOffsetX, scene->CoordOffsetY) : std::pair<int, int>(0, 0);
  };
  h.gameDate = []() -> std::optional<ControlBarDate> {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr) return std::nullopt;
    return ControlBarDate{scene->GameYear, scene->GameMonth, scene->GameDay, scene->DoubleHour, scene->DoubleHourStep};
  };
  // Contains is asked before the table is indexed, so an unknown state number yields an empty
  // name.
  h.stateName = [](int state) { return ConditionNames.Contains(state) ? Bytes(ConditionNames[state]) : Bytes(); };
  h.isJailMap = Tqe_CommandForm::IsJailMap;
  // The men on screen hear the nearby chat.
  h.visibleManIds = [] {
    std::vector<std::uint32_t> ids;
    if (const Tqe_ManManager* men = ManManager()) {
      // The count comes back as a byte, at most 255, so the loop stays inside the 256 entries.
      std::array<std::int32_t, 256> all{};
      const std::uint8_t n = men->CollectVisibleManIds(all);
      for (std::uint8_t i = 0; i < n; ++i) ids.push_back(static_cast<std::uint32_t>(all[i]));
    }
    return ids;
  };
  h.transferMode = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().TransferMode; };
  h.crossServer = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().CrossServerMode; };
  // An empty optional means that no such player is listed, which keeps a miss apart from any id
  // value.
  h.playerIdByName = [](std::string_view name) -> std::optional<std::int32_t> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* p = players ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
    if (p == nullptr) return std::nullopt;
    return p->Id;
  };
  h.onlinePlayerName = [](std::int32_t id) -> std::optional<Bytes> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* p = players ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
    if (p == nullptr) return std::nullopt;
    return p->Name;
  };
  h.setWater = [](int water) {
    // Negative amounts are stored as 0; cast straight to the byte, -3 would read as 253.
    if (Tqe_Role* role = Role()) role->Drink = static_cast<std::uint8_t>(water < 0 ? 0 : water);
  };
  h.ownChatBubble = [](std::string_view text) {
    const Tqe_ManManager* men = ManManager();
    // The bubble service is looked up and tested at each call, so it may be set after this hook is
    // installed.
    const auto& bubble = Services().showChatBubble;
    if (men != nullptr && men->OwnMan != nullptr && bubble) bubble(static_cast<std::uint32_t>(men->OwnMan->Id), text);
  };
  // The hot-key row is the own character's, its pages the settings'.
  h.hotKeyPage = []() -> std::uint16_t { return GameSet() ? GameSet()->CurrentHotKeyPage : 1; };
  h.setHotKeyPage = [](std::uint16_t page) {
    if (Tqe_GameSet* set = GameSet()) set->CurrentHotKeyPage = page;
  };
  // Pages are numbered from 1, so page 1 reads HotKeyPages[0]; a page outside the range counts as
  // not filled. One record with a non-zero item id is enough to make a page filled.
  h.hotKeyPageFilled = [](int page) {
    const Tqe_GameSet* set = GameSet();
    if (set == nullptr || page < 1 || page > kHotKeyPageCount) return false;
    const HotKeyPage& keys = set->HotKeyPages[static_cast<std::size_t>(page - 1)];
    return std::any_of(keys.begin(), keys.end(), [](const HotKeyRecord& r) { return r.ItemId != 0; });
  };
  h.saveHotKeyPage = [] {
    if (Tqe_Role* role = Role()) role->SaveHotKeyPage();
  };
  h.loadHotKeyPage = [] {
    if (Tqe_Role* role = Role()) role->LoadHotKeyPage();
  };
  h.swapHotKeySlots = [](int a, int b) {
    if (Tqe_Role* role = Role()) role->SwapHotKeySlots(a, b);
  };
  h.clearHotKeySlot = [](int slot) {
    if (Tqe_Role* role = Role()) role->ClearHotKeySlot(slot);
  };
  // Slots count from 0, unlike the pages. The kind is not part of the hot-key record but is looked
  // up in the item table by the slot's item id.
  h.hotKeyEntry = [](int slot) -> std::optional<ControlHotKeyEntry> {
    const Tqe_Role* role = Role();
    if (role == nullptr || slot < 0 || slot >= Tqe_Role::kHotKeySlots) return std::nullopt;
    const HotKeyRecord& r = role->HotKeys[static_cast<std::size_t>(slot)];
    return ControlHotKeyEntry{r.ItemId, r.Value, r.SubValue, ItemRecord(r.ItemId).kind};
  };
  h.hotKeyItemCount = [](std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, bool exact) -> std::int32_t {
    const Tqe_Role* role = Role();
    if (role == nullptr) return 0;
    // The exact count matches item, value and sub-value together; the other ignores the last two
    // and goes by the item id alone.
    return exact ? role->CountHotKeyEntries(itemId, value, sub) : role->CountItemOnHotKeys(itemId);
  };
  h.removeFromHotKeyPages = [](std::uint16_t itemId, int count) {
    if (Tqe_Role* role = Role()) role->RemoveFromHotKeyPages(itemId, count);
  };
  h.isItemListKind4 = IsItemListKind4;
  NoteFormHooks& note = NoteFormServices();
  // These copy the functions assigned above, so they must stay below those assignments or the note
  // form would receive whatever the hooks held before.
  note.onlinePlayerName = h.onlinePlayerName;
  note.crossServer = h.crossServer;
  note.ownId = []() -> std::int64_t { return Role() ? Role()->OwnId : 0; };
  note.ownMapId = [] {
    const Tqe_ManManager* men = ManManager();
    return men && men->OwnMan ? men->OwnMan->MapId : 0;
  };
  // The status line sits lower while the bar's expand toggle is on (its small panel).
  note.controlBarExpanded = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr && bar->SmallPanel != 0;
  };
  // The minute reminders of the quick point spending and of the doubled proficiency.
  note.quickPointSpending = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr && menu->QuickSpending != 0;
  };
  note.doubleProficiency = []() -> std::uint8_t {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr ? skills->DoublingKind : 0;
  };
  // The duel invitation: the own walking group is the party; a merchant's figure on the map
  // takes no duel.
  note.ownParty = []() -> std::optional<NotePopParty> {
    const Tqe_GroupManager* groups = GroupManager();
    const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr;
    if (group == nullptr) return std::nullopt;
    return NotePopParty{group->LeaderId, group->MemberCount};
  };
  note.isMerchantOnMap = [](std::int32_t id) {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
    if (man == nullptr) return false;
    const std::uint8_t look = man->GetAppearance();
    // Two closed ranges of eight looks each count as merchants: 18 and 138 do, 19 and 137 do not.
    // An id without a man on the map is no merchant.
    return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
  };
  // A hovered link shows the item's tooltip as every item window does, without a price.
  note.showLinkInfo = [](const ItemLinkRecord& link, std::int32_t x, std::int32_t y) {
    ShowItemInfo(link.itemId, link.extra, link.last, x, y, -1);
  };
  TheNpcHooks().isEventFourMap = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar && bar->IsEventFourMap();
  };
  // Here the scene pushes its data into the bar. The name arrives as a view, so the bar keeps its
  // own copy; with no bar the name is dropped.
  SceneHookSet().setMapName = [](std::string_view name) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->PlaceName = Bytes(name);
  };
}

}  // namespace xv
