// The own child's state on the children table: the bag's four lists, the profile record, the
// equipment and looks, the work request with its tool and reach, and the feeding of the parent
// from the bag in battle.
#include <algorithm>
#include <array>
#include <vector>

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "client/stage_services.h"
#include "ui/game_clock.h"
#include "world/characters/man_utils.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kChildWorkCommand = 16, kChildFeedCommand = 27;
// Sent as the tool for work kind 4, whichever of the field tools the bag holds.
constexpr std::uint16_t kChildFieldTool = 45014;

// The order matters: ChooseWorkTool takes the first seed in this list that the bag holds.
constexpr std::array<std::uint16_t, 40> kChildSeeds = {
    44201, 44202, 44203, 44204, 44205, 44211, 44218, 44219, 44220, 44221, 44222, 44226, 44227, 44228,
    44229, 44231, 55001, 55002, 55003, 55028, 55029, 55030, 55031, 55032, 55033, 55034, 55035, 55036,
    55037, 55038, 55039, 55040, 55041, 55042, 55043, 55044, 55045, 55046, 55047, 55048};

// The tools of each work kind 1..3, in the order they are chosen.
constexpr std::array<std::uint16_t, 2> kChildTreeTools = {45010, 45023};
constexpr std::array<std::uint16_t, 3> kChildFishingTools = {45001, 45002, 45018};
constexpr std::array<std::uint16_t, 2> kChildMiningTools = {45007, 45021};
// These are only tested for presence; for kind 4 the chosen item is the seed.
constexpr std::array<std::uint16_t, 2> kChildFieldTools = {45014, 45026};

// Limits are squared so that no root is needed: 12100 stands for a distance of 110, 52900 for 230.
// Unfilled item places are 0.
struct ReachRow {
  std::int32_t limit;
  std::array<std::uint16_t, 8> items;
};
// The largest squared distance from the child for each tool or seed (seeds: the first row).
constexpr std::array<ReachRow, 4> kChildReach = {{
    {12100, {45014, 45026, 45036, 45040, 45214}},
    {16900, {45007, 45010, 45021, 45023, 45034, 45035, 45038, 45039}},
    {40000, {45001, 45018, 45033, 45037}},
    {52900, {45002}},
}};

template <std::size_t N>
bool ChildListHolds(const std::array<std::uint16_t, N>& list, std::uint16_t id) {
  // Id 0 is refused first, since the zero padding of a reach row would otherwise match it.
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

void ChildNote(std::string_view text) { AddStageNote(text, 0); }

Bytes ChildName17(std::string_view field) {
  // The first byte of the field gives the length, which is capped at kNameRoom. The field must not
  // be empty, as that byte is read unchecked.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), TOds_ChildMan::kNameRoom);
  return Bytes(field.substr(1, length));
}

}  // namespace

// Turns the hook's list number, counted from 1, into an index from 0: 3 becomes list 2, the one
// FeedParent reads. Id 0, an unknown item, an unset hook or a number past kLists gives -1, which
// callers take as "not a bag item".
int TOds_ChildManager::ListOfChildItem(std::uint16_t itemId) {
  if (itemId == 0 || ItemIndexOf(itemId) == 0) return -1;
  const auto& list = TheChildHooks().itemListOfCategory;
  const int n = list ? list(ItemRecord(itemId).kind) : 0;
  return n >= 1 && n <= kLists ? n - 1 : -1;
}

// The answer changes how FindChildItem picks an entry, so adding an id here also changes which
// copy is removed on sale or equipping.
bool TOds_ChildManager::IsWorkTool(std::uint16_t itemId) {
  static constexpr std::array<std::uint16_t, 9> kTools = {45001, 45002, 45007, 45010, 45014, 45018, 45021, 45023, 45026};
  return ChildListHolds(kTools, itemId) || (itemId >= 45033 && itemId <= 45040);
}

// Uses the first empty entry of the item's list. With no empty entry, or an item that belongs to
// no list, the bag stays as it was.
void TOds_ChildManager::AddChildItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t byte) {
  const int list = ListOfChildItem(itemId);
  if (list < 0) return;
  for (ChildItem& e : ChildItems[static_cast<std::size_t>(list)])
    if (e.Empty()) {
      e = {static_cast<std::int16_t>(itemId), static_cast<std::int16_t>(value), byte, 0};
      return;
    }
}

void TOds_ChildManager::ClearChildItems() {
  for (auto& list : ChildItems) list.fill({});
}

// Each entry is sorted again into the list of its kind and starts with mark 0. The lists are
// cleared first, so the span must not point into ChildItems itself.
void TOds_ChildManager::FillChildItems(std::span<const ChildItem> entries) {
  ClearChildItems();
  for (const ChildItem& e : entries)
    if (!e.Empty()) AddChildItem(static_cast<std::uint16_t>(e.ItemId), static_cast<std::uint16_t>(e.Value), e.Byte);
}

// Removes the entry it finds and returns its former index, or -1. Other than for work tools, the
// mode decides what must match: 1 value and byte, 2 mark 16, 3 value, byte and mark 18.
int TOds_ChildManager::FindChildItem(int mode, std::uint16_t itemId, std::uint8_t byte, std::uint16_t value) {
  const int list = ListOfChildItem(itemId);
  if (list < 0) return -1;
  auto& entries = ChildItems[static_cast<std::size_t>(list)];
  const auto id = static_cast<std::int16_t>(itemId);
  const auto v = static_cast<std::int16_t>(value);
  int found = -1;
  // For a work tool, mode, value and mark play no part: the copy with the lowest Byte goes, and
  // the earlier one on a tie. With bytes 40, 15, 15 the second entry is removed.
  if (IsWorkTool(itemId)) {
    for (int i = 0; i < kListEntries; ++i) {
      const ChildItem& e = entries[static_cast<std::size_t>(i)];
      if (e.ItemId == id && (found < 0 || e.Byte < entries[static_cast<std::size_t>(found)].Byte)) found = i;
    }
  } else {
    for (int i = 0; i < kListEntries && found < 0; ++i) {
      const ChildItem& e = entries[static_cast<std::size_t>(i)];
      if (e.ItemId != id) continue;
      if ((mode == 1 && e.Value == v && e.Byte == byte) || (mode == 2 && e.Mark == 16) ||
          (mode == 3 && e.Value == v && e.Byte == byte && e.Mark == 18))
        found = i;
    }
  }
  // The entry is emptied in place, so later entries keep their indexes until CompactChildItems
  // closes the gap.
  if (found >= 0) entries[static_cast<std::size_t>(found)] = {};
  return found;
}

int TOds_ChildManager::CountChildItem(std::uint16_t itemId, std::uint8_t byte) const {
  int n = 0;
  for (const auto& list : ChildItems)
    for (const ChildItem& e : list)
      if (!e.Empty() && e.ItemId == static_cast<std::int16_t>(itemId) && e.Byte == byte) ++n;
  return n;
}

// Looks only in the list of the item's kind, unlike CountChildItem, which goes through every list.
// Mode 1 counts by id alone; mode 2 also needs value and byte to match.
int TOds_ChildManager::CountChildItemEx(int mode, std::uint16_t itemId, std::uint8_t byte, std::uint16_t value) const {
  const int list = ListOfChildItem(itemId);
  if (list < 0) return 0;
  int n = 0;
  for (const ChildItem& e : ChildItems[static_cast<std::size_t>(list)]) {
    if (e.Empty() || e.ItemId != static_cast<std::int16_t>(itemId)) continue;
    if (mode == 1 || (mode == 2 && e.Value == static_cast<std::int16_t>(value) && e.Byte == byte)) ++n;
  }
  return n;
}

// Accepts the -1 of ListOfChildItem directly and returns null for it. The predicate sees filled
// entries only. The pointer leads into the table, so emptying or compacting the list changes what
// it shows.
ChildItem* TOds_ChildManager::FindEntry(int list, const std::function<bool(const ChildItem&)>& pred) {
  if (list < 0) return nullptr;
  for (ChildItem& e : ChildItems[static_cast<std::size_t>(list)])
    if (!e.Empty() && pred(e)) return &e;
  return nullptr;
}

void TOds_ChildManager::MarkChildItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t byte, std::uint8_t mark) {
  ChildItem* e = FindEntry(ListOfChildItem(itemId), [&](const ChildItem& c) {
    // Asking for mark 0 makes a repeated call mark the next equal entry instead of the same one
    // again.
    return c.ItemId == static_cast<std::int16_t>(itemId) && c.Value == static_cast<std::int16_t>(value) &&
           c.Byte == byte && c.Mark == 0;
  });
  if (e != nullptr) e->Mark = mark;
}

void TOds_ChildManager::ChangeChildItemByte(std::uint16_t itemId, std::uint16_t value, std::uint8_t oldByte,
                                            std::uint8_t newByte) {
  ChildItem* e = FindEntry(ListOfChildItem(itemId), [&](const ChildItem& c) {
    return c.ItemId == static_cast<std::int16_t>(itemId) && c.Value == static_cast<std::int16_t>(value) &&
           c.Byte == oldByte;
  });
  if (e != nullptr) e->Byte = newByte;
}

void TOds_ChildManager::CompactChildItems() {
  for (auto& list : ChildItems) {
    // The stable form keeps the filled entries in their order. The tail is then reset so that no
    // value, byte or mark is left behind in the free entries.
    const auto end = std::stable_partition(list.begin(), list.end(), [](const ChildItem& e) { return !e.Empty(); });
    std::fill(end, list.end(), ChildItem{});
  }
}

int TOds_ChildManager::ChildItemLoad() const {
  int load = 0;
  // Only the bag is weighed, not the equipment. The index is checked before the record is read, so
  // an unknown id adds nothing.
  for (const auto& list : ChildItems)
    for (const ChildItem& e : list)
      if (!e.Empty() && ItemIndexOf(static_cast<std::uint16_t>(e.ItemId)) != 0)
        load += ItemRecord(static_cast<std::uint16_t>(e.ItemId)).weight;
  return load;
}

int TOds_ChildManager::ChildItemCount() const {
  int n = 0;
  for (const auto& list : ChildItems)
    for (const ChildItem& e : list)
      if (!e.Empty()) ++n;
  // Equipped items count as well, except for the last slot, which the loop stops short of.
  for (int slot = 0; slot < kEquipmentSlots - 1; ++slot)
    if (Equipment[static_cast<std::size_t>(slot)].ItemId != 0) ++n;
  return n;
}

void TOds_ChildManager::SetChildLook(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte,
                                     std::uint16_t value) {
  TOds_ChildMan* child = ChildOfId(childId);
  if (child == nullptr) return;
  // Only slots 1, 3 and 6 show on the figure, as looks 0, 1 and 2. ReadOwnChildProfile uses the
  // same pairing, as Equipment[0], [2] and [5], so the two must change together.
  const int look = slot == 1 ? 0 : slot == 3 ? 1 : slot == 6 ? 2 : -1;
  if (look < 0) return;
  child->Looks[static_cast<std::size_t>(look)] = {static_cast<std::int16_t>(itemId), static_cast<std::int16_t>(value), byte};
}

void TOds_ChildManager::EquipChildItem(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte,
                                       std::uint16_t value) {
  // Slots count from 1, the array from 0. This check also keeps out items without a bag list, so
  // nothing is changed halfway.
  if (slot < 1 || slot > kEquipmentSlots || ListOfChildItem(itemId) < 0) return;
  SetChildLook(childId, itemId, slot, byte, value);
  TOds_ChildMan::Look& held = Equipment[static_cast<std::size_t>(slot - 1)];
  if (held.ItemId != 0)
    AddChildItem(static_cast<std::uint16_t>(held.ItemId), static_cast<std::uint16_t>(held.Value), held.Byte);
  held = {static_cast<std::int16_t>(itemId), static_cast<std::int16_t>(value), byte};
  // The item put back a moment ago has mark 0, while mode 3 asks for 18. With two equal items that
  // are not work tools, the one being put on is therefore the one that leaves the bag.
  FindChildItem(3, itemId, byte, value);
}

void TOds_ChildManager::UnequipChildItem(std::int32_t childId, std::uint16_t itemId, int slot, std::uint8_t byte,
                                         std::uint16_t value) {
  if (slot < 1 || slot > kEquipmentSlots || ListOfChildItem(itemId) < 0) return;
  SetChildLook(childId, 0, slot, 0, 0);
  // The bag receives the item described by the arguments; the slot's own content is not compared
  // with it.
  AddChildItem(itemId, value, byte);
  Equipment[static_cast<std::size_t>(slot - 1)] = {};
}

void TOds_ChildManager::ReadSoldItems(std::string_view body) {
  // Rows are five bytes: id, value, byte. A shorter rest at the end is ignored. Mode 2 removes by
  // mark 16, so value and byte do not choose the entry.
  for (; body.size() >= 5; body.remove_prefix(5)) {
    BodyCursor in(body.substr(0, 5));
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t byte = in.Byte();
    FindChildItem(2, id, byte, value);
  }
}

void TOds_ChildManager::ReadGainedItems(std::string_view body) {
  for (; body.size() >= 4; body.remove_prefix(4)) {
    BodyCursor in(body.substr(0, 4));
    const std::uint16_t id = in.Word(), count = in.Word();
    if (ItemIndexOf(id) == 0) continue;
    const std::uint8_t byte = ItemRecord(id).fullValue;
    // A count of 3 makes three separate entries with value 0 and the item's full value as byte.
    // The cap at kListEntries bounds the loop, as a list holds no more than that.
    for (std::uint16_t k = 0; k < count && k < kListEntries; ++k) AddChildItem(id, 0, byte);
  }
}

void TOds_ChildManager::ReadLifeSkills(std::string_view body) {
  BodyCursor in(body);
  // Each skill takes six bytes, so the 24 bytes passed from the profile cover four.
  for (LifeSkill& skill : LifeSkills) {
    skill.Skill = in.Byte();
    skill.Level = in.Byte();
    skill.Proficiency = in.DWord();
  }
}

void TOds_ChildManager::ReadOwnChildProfile(std::string_view body) {
  // The reads below follow the record's layout in order. The unnamed Byte reads step over fields
  // that are not kept, and dropping one would shift everything after it. Bytes past kProfileSize
  // are ignored.
  BodyCursor in(body.substr(0, std::min(body.size(), kProfileSize)));
  if (body.size() < kProfileSize) in.Bytes(kProfileSize);  // too short: RangeError before any change
  ProfileA = in.Word();
  in.Byte();
  ProfileB = in.DWord();
  ProfileC = in.DWord();
  const auto childId = static_cast<std::int32_t>(in.DWord());
  ProfileD = in.DWord();
  ProfileE = in.DWord();
  GuardianId = in.DWord();
  ProfileF = in.Byte();
  const std::uint8_t figure = in.Byte();
  const std::uint8_t face = in.Byte();
  in.Byte();
  const std::string_view g = in.Bytes(ProfileG.size());
  std::copy(g.begin(), g.end(), ProfileG.begin());
  const std::uint16_t x = in.Word(), y = in.Word();
  ProfileMap = in.Word();
  const Bytes name = ChildName17(in.Bytes(17));
  FatherName = ChildName17(in.Bytes(17));
  MotherName = ChildName17(in.Bytes(17));
  ProfileH = in.DWord();
  for (TOds_ChildMan::Look& slot : Equipment) {
    slot.ItemId = static_cast<std::int16_t>(in.Word());
    slot.Value = static_cast<std::int16_t>(in.Word());
    slot.Byte = in.Byte();
  }
  // The bag is read flat first, because each entry's list depends on its item and is found later
  // by FillChildItems.
  std::vector<ChildItem> bag(kProfileBagEntries);
  for (ChildItem& e : bag) {
    e.ItemId = static_cast<std::int16_t>(in.Word());
    e.Value = static_cast<std::int16_t>(in.Word());
    e.Byte = in.Byte();
  }
  ReadLifeSkills(in.Bytes(24));
  for (std::uint16_t& id : KeptResources) id = in.Word();
  for (std::uint16_t& id : PickUpItems) id = in.Word();
  KeepResources = in.Byte();
  PickUpAll = in.Byte();
  MinQi = in.DWord();
  MinInnerForce = static_cast<std::int32_t>(in.DWord());

  // AddChild may give no index; the child already in the table under this id is then used and
  // refreshed.
  int index = AddChild(childId);
  if (index < 0) index = IndexOfId(childId);
  TOds_ChildMan* child = ChildAt(index);
  // Profile fields, equipment, skills and settings are stored by now; bag, figure, position and
  // the own-child link depend on having a child.
  if (child == nullptr) return;
  const Tqe_ManManager* men = ManManager();
  Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  child->Name = name;
  child->Figure = figure;
  child->Face = face;
  child->MapId = ProfileMap;
  if (own != nullptr) child->Speed = own->WalkSpeed();
  child->Direction = 4;
  FillChildItems(bag);
  // The recorded point is used as it is when no free spot is found around it.
  const auto spot = FindFreeSpotAround(x, y, kFollowRadius, 4);
  child->PlaceAt(spot ? spot->x : x, spot ? spot->y : y, 4);
  child->Looks = {Equipment[0], Equipment[2], Equipment[5]};
  OwnChild = child;
  if (own != nullptr) own->HasChild = 1;
}

// Gives the id of the first held tool for kinds 1 to 3 and the seed for kind 4. There -2 means no
// field tool and -1 no seed; -2 wins when both are lacking, and WorkAtCursor words its note by
// this.
int TOds_ChildManager::ChooseWorkTool() const {
  const auto firstHeld = [this](const auto& list) -> int {
    for (const std::uint16_t id : list)
      if (CountChildItemEx(1, id, 0, 0) > 0) return id;
    return -1;
  };
  switch (WorkKind) {
    case 1: return firstHeld(kChildTreeTools);
    case 2: return firstHeld(kChildFishingTools);
    case 3: return firstHeld(kChildMiningTools);
    case 4: {
      const int seed = firstHeld(kChildSeeds);
      return firstHeld(kChildFieldTools) < 0 ? -2 : seed;
    }
    default: return -1;
  }
}

bool TOds_ChildManager::InWorkReach(std::int32_t screenX, std::int32_t screenY, int tool) const {
  const Tqe_MapCtrl* view = MapView();
  if (OwnChild == nullptr || view == nullptr || tool <= 0) return false;
  // The child's map position is brought to screen coordinates to compare with the cursor, and the
  // squares are summed in 64 bits. An offset of 90 and 70 gives 13000: too far for a seed (12100),
  // near enough for tool 45010 (16900).
  const std::int64_t dx = OwnChild->X - view->OriginX - screenX, dy = OwnChild->Y - view->OriginY - screenY;
  const std::int64_t d2 = dx * dx + dy * dy;
  const auto id = static_cast<std::uint16_t>(tool);
  if (ChildListHolds(kChildSeeds, id)) return d2 <= kChildReach[0].limit;
  for (const ReachRow& row : kChildReach)
    if (ChildListHolds(row.items, id)) return d2 <= row.limit;
  return false;
}

void TOds_ChildManager::WorkAtCursor() {
  const ChildHooks& hooks = TheChildHooks();
  if (!hooks.targetClicked || !hooks.targetClicked()) return;
  // Targeting ends before the checks, so a refused click also leaves target mode.
  if (hooks.endTargetMode) hooks.endTargetMode();
  const int tool = ChooseWorkTool();
  if (tool < 0) {
    ChildNote(WorkKind == 4 && tool == -1 ? "没有种子"_gbk : "小孩身上没有此技能的工具"_gbk);
    WorkKind = 0;
    return;
  }
  const auto [mx, my] = hooks.mousePosition ? hooks.mousePosition() : std::pair<std::int32_t, std::int32_t>{0, 0};
  if (!InWorkReach(mx, my, tool)) {
    ChildNote("距离太远，无法工作"_gbk);
    WorkKind = 0;
    return;
  }
  const Tqe_MapCtrl* view = MapView();
  // The hook gets map coordinates, hence the view origin added to the cursor. A negative area ends
  // the request without a note or an order.
  const int area = hooks.workAreaAt && view != nullptr ? hooks.workAreaAt(WorkKind, view->OriginX + mx, view->OriginY + my) : -1;
  if (area < 0) return;
  Bytes body;
  body.push_back(static_cast<char>(WorkKind));
  body.push_back(static_cast<char>(area));
  // Kind 4 sends six bytes: kind, area, field tool and seed. The other kinds send four, with the
  // tool as the last word.
  if (WorkKind == 4) body += PackWord(kChildFieldTool);
  body += PackWord(static_cast<std::uint16_t>(tool));
  SendChildOrder(kChildWorkCommand, body);
  if (OwnChild != nullptr) {
    // Kept for StartFarming and FarmingTick, which pass plot and seed to the sowing hook.
    OwnChild->FarmPlot = static_cast<std::uint8_t>(area);
    OwnChild->FarmSeed = static_cast<std::uint16_t>(tool);
  }
}

// Uses up items of list 2 that raise the attribute, stopping before the one that would lift it
// above the minimum. With current 100, minimum 250 and items of 100, the first brings 200 and is
// used, the second would bring 300 and stays. The result tells whether anything was used.
bool TOds_ChildManager::FeedParent(std::int32_t attribute, std::int32_t current, std::int32_t minimum) {
  struct SendRow {
    ChildItem item;
    int count;
  };
  std::vector<SendRow> send;
  const auto addRow = [&send](const ChildItem& e) {
    // Entries with the same id and byte share a row, which keeps the value of the first.
    for (SendRow& row : send)
      if (row.item.ItemId == e.ItemId && row.item.Byte == e.Byte) {
        ++row.count;
        return;
      }
    send.push_back({e, 1});
  };
  std::int64_t total = 0;
  for (ChildItem& e : ChildItems[2]) {
    if (e.Empty() || ItemIndexOf(static_cast<std::uint16_t>(e.ItemId)) == 0) continue;
    const ItemData& record = ItemRecord(static_cast<std::uint16_t>(e.ItemId));
    const ItemEffect* match = nullptr;
    // An item has two effects; the first one on the wanted attribute counts.
    for (int k = 0; k < 2 && match == nullptr; ++k)
      if (record.effects[k].attribute == attribute) match = &record.effects[k];
    if (match == nullptr) continue;
    total += match->amount;
    if (current + total > minimum) {
      // The entry that completes the amount is used (and reported) only when it is the first.
      if (send.empty()) {
        addRow(e);
        e = {};
      }
      break;
    }
    addRow(e);
    // The row has copied the entry by now; clearing it earlier would send an empty item.
    e = {};
  }
  for (const SendRow& row : send) {
    const Bytes body = PackWord(static_cast<std::uint16_t>(row.item.ItemId)) +
                       PackWord(static_cast<std::uint16_t>(row.item.Value)) + Bytes(1, static_cast<char>(row.item.Byte));
    // One order goes out per item used, so a row with count 3 sends the same body three times.
    for (int k = 0; k < row.count; ++k) SendChildOrder(kChildFeedCommand, body);
  }
  return !send.empty();
}

}  // namespace xv
