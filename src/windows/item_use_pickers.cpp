// Items whose use picks something from a list: the ancient weapon's attributes, the guardian
// deities' devotion and levels, the gems, sockets and drills that pick a piece of equipment, the
// special items, the owl's errands; and the items that open a window of their own (the
// treasure map, the disguises, the repair boxes).
#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/text_tables_games.h"
#include "messages/attribute_weapons.h"
#include "messages/mini_game_ports.h"
#include "messages/rule_checks.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/picture_names.h"
#include "windows/item_use_steps.h"
#include "windows/qiankun_list.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv::item_use_steps {

namespace {

// The lists' sizes are the sizes of their background pictures (width, then height).
constexpr std::uint16_t kPickerTitleBlue = 31;
constexpr std::uint16_t kPickerDarkGrey = 2113;
constexpr std::uint16_t kPickerBrown = 1397;
constexpr std::uint16_t kPickerRed = 0xF800;

// The list's choices and hovers go to the service list's handlers of the item that filled it.
void BindPickerHandlers(TOds_Form& list, std::uint16_t id, bool hover) {
  // The id is captured by value, so the handler still knows which item filled the list after the
  // ItemUse is gone. The port is looked up when a row is chosen, not when the list is built, and
  // an unset port makes the choice do nothing.
  list.OnRowChosen = [id](std::int32_t row) {
    if (const auto& chosen = ItemUsePortSet().itemListChosen) chosen(id, row);
  };
  // Lists bound with hover off get no hover handler here; their rows answer only to being chosen.
  if (!hover) return;
  list.OnRowHover = [id](std::int32_t index) {
    if (const auto& hovered = ItemUsePortSet().itemListHovered) hovered(id, index);
  };
}

// Mode 1 places rows itself; the list's own height and top follow the showing.
void ShowPickerList(TOds_Form& list, std::uint8_t mode, std::uint8_t rowHeight, std::int16_t textTop) {
  list.ShowList(mode);
  list.SetRowHeight(rowHeight);
  if (mode == 1)
    list.SetTextTop(textTop);
  else
    list.TextTop = textTop;
}

// ---- the ancient weapon's attributes ----

bool IsAncientWeaponInHand(std::uint16_t id) {
  // Both ends of a range count: 11184 passes and 11185 does not. An id of 0, which callers use for
  // an empty hand or a missing role, lies in no range and so fails.
  static constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 6> kRanges{
      {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {18120, 18124}}};
  return std::any_of(kRanges.begin(), kRanges.end(), [id](const auto& r) { return id >= r.first && id <= r.second; });
}

UseOutcome AncientWeaponAttributes(const ItemUse& use) {
  ShowAncientWeaponAttributes(use.id);
  return UseOutcome::Done;
}

}  // namespace

// The answer comes from the stage's records, looked up by the weapon's id and value, and not from
// the id ranges that ShowAncientWeaponAttributes tests first. A missing role, a missing stage or
// an empty slot 5 gives false before the lookup is tried.
bool AncientWeaponInHand() {
  constexpr int kListedAncientWeapons = 20;
  const Tqe_Role* role = Role();
  const Tqe_StageCtrl* ctrl = StageCtrl();
  const RoleEquipmentSlot* weapon = role != nullptr ? &role->Equipment[5] : nullptr;
  return weapon != nullptr && ctrl != nullptr && weapon->ItemId != 0 &&
         AncientWeaponOfItem(*ctrl, weapon->ItemId, weapon->Value, kListedAncientWeapons) != 0;
}

// itemId is the item being used and serves only to route the row choices; the weapon shown is the
// one in equipment slot 5. With no role the weapon id is 0, so the player gets the same note as
// with an unsuitable weapon.
void ShowAncientWeaponAttributes(std::uint16_t itemId) {
  const Tqe_Role* role = Role();
  const std::uint16_t weapon = role != nullptr ? role->Equipment[5].ItemId : 0;
  if (!IsAncientWeaponInHand(weapon)) return Note("尚未装备上古武器"_gbk);
  const Tqe_StageCtrl* ctrl = StageCtrl();
  TOds_Form* list = OdsForm();
  // The lookup passes no value for the weapon, unlike AncientWeaponInHand, so it goes by the id
  // alone. A result of 0 stands for no record.
  const int record = ctrl != nullptr ? AncientWeaponOfItem(*ctrl, weapon, std::nullopt, 40) : 0;
  // Without the server's record of the weapon there are no lines to show.
  if (list == nullptr || record == 0) return;
  StartServerList(*list, {280, 120, 238, 130, "add005", "上古武器属性"_gbk, kPickerDarkGrey, false, kPickerTitleBlue, 25});
  list->HeaderTop1 = 30;
  list->Context = MenuPicture("add004");
  list->CloseOnChoice = false;
  list->AddLine(WeaponAttributeText(record, 1));
  list->AddLine(WeaponAttributeText(record, 2));
  BindPickerHandlers(*list, itemId, false);
  ShowPickerList(*list, 1, 39, 76);
}

namespace {

// ---- the guardian deities' lists ----

// One row per occupied slot: the deity's name and its devotion or level against the top.
void ShowDeityList(const ItemUse& use, bool levels) {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  TOds_Form* list = OdsForm();
  if (list != nullptr && ctrl != nullptr) {
    StartServerList(*list, {290, 115, 274, 184, "cwugon1", "请选择守护神"_gbk, kPickerTitleBlue, false, kPickerDarkGrey, 72});
    list->Header2 = levels ? Bytes(" 守护神    等级"_gbk) : Bytes(" 守护神    虔诚度"_gbk);
    list->HeaderColour2 = kPickerRed;
    list->HeaderTop1 = 35;
    list->HeaderTop2 = 64;
    list->HeaderLeft2 = 64;
    for (std::size_t slot = 0; slot < ctrl->Hosting.size(); ++slot) {
      const Tqe_StageCtrl::HostingEntry& god = ctrl->Hosting[slot];
      // A kind with no entry in the name table is skipped like an empty slot, so the name lookup
      // below only sees kinds it contains.
      if (god.kind == 0 || !GuardianGodNames.Contains(god.kind)) continue;
      Bytes row(GuardianGodNames[god.kind]);
      // A devotion of 45 reads as the name, four spaces and 45/100; a level of 3 ends in 3/10.
      row += "    " + std::to_string(levels ? god.level : god.devotion) + (levels ? "/10" : "/100");
      list->AddLine(row);
      // Skipped slots make row numbers differ from slot numbers, so each row records its own slot,
      // counted from 1. With only slots 0 and 2 occupied, the two rows carry 1 and 3.
      list->Values1.push_back(static_cast<std::int32_t>(slot + 1));
    }
    BindPickerHandlers(*list, use.id, false);
    ShowPickerList(*list, 1, 25, 93);
  }
  Hide(use);
}

UseOutcome ShowDeityDevotionList(const ItemUse& use) {
  ShowDeityList(use, false);
  return UseOutcome::Done;
}

UseOutcome ShowDeityLevelList(const ItemUse& use) {
  ShowDeityList(use, true);
  return UseOutcome::Done;
}

// ---- the equipment pickers ----

// The attribute weapons and armour that take weapon gems.
bool TakesWeaponGems(std::uint16_t id) {
  // The groups start 20 apart: 34361, 34381 and so on to 34461. The sum is an int, hence the cast
  // back; the step past the last start stays far below the 16-bit limit in both loops, so they
  // end.
  for (std::uint16_t first = 34361; first <= 34461; first = static_cast<std::uint16_t>(first + 20))
    if (IdIn(id, first, static_cast<std::uint16_t>(first + 2))) return true;
  for (std::uint16_t first = 34481; first <= 34881; first = static_cast<std::uint16_t>(first + 20))
    if (IdIn(id, first, static_cast<std::uint16_t>(first + 7))) return true;
  return false;
}

bool IsSocketable(std::uint16_t id) {
  // Index 0 means the id has no entry in the item table, so it is turned away before its record is
  // read.
  if (ItemIndexOf(id) == 0) return false;
  const ItemData& record = ItemRecord(id);
  return record.handlingClass == 11 && record.grade != 0;
}

std::uint8_t GradeOf(std::uint16_t id) {
  // ItemGradeOf also reports a class through this variable; only the grade is wanted here.
  std::int32_t itemClass = 0;
  return ItemGradeOf(id, itemClass);
}

// The entries of the first and second item lists that pass, in list order, as many as the
// list's entry table holds.
template <typename Fits>
std::vector<RoleItemEntry> EquipmentRows(std::size_t most, Fits fits) {
  std::vector<RoleItemEntry> rows;
  const Tqe_Role* role = Role();
  if (role == nullptr) return rows;
  for (int tab = 1; tab <= 2; ++tab) {
    const RoleItemList& items = role->ItemList(tab);
    // The length is held between 0 and the list's room, so a negative or oversized count cannot
    // lead the index outside the entries.
    const int used = std::clamp(items.Length, 0, RoleItemList::kRoom);
    for (int i = 0; i < used && rows.size() < most; ++i) {
      const RoleItemEntry& entry = items.Entries[static_cast<std::size_t>(i)];
      // Empty entries are dropped before the test runs, so fits is not called with an id of 0.
      if (entry.ItemId != 0 && fits(entry)) rows.push_back(entry);
    }
  }
  return rows;
}

// Row n of the list and entries[n] describe the same item, so the list must have no lines when
// this starts. There is no bound check on entries: rows may hold at most kOdsItemIdCount items,
// which callers ensure by passing that limit to EquipmentRows. With valueLists on, the four value
// lists grow in step with the lines.
void FillEntryRows(TOds_Form& list, const std::vector<RoleItemEntry>& rows, bool valueLists,
                   std::array<OdsItemEntry, kOdsItemIdCount>& entries) {
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const RoleItemEntry& e = rows[n];
    const Bytes name = ItemRecord(e.ItemId).name.Text();
    list.AddLine(name);
    entries[n] = {e.ItemId, e.Value, e.SubValue};
    if (!valueLists) continue;
    list.ValueTexts.push_back(name);
    list.Values1.push_back(e.ItemId);
    list.Values2.push_back(e.Value);
    list.Values3.push_back(e.SubValue);
  }
}

UseOutcome WeaponGemPicker(const ItemUse& use) {
  // Each gem looks at its own four bits of the item's value: 37159 shifts by 4, 37160 by 8 and
  // 37161 by 12. A value of 0x0300 is therefore listed for 37160, where the bits give 3, but not
  // for 37159 or 37161. The sum only makes sense for these three ids, which are the ones the table
  // at the end sends here.
  const int shift = 4 * (use.id - 37158);
  const auto rows = EquipmentRows(kOdsItemIdCount, [shift](const RoleItemEntry& e) {
    return (TakesWeaponGems(e.ItemId) || IsSocketable(e.ItemId)) && ((e.Value >> shift) & 0xF) != 0;
  });
  if (TOds_Form* list = OdsForm()) {
    StartServerList(*list, {280, 120, 290, 340, "child02", "请选择武器装备"_gbk, kPickerTitleBlue, false, kPickerDarkGrey, 50});
    list->ContextWord = use.id;
    // The weapon gems keep their entries apart from the other pickers' table.
    FillEntryRows(*list, rows, false, list->EntryTable2);
    BindPickerHandlers(*list, use.id, true);
    list->ShowList(2);
  }
  Hide(use);
  return UseOutcome::Done;
}

// The socket gems, the drill and 58513 share the list window's usual scrolling look.
UseOutcome SocketPicker(const ItemUse& use) {
  std::vector<RoleItemEntry> rows;
  std::string_view header = "请选择要加洞装备"_gbk;
  if (IdIn(use.id, 37395, 37401)) {
    // 37395 gives grade 1 and 37401 gives grade 7. The wanted grade is at least 1, so items of
    // grade 0 do not match.
    const int grade = use.id - 37394;
    rows = EquipmentRows(kOdsItemIdCount, [grade](const RoleItemEntry& e) { return GradeOf(e.ItemId) == grade; });
    header = "请选择武器装备"_gbk;
  } else if (use.id == 37402) {
    rows = EquipmentRows(kOdsItemIdCount, [](const RoleItemEntry& e) { return GradeOf(e.ItemId) != 0; });
  } else {
    rows = EquipmentRows(kOdsItemIdCount, [](const RoleItemEntry& e) { return IsSocketable(e.ItemId); });
  }
  if (TOds_Form* list = OdsForm()) {
    StartServerList(*list, {280, 140, 295, 326, "cwugon2", header, kPickerDarkGrey, false, kPickerTitleBlue, 0});
    list->HeaderTop1 = 42;
    list->Context = MenuPicture("add004");
    FillEntryRows(*list, rows, true, list->EntryTable);
    BindPickerHandlers(*list, use.id, true);
    ShowPickerList(*list, 2, 20, 58);
  }
  Hide(use);
  return UseOutcome::Done;
}

// The picker itself is opened through the port; with no port set, the item is still hidden and the
// use still counts as done.
UseOutcome ToolPicker(const ItemUse& use) {
  if (const auto& show = ItemUsePortSet().showEquipmentPicker) show(use.id);
  Hide(use);
  return UseOutcome::Done;
}

// Does nothing during a battle, or without a list window or a role. Unlike the equipment pickers
// it reads only item list 1 and does not hide the used item.
UseOutcome SpecialItemPicker(const ItemUse& use) {
  if (BattleExists()) return UseOutcome::Done;
  TOds_Form* list = OdsForm();
  const Tqe_Role* role = Role();
  if (list == nullptr || role == nullptr) return UseOutcome::Done;
  StartServerList(*list, {302, 228, 254, 300, "add007", ItemRecord(use.id).name.View(), kPickerBrown, true, kPickerTitleBlue, 0});
  const RoleItemList& items = role->ItemList(1);
  const int used = std::clamp(items.Length, 0, RoleItemList::kRoom);
  // Cleared first because there may be fewer rows than last time, and the entries past the last
  // row would otherwise keep earlier items.
  list->TooltipEntries.fill({});
  std::size_t n = 0;
  // n moves on only when an item is listed, which keeps row n and TooltipEntries[n] on the same
  // item however many are skipped. It also stops the loop once the tooltip table is full.
  for (int i = 0; i < used && n < kOdsTooltipCount; ++i) {
    const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == 0 || SpecialItemKind(e.ItemId) != 2) continue;
    list->AddLine(ItemRecord(e.ItemId).name.View());
    list->TooltipEntries[n++] = {e.ItemId, e.Value, e.SubValue};
  }
  list->ItemTooltips = true;
  BindPickerHandlers(*list, use.id, true);
  ShowPickerList(*list, 2, 20, 18);
  return UseOutcome::Done;
}

// ---- the owl, the treasure map, the disguises and the repair boxes ----

UseOutcome OwlErrands(const ItemUse& /*use*/) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return UseOutcome::Done;
  StartServerList(*list, {300, 200, 194, 195, "add001", "寻找资源"_gbk, kPickerBrown, true, kPickerTitleBlue, 15});
  list->HeaderTop1 = 22;
  for (const std::string_view row : {"1. 雄黄"_gbk, "2. 中华彩晶"_gbk, "3. 暴风石"_gbk, "4. 召回"_gbk}) list->AddLine(row);
  // The errands are fixed rows, so the choice goes straight to ChooseOwlSearch and not through the
  // item list ports; the used item's id is not needed.
  list->OnRowChosen = ChooseOwlSearch;
  ShowPickerList(*list, 1, 26, 58);
  return UseOutcome::Done;
}

UseOutcome TreasureMap(const ItemUse& use) {
  const MiniGamePorts& ports = MiniGamePortSet();
  // An unset treasureExists port counts as no treasure open. When one is already open, the
  // remembered row is left alone and the item is only hidden.
  if (!(ports.treasureExists && ports.treasureExists())) {
    // A negative row is stored as 0.
    CommandForm().ManIndex = std::max(use.row, 0);
    if (ports.openTreasure) {
      Bytes spot;
      // Each word is written low byte first: 9806 is 0x264E and becomes 0x4E, then 0x26. The low
      // byte of 2304 is zero, so spot holds six bytes with a zero among them and must be handled
      // by its length, not as a zero-terminated string.
      for (const std::uint16_t word : {9806, 8736, 2304}) {
        spot += static_cast<char>(word & 0xFF);
        spot += static_cast<char>(word >> 8);
      }
      ports.openTreasure(spot, 1);
    }
  }
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome Disguise(const ItemUse& use) {
  // Stored before the port is called, so that code run by showDisguise can already read it.
  CommandForm().RememberedSubValue = use.sub;
  // 58012 to 58016 give kinds 1 to 5. For 48018 the difference means nothing and is replaced below
  // by 200 when the role's Sex is 1, and by 100 otherwise, also when there is no role.
  int kind = use.id - 58011;
  if (use.id == 48018) {
    const Tqe_Role* role = Role();
    kind = role != nullptr && role->Sex == 1 ? 200 : 100;
  }
  if (const auto& show = ItemUsePortSet().showDisguise) show(kind, 0);
  Hide(use);
  return UseOutcome::Done;
}

// A box opens only if none is open, no battle is on and the port is set; the item is hidden in
// every case. Items 58536 to 58538 pass a fixed 1 where the others pass their own sub value.
UseOutcome RepairBox(const ItemUse& use) {
  const ItemUsePorts& ports = ItemUsePortSet();
  if (!(ports.repairBoxExists && ports.repairBoxExists()) && !BattleExists() && ports.openRepairBox)
    ports.openRepairBox(use.id, IdIn(use.id, 58536, 58538) ? 1 : use.sub);
  Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kPickerFamily = "equipment pickers";
constexpr const char* kPickerListFamily = "other lists";

// Each row gives the first and last id, both included, and the handler for them. WeaponGemPicker,
// SocketPicker and Disguise do arithmetic or branch on the id, so widening one of their ranges
// means checking those sums too.
const ItemUseRow kPickerRows[] = {
    {44097, 44097, AncientWeaponAttributes, kPickerFamily}, {37284, 37284, ShowDeityDevotionList, kPickerListFamily},
    {37338, 37338, ShowDeityLevelList, kPickerListFamily}, {37159, 37161, WeaponGemPicker, kPickerFamily},
    {37395, 37402, SocketPicker, kPickerFamily},            {58513, 58513, SocketPicker, kPickerFamily},
    {37407, 37417, ToolPicker, kPickerFamily},              {37419, 37419, ToolPicker, kPickerFamily},
    {37512, 37515, ToolPicker, kPickerFamily},              {37300, 37300, SpecialItemPicker, kPickerFamily},
    {58384, 58384, OwlErrands, kPickerListFamily},          {58100, 58100, TreasureMap, kPickerListFamily},
    {48018, 48018, Disguise, kPickerListFamily},            {58012, 58016, Disguise, kPickerListFamily},
    {48030, 48032, RepairBox, kPickerListFamily},           {48041, 48041, RepairBox, kPickerListFamily},
    {58536, 58538, RepairBox, kPickerListFamily},
};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const ItemUseRow> PickerRows() { return kPickerRows; }

}  // namespace xv::item_use_steps
