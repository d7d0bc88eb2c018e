// Tqe_Role: the own character's full state as the server last reported it (attributes, status
// values, arts and skills, item lists and equipment), filled by its server records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "core/common_operator.h"
#include "client/qe_gameset.h"
#include "core/item_key.h"
#include "world/characters/role/role_features.h"

namespace xv {

class Tqe_Man;
class Tqe_Player;

// One slot of an item list.
struct RoleItemEntry {
  std::uint16_t ItemId = 0;  // 0 = empty
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t Amount = 0;
  std::uint8_t State = 0;  // low 7 bits the state code, bit 7 the shop mark
  std::int32_t ShopValue = 0;
};

struct RoleItemList {
  static constexpr int kRoom = 515;
  std::array<RoleItemEntry, kRoom> Entries{};
  std::int32_t Length = 0;  // entries 0..Length-1 are slots in use (holes included)
  std::int32_t Count = 0;   // non-empty entries
};

// The highest first row a bag grid of `items` entries, five to a row, scrolls to.
inline std::int32_t LastFirstRowOfBag(std::int32_t items) { return std::max((items + 4) / 5 - 1, 0); }

// A prize of the on-line slot machine and of the treasure boxes: kind, item id and count.
struct RolePrizeSlot {
  std::uint8_t Kind = 0;
  std::uint16_t Item = 0;
  std::uint8_t Count = 0;
  bool operator==(const RolePrizeSlot&) const = default;
};

struct RolePouchSlot {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t State = 0;  // 22 while a pouch move waits for the server
  std::uint8_t SourceList = 0;
};

struct RoleEquipmentSlot {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t State = 0;  // 18 while an equipment change waits for the server
};

// One slot of the medicine box.
struct RoleMedicineSlot {
  std::uint16_t ItemId = 0;  // 0 = empty
  std::uint16_t Count = 0;
};

struct RoleMartialArt {
  std::uint8_t First = 0;
  std::uint16_t Level = 0;
  std::int32_t Proficiency = 0;
  std::uint16_t Id = 0;  // 0 = empty
};

struct RoleSkill {
  std::uint16_t Level = 0;
  std::int32_t Proficiency = 0;
};

struct RoleLifeSkill {
  std::uint8_t Level = 0;
  std::int32_t Proficiency = 0;
};

// One entry of the clan battle's kill list (id 0: empty); the name is at most 30 bytes.
struct RoleKillEntry {
  std::int32_t CharacterId = 0;
  std::uint16_t Kills = 0;
  Bytes Name;
};

// Values of the world-entry record that belong to the stage controller, the assistant and the
// top-up windows; kept here for them.
struct RoleWorldEntryValues {
  std::uint32_t BirthWord = 0;  // the first word of the birth record
  std::uint8_t OrgBattleScheduleFlag = 0;
  std::uint32_t AssistantSwitch = 0;
  std::uint32_t QrTopUpValue = 0;
  std::uint16_t TopUpChannels = 0;
  std::uint8_t StageByte = 0;
};

// What the world-entry record asks of subsystems above the own character; unset hooks do
// nothing.
struct RoleHooks {
  // The assistant panel updates its state (it may have been switched on or off).
  std::function<void()> updateAssistant;
  // The advanced skills recompute their equipment and ice bonuses.
  std::function<void()> recalcSkillBonuses;
  // The QR-code top-up renews its payment pictures (when a top-up channel is switched on).
  std::function<void()> renewPaymentPictures;

  // The battle now running: its kind, nothing outside a battle.
  std::function<std::optional<int>()> runningBattleKind;
  // The running battle learns that the own character's values changed.
  std::function<void()> markOwnCharacterChanged;
  // The restoring items are used automatically (精 fell below its restore level).
  std::function<void()> autoUseRestoreItems;
  // The children table compares a child fighting beside the own character with the new 内力 and
  // feeds it (code 27, the value).
  std::function<void(int code, std::int32_t value)> feedFightingChild;

  // The running battle's equipment rules: any attribute-weapon effect running, the clay-figure
  // value, and the usable martial arts rebuilt after a weapon change.
  std::function<bool()> attributeWeaponEffectRunning;
  std::function<std::int32_t()> clayFigureValue;
  std::function<void()> rebuildSkillTables;
  // The martial-arts window rebuilds its lists from the learned arts (Tqe_WugonForm.RefreshList).
  std::function<void()> refreshMartialArtsWindow;
  // The weapon class of the self-made martial art being created (command window).
  std::function<int()> selfMadeArtWeaponClass;
  // The activated-item rule refuses the item (showing its own text).
  std::function<bool(const ItemKey& item)> refuseActivatedItem;
  // The inventory window: its selected item, and its equipment layout (1 or 2, picture).
  std::function<std::optional<ItemKey>()> inventorySelectedItem;
  std::function<void(int layout, std::string_view picture)> setInventoryLayout;
  // Status 10 is on: the inventory window, when shown, hides and lets go of what it carries.
  std::function<void()> hideInventoryForStatus;
  // The kind of the own character's current pet, none without one.
  std::function<std::optional<std::uint16_t>()> currentPetKind;
  // The pet bank (four pages of 25 slots) holds the item; the pet life-skill window exists.
  std::function<bool(std::uint16_t itemId)> petBankHolds;
  std::function<bool()> petLifeSkillWindowExists;
  // A fifth-list item's expiry notice from the item table: its display kind (1 note line, 2 chat
  // line) and text; none for an item without one.
  std::function<std::optional<std::pair<int, Bytes>>(std::uint16_t itemId)> itemExpiry;
  // The NPC under the mouse (its id), none for any other object.
  std::function<std::optional<std::int32_t>()> hoveredNpcId;
  // The command menu's partner choice, armed on the cursor for the marriage.
  std::function<void()> choosePartner;
  // The art's name for the study notice (the martial-arts catalogue).
  std::function<Bytes(std::uint16_t artId)> skillName;
  // The art learned at `level` or more (mode 1 answers false when it is).
  std::function<bool(std::uint16_t artId, int level, int mode)> testSkillLevel;
  // Inner force of `kind` used on the character `targetId`.
  std::function<void(int kind, std::int32_t targetId)> sendUseForce;
  // The character under the mouse: its id for actions, none when there is no character.
  std::function<std::optional<std::int32_t>()> characterUnderMouse;
  // The cursor's work action: its kind and target.
  std::function<std::pair<int, std::int32_t>()> workAction;
  std::function<void()> clearWorkAction;
  // The advanced skills stop the loss of 饱食度 (first) and of 饮水度 (second) on the recovery tick.
  std::function<std::pair<bool, bool>()> needsLossStopped;
  // The rented stall's item window refreshes the row of the entry (`shownOnly`: only when it is
  // shown, else whenever it exists); units it lost go back to its grid when `putBack` is set.
  std::function<void(const StallEntryView& entry, bool putBack, bool shownOnly)> rentedStallRowChanged;
  // The shared choice list of that kind, opened with its data.
  std::function<void(std::uint8_t kind, std::string_view data)> openChoiceList;
};
RoleHooks& RoleHookSet();
void ResetRoleHooks();
// A change of equipment slot `slot` (1-based): while a battle runs, a new weapon in hand (slot 6)
// works out the battle's usable arts again.
void RoleEquipmentSlotChanged(int slot);

class Tqe_Role {
 public:
  static constexpr int kItemLists = 5;
  static constexpr int kEquipmentSlots = 9;
  static constexpr int kStatusValues = 28;
  static constexpr int kMartialArts = 50;
  static constexpr int kTotalItemRoom = 515;
  static constexpr float kWalkedDistanceCap = 750.0f;

  Tqe_Role();

  void SetOwnId(std::uint32_t id) { OwnId = id; }
  Bytes GetName() const;
  std::uint16_t GetFactionId() const;
  std::uint16_t GetOrgId() const;
  std::uint16_t GetPartyId() const;
  void SetFactionId(std::uint16_t id);
  void SetOrgId(std::uint16_t id);
  void SetPartyId(std::uint16_t id);

  // The own character's body of message 30 from the item count on, the name removed: items,
  // warning letters, equipment, attribute block with extension, world-entry tail, display
  // refresh. The whole record is checked first; one that is cut short or carries a value out of
  // its field's range raises RangeError and changes nothing.
  void ApplyWorldEntryRecord(std::string_view body);
  // The item lists and equipment emptied (the own character fell, message 29).
  void ClearItemLists();
  // Message 29's own part from the item count on, its name block removed: the items, empty
  // equipment and looks, the attribute block and, when the body holds it, its extension with the
  // display refresh. Message 159's body: the own man's figure block, then the same state
  // record. A body too short for the attribute block, or a block with a value out of its field's
  // range, raises RangeError and changes nothing.
  void ApplyFullRecord(std::string_view body);
  void ApplyNamedRecord(std::string_view body);
  // After a map entry: the work step cleared, the walked distance capped at 750 (walk reset
  // mode 0) or cleared (mode 1), the own man's status display recomputed.
  void SettleAfterMapEntry();
  // Recomputes the own man's status marks from the status values.
  void UpdateStatusFlags();
  // Appearance, profession, standing, PK value, vitality, look variant, title and status marks
  // shown on the own man (when he exists).
  void RefreshOwnMan(bool withVitality);

  // Item lists (list numbers 1..5; 0 = the item belongs to none). Every call names the item by
  // its key and the entry's state by its code; an id without an item record belongs to no list.
  static int ListOfItem(std::uint16_t itemId);
  // Adds an entry (the list's first hole, else appended); false for an item of no list, with
  // 515 entries held, or for a charge weapon while an equipment change waits.
  bool AddItem(const ItemKey& item, ItemState state);
  // Empties the first entry of the key in the state; a hot-key item leaves its hot key too.
  bool RemoveItem(const ItemKey& item, ItemState state);
  // Up to `count` entries of the key in the state, in index order; the number removed.
  int RemoveItems(const ItemKey& item, int count, ItemState state);
  // Up to `count` entries of the id in the state, whatever their value; no hot key released.
  int RemoveItemsByIdState(std::uint16_t itemId, ItemState state, int count);
  // Every item of the item group from the places of the mask (1, 2, 4, 8 lists 1..4, 32 list
  // 5, 16 the pouch, 128 the hot-key row, 64 the equipment); option bit 0: own faction only.
  void RemoveItemsByGroup(std::uint8_t placeMask, std::uint8_t group, std::uint8_t options);
  // The first entry of the key in the state goes back to state 0 (the shop mark stays).
  bool ClearItemState(const ItemKey& item, ItemState state);
  struct FoundEntry {
    int list = 0;  // 1..4
    int index = 0;
  };
  // The entry of the key that lies on the hot keys (lists 1..4).
  std::optional<FoundEntry> FindItem(const ItemKey& item) const;
  // Empties a present entry in state 0 of list 1..4 (index 0-based); anything else untouched.
  void DeleteItemAt(int list, int index);
  // Writes an entry in place: id 0 empties it (counted once), any other id waits in state 5.
  void SetEntry(int list, const ItemKey& item, int index);
  // The NPC shop's mark and value on every entry of the key.
  void MarkItem(const ItemKey& item, std::int32_t shopValue);
  bool IsItemUsable(int list, int index) const;
  bool IsItemMarked(int list, int index) const;
  bool HasEscortGoods() const;
  // The equipment slot of the item's record; -1 without a record.
  static int EquipSlotOfItem(std::uint16_t itemId);
  void ClearTakenOffState(int slot, ItemState state);
  void SettleTakenEntry(const ItemKey& item);
  void SettlePickUp(const ItemKey& item, bool confirmed);
  void SettleDrop(const ItemKey& item, bool confirmed);
  bool RemovePendingPickUp(const ItemKey& item);
  // A pouch slot 0..6 as the server tells it; another slot number ends the message (RangeError).
  void SetPouchSlot(const ItemKey& item, std::uint8_t state, int slot);
  void SettlePouchSlot(const ItemKey& item);
  bool HasPouchItems() const;
  // Set 1 or 2: more than six of the nine slots hold its pieces.
  bool IsWearingSet(int set) const;
  // Escort goods, charge weapons (and their full charge), hot-key releasing ids.
  static bool IsEscortGoods(std::uint16_t itemId);
  static bool IsChargeWeapon(std::uint16_t itemId);
  static bool IsFullyCharged(const ItemKey& item);
  bool EquipChangeWaiting() const;

  // Item use and equipment rules; each refusal is a notice line, nothing sent.
  void UseItem(int mode, int index, std::int32_t target);
  void DropItem(int list, int index);
  void Equip(int slot, int list, int index);
  void Unequip(int slot);
  bool UnequipIfWorn(const ItemKey& item);
  // The server's answers about equipment (messages 23 and 24).
  void ConfirmEquip(int slot, const ItemKey& item);
  void TakeBackEquipped(const ItemKey& item);
  void PutOnFactionWeapon(const ItemKey& item, int slot);
  void ConfirmUnequip(int slot);
  void ApplyEquipmentCode(int code);
  void RemoveAllFactionWeapons();
  void RemoveFactionWeaponsFromList1();
  void PutInPouch(int pouchSlot, int list, int index);
  void TakeFromPouch(int pouchSlot);
  static bool IsContestBannedItem(std::uint16_t itemId);
  // The three prize tables of special items (no empty place matches).
  static bool IsPrizeTableItem(std::uint16_t itemId);
  static bool IsFactionWeapon(std::uint16_t itemId);
  bool IsForbiddenForFaction(std::uint16_t itemId) const;
  static bool IsPouchItem(std::uint16_t itemId);
  // Whether the summon items may be used here (a refusal shows its own notice). Summoning asks
  // no rule of its own beyond where items may be used at all, so it asks the same place rule.
  bool CanUseSummonItem() const;
  // After one of the set weapons is put on: when the special-item table's entry of the weapon
  // in slot 5 still waits for its art, the choice of that art (choice list 23) opens.
  void OfferWeaponArtChoice();
  // The server's ageing tick (138/1): escort goods, contracts, letters and other counted items
  // of lists 3..5 run down one step; what runs out is removed with its report. A counter of 200
  // never runs down; one already at 0 is removed like one at 1.
  void AgeTimedItems();
  // Food of list 4 and the items of list 5 lose `amount` (a negative amount counts as 0); what
  // runs out is removed with its report, the lists compacted, a ridden horse's growth lowered.
  void SpoilItems(int amount);
  // After a map change: contest-banned equipment taken off at the contest venue, the faction
  // equipment asked for on the faction's home map and given back on the town maps.
  void CheckFactionEquipmentOnEntry();
  // The NPC under the mouse takes the crafting item held on the cursor.
  bool CursorItemWantedByHoveredNpc() const;
  static bool NpcWantsItem(std::int32_t npcId, std::uint16_t itemId);
  // The first bodyguard (else employer-protection) contract, mercenary contract and pet
  // certificate held: its id, 0 when its counter is 0 or none is held.
  std::uint16_t BodyguardContractItem() const;
  std::uint16_t MercenaryContractItem() const;
  std::uint16_t PetCertificateItem() const;
  // The answer to the marriage question: mode 0 sends the wedding request, mode 1 lets the
  // player pick the partner.
  void OnMarriageQuestion(bool confirmed, int mode);
  // The server's periodic tick (138/2): hunger and thirst grow, the pools recover while the
  // character is fed and free of harmful statuses, poisons and wounds drain 气. The arithmetic
  // is 64-bit and every pool stays within 0..its maximum.
  void RecoveryTick();
  // Whether items that need the open city and field maps may be used here (the reason shown
  // when not).
  bool CanUseItemInScene() const;
  // The general rule before special items are used: banned maps, escorts, carts, ships, groups,
  // battle and horse (the reason shown when not).
  bool CanUseItemHere() const;
  // Entries of the item's list on the hot keys: by id, and by id, value and sub-value.
  std::int16_t CountItemOnHotKeys(std::uint16_t itemId) const;
  std::int16_t CountHotKeyEntries(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) const;
  // The assistant's timed use: mode 1 the first of list 3, 2 the first of list 4, 3 list 3 then 4.
  void AssistantUseItem(int mode, std::uint16_t itemId);

  // Item queries.
  int ItemCount() const;
  int ItemCountWithoutList5() const;
  int HeldItemCount(bool withoutList5) const;
  // The escort contract the random encounters look at: the first bodyguard contract of the third
  // list, else the first employer-protection contract of the fifth; its id while its state byte
  // is not 0, else 0 (0 too without one).
  std::uint16_t ActiveEncounterItem() const;
  int CountItem(std::uint16_t itemId) const;
  int CountFreeItem(std::uint16_t itemId) const;
  int CountItemExact(const ItemKey& item) const;
  int CountFreeItemWithSub(std::uint16_t itemId, std::uint8_t sub) const;
  std::uint8_t List5ItemSub(std::uint16_t itemId) const;
  // 2 worn down to a third or less, 1 to two thirds, else 0; -1 when not held.
  int ItemWearLevel(std::uint16_t itemId) const;
  int CurrentLoad() const;
  bool HoldsItem40333() const;
  // Item changes.
  void ChangeItemCount(std::uint16_t itemId, int count, std::uint16_t value);
  bool AddPickedUpItem(const ItemKey& item);
  void CompactItemLists();
  // The inventory's sort button: lists 1..4 in ascending id order, empty entries last.
  void SortItemLists();
  void MoveHotKeyReference(const ItemKey& item, int oldIndex, int newIndex);
  void ClearItemMarks();
  void ApplyToolWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t newSub, std::uint8_t oldSub);
  void ApplyHotKeyWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t newSub, std::uint8_t oldSub);
  void SetItemValue(const ItemKey& item, std::uint16_t newValue);
  void DecrementHotKeyItem(const ItemKey& item);
  void RefreshHotKeySlot(int slot);
  void SendToolAction(int code);

  // Tools and crafting items held on the cursor, and the automatic work they start
  // (role_tool_cursor.cpp; what lies above goes through ToolCursorPortSet()).
  void SetToolKind(std::uint16_t toolId);
  void BeginToolCursor(std::uint16_t toolId, std::uint16_t value, std::uint8_t sub);
  void HoldTool(std::uint16_t toolId, std::uint16_t value, std::uint8_t sub);
  void BeginItemCursor(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  void OnToolClick();
  void OnItemCursorClick();
  // The held tool's entry (17 for a seed or a list-4 tool, else 4) and item entry (4) freed;
  // true when an entry was.
  bool ReleaseTool();
  bool ReleaseCursorItem();
  // Mode 1 farms again with the remembered seed, mode 2 works on with the held tool; the step's
  // own result (a refused step answers false).
  bool StartAutoWork(int mode);
  bool DoAutoWorkStep();
  void ContinueAutoWork(bool goOn);

  // Hot keys: the row of eight and the 50 pages of the settings.
  static constexpr int kHotKeySlots = 8;
  void PutOnHotKeys(int list, int index);
  void SetHotKeySlot(int slot, int list, int index);
  void ClearHotKeySlot(int slot);
  void ClearHotKeySlotRecord(int slot);
  void SwapHotKeySlots(int a, int b);
  bool HotKeysEmpty() const;
  void ReleaseHotKeyRef(const ItemKey& item, int entryIndex);
  int RemoveRefFromPages(const ItemKey& item, int entryIndex);
  struct PageSlot {
    int page = 0;  // 1..50
    int slot = 0;  // 0..7
  };
  std::optional<PageSlot> FindFreePageSlot() const;
  void RemoveFromHotKeyPages(std::uint16_t itemId, int count);
  void RemovePageSlot(int page, int slot);
  bool JingBelowRestoreLevel(int jing) const;
  bool AutoUseRestoreItems();
  bool AutoUseShenItems();
  // The control bar's page turning over the row and the settings' pages: the row into the
  // current page, the current page into the row (records that point outside their list read as
  // empty), and the next page (after 50 the first).
  void SaveHotKeyPage();
  void LoadHotKeyPage();
  void NextHotKeyPage();

  // Martial arts, skills and books.
  int SkillLevel(std::uint16_t artId) const;
  void SetMartialArt(std::uint16_t artId, std::uint16_t level, std::int32_t proficiency);
  void ForgetMartialArt(std::uint16_t artId);
  void AdjustMartialArt(std::uint16_t artId, int levelChange, std::int32_t proficiencyChange);
  bool MeetsItemRequirements(std::uint16_t itemId) const;
  // The sect contest's rule for the own faction: an art of another sect may be refused.
  bool CanUseInSectContest(std::uint16_t artId) const;
  void ReadBook(const ItemKey& book);
  void ApplyStudyResult(std::string_view text, bool quiet);
  void BeginHealingForce();
  void OnHealingForceTarget();
  static void AddClampedWord(std::uint16_t& field, int change);
  static void AddClampedInt(std::int32_t& field, std::int64_t change);

  RoleItemList& ItemList(int list) { return ItemLists[static_cast<std::size_t>(list - 1)]; }
  const RoleItemList& ItemList(int list) const { return ItemLists[static_cast<std::size_t>(list - 1)]; }

  // Attribute codes: the server's setter (a value outside the attribute's width raises
  // RangeError, which ends the message that carried it), the condition setter and comparison of
  // scene events and requirements, and the comparisons they share. Codes outside the table are
  // ignored by the setters and compare false.
  void SetAttribute(std::uint16_t code, std::int64_t value);
  void SetAttributeByCondition(int code, std::int64_t value);
  bool CompareAttribute(int code, int op, std::int64_t reference) const;
  static int NormaliseAttrCode(int code);
  static bool CompareValue(std::int32_t value, int op, std::int64_t reference);
  static bool CompareUnsignedValue(std::uint32_t value, int op, std::int64_t reference);
  bool CompareSkillLevel(std::uint16_t artId, int op, int level) const;
  bool CompareItemCount(std::uint16_t itemId, int op, int count) const;
  bool CountItemOp(std::uint16_t itemId, int op, bool wholeItems, int count) const;
  // Click rate limit of the windows: at most five actions from a window's start until more than
  // 1000 ms later.
  bool AllowAction();
  bool JingBelowRestoreLevel() const { return JingBelowRestoreLevel(Jing); }
  // 5 x 臂力 + 3 x 根骨, the load items of list 3, the faction-15 skill bonus and the base.
  std::uint16_t MaxLoad() const;

  // A tool or consumable of list 3 or 4 by item id (a list-4 entry found is marked in use).
  struct ToolEntry {
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
    int Index = 0;
  };
  std::optional<ToolEntry> FindToolEntry(std::uint16_t itemId);

  // Single values by server order. An index or value outside its field ends the message
  // (RangeError); kinds and groups not listed change nothing. Each marks a running battle.
  // Kind '>' status value index (0..27), then the status display; kind 'U' equipped art (0..14).
  void SetStatusOrEquippedArt(int kind, int index, std::int64_t value);
  // Group 100 basic skills (kind 1 level, 2 proficiency, 3 a fixed request), 181 martial-art
  // entries (1 first byte, 2 level, 3 proficiency, 4 id, 5 a fixed request), 190 life skills
  // (1 level, 2 proficiency, 3 a fixed request).
  void SetSkillEntry(int group, int index, int kind, std::int64_t value);
  // Used entries moved over empty ones; the art count stays.
  void CompactMartialArts();
  // What is derived from the art list is rebuilt after it changed in bulk: the martial-arts
  // window's lists.
  void RecomputeListValues();
  // Every entry of the art cleared (the count lowered for each), the list compacted and every
  // equipped slot holding it emptied.
  void DeleteMartialArt(std::uint16_t artId);
  // The life skill (0..10) at the level with no proficiency; another index raises RangeError.
  void ResetLifeSkill(int skill, std::uint8_t level);
  // Every basic skill level times numerator / denominator, proficiency cleared.
  void ScalePracticeSkills(int numerator, int denominator);
  // The practice-skill table: with a slot, the value of the first entry of that slot and kind;
  // with slot 0, the first non-zero value of the kind (0 when none). The index search takes
  // slot 0's first entry of the kind whatever its value; 255 when none.
  std::uint16_t PracticeSkillLevel(int slot, int kind) const;
  std::uint8_t IndexOfPracticeSkill(int slot, int kind) const;
  static constexpr std::uint8_t kNoPracticeSkill = 255;
  // The five unique-technique point bytes added up.
  std::uint16_t UniqueArtPointsUsed() const;
  // The stage's experience high count in units of 2,000,000,000 over the 32-bit experience.
  std::int64_t CombatExp64() const;
  // Attribute 53 through the condition setter.
  void SetLoadBase(std::uint16_t value);
  // Worn equipment (or a checked entry of lists 1 and 2) of the id, value and old sub-value takes
  // the new sub-value; 0 wears it out, with its notices and its look taken off the own man.
  void ApplyEquipmentWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t oldSub, std::uint8_t newSub);

  // Pools to their maxima and every status value but 17 cleared.
  void RestoreAll();
  // The own man's position moved by -10..9 on each axis.
  std::pair<std::int16_t, std::int16_t> PointNearOwnMan() const;
  // Status 9: non-zero while the own character is dazed; the scene light dithers then.
  std::uint16_t FaintValue() const;
  // The stored ride record shown on the own man: a horse of its kind with its name and values,
  // or no horse for kind byte 0.
  void ApplyRideRecord();
  // Whether a scene change to the map sends the own man's horse to the stable: never without a
  // horse, nor for the maps that keep horses (multiples of 1000 up to 9000, 9151, 9350..9352,
  // 9801..9825, 9851..9854).
  bool HorseMustBeStabled(std::uint16_t mapId) const;

  // 1 for a list-5 item 50060, 2 for 50521 (the first that comes), else 0.
  std::uint8_t LookVariantOfItems() const;
  // The title of the best life skill: 0 below level 10, else min(level, 100) div 10 + 10 x index.
  std::uint8_t LifeSkillRankTitle() const;

  std::uint32_t OwnId = 0;

  // Pools and body attributes (attribute codes in the comments).
  std::uint16_t MaxJing = 0;       // 21
  std::uint16_t Jing = 0;          // 22
  std::int32_t MaxQi = 0;          // 23
  std::int32_t Qi = 0;             // 24
  std::uint16_t MaxShen = 0;       // 25
  std::uint16_t Shen = 0;          // 26
  std::int32_t InnerForce = 0;     // 27
  std::int32_t MaxInnerForce = 0;  // 28
  std::uint8_t Strength = 0;       // 30
  std::uint8_t Courage = 0;        // 31
  std::uint8_t Insight = 0;        // 32
  std::uint8_t Fortune = 0;        // 33
  std::uint8_t Composure = 0;      // 34
  std::uint8_t Agility = 0;        // 35
  std::uint8_t Constitution = 0;   // 36
  std::uint8_t Castration = 0;     // 37
  // 学点: the inner core stores with them as well (its training spends the knowledge points).
  std::uint16_t LearningPoints = 0;    // 40
  std::int32_t Attack = 0;             // 41
  std::int32_t Defence = 0;            // 42
  std::uint32_t Experience = 0;        // 43
  std::int32_t ArtAttack = 0;          // 44
  std::int32_t ThrownAttack = 0;       // 45
  std::int32_t Medicine = 0;           // 46
  std::int32_t WeaponStrength = 0;     // 47
  std::int32_t ArmourStrength = 0;     // 48
  std::uint16_t Load = 0;              // 50
  std::uint16_t MedicineTaken = 0;     // 51
  std::uint8_t Fullness = 0;           // 52
  std::uint8_t Drink = 0;              // 54
  std::int32_t EvilAura = 0;           // 55
  std::uint8_t PkValue = 0;            // 56
  std::int32_t EntryPoint = 0;         // 57
  std::int32_t Bounty = 0;             // 58
  std::uint32_t Money = 0;             // 60
  std::uint32_t Fame = 0;              // 61
  // The bank's lock and the own character's extra value, as message 189 (71, 65) sets them.
  std::uint8_t BankLocked = 0;
  std::uint32_t ExtraValue = 0;
  // Message 50's values: the battle value a battle's start copies, the battle rules' flag, the
  // item-in-use flag (items that need it refuse while it is 1) and the game points left.
  std::uint16_t BattleValue = 0;
  std::uint8_t BattleRuleFlag = 0;
  std::uint8_t ItemInUse = 0;
  std::uint32_t GamePoints = 0;
  std::array<std::int16_t, kStatusValues> Status{};  // 0..20 from the block, 21..27 its extension
  std::array<std::uint8_t, 8> BirthRecord{};
  std::uint8_t Sex = 0;                // 64
  std::uint8_t HeadNumber = 0;         // the head picture's number of the portraits
  std::int32_t MasterLine = 0;         // 66
  std::int32_t Spouse = 0;             // 67
  // The spouse's name (at most 16 bytes), as the wedding message's sub-code 14 gives it.
  Bytes SpouseName;
  std::uint32_t Seasoning = 0;         // 68
  std::int16_t Morality = 0;           // 69
  std::uint8_t SchoolSkillLevel = 0;   // 73
  std::int32_t SchoolSkillExp = 0;     // 74
  std::int16_t MartialLeaning = 0;     // 80
  std::int32_t Partner1 = 0;           // 81
  std::uint8_t Partner1Affinity = 0;   // 82
  std::int32_t Partner2 = 0;           // 83
  std::uint8_t Partner2Affinity = 0;   // 84
  // The formation values a battle's fighter takes from the own character: the skills of weapon
  // slots 2, 3 and 4, the bare-hand value (3800 stands for 2307) and the formation art; no
  // attribute carries them, the battle's gear record (238) of the own character sets them.
  std::array<std::int16_t, 3> FormationWeaponValues{};
  std::int16_t FormationBareHandValue = 0;
  std::int32_t FormationArtId = 0;
  std::array<std::uint16_t, 15> EquippedArts{};  // 85..99
  // Set while an own invitation to a combined art waits for its answer or its creation.
  std::uint8_t CombinedArtPending = 0;
  std::array<RoleSkill, 15> BasicSkills{};       // 100..129
  std::uint16_t ReadingLevel = 0;      // 170
  std::int32_t ReadingExp = 0;         // 171
  std::uint16_t TradeLevel = 0;        // 172
  std::int32_t WordLotteryIssue = 0;   // the word lottery's current issue number
  std::int32_t TradeableMoney = 0;     // the most the trade window may offer
  std::int32_t TradeExp = 0;           // 173
  std::uint8_t InnerForceShare = 0;    // 175
  std::uint8_t ArtCount = 0;           // 180
  std::array<RoleMartialArt, kMartialArts> MartialArts{};
  std::array<RoleLifeSkill, 11> LifeSkills{};  // 190..211
  std::uint8_t Appearance = 0;         // 230
  std::uint8_t Profession = 0;         // 231
  std::uint8_t Recommendation = 0;     // 250
  std::uint8_t VotingRight = 0;        // 251
  std::uint32_t TotalBattles = 0;      // 252
  std::uint32_t Wins = 0;              // 253
  std::uint32_t Losses = 0;            // 254
  std::uint32_t Deaths = 0;            // 255
  std::uint32_t KnockDowns = 0;        // 247
  std::uint32_t PlayersKnockedDown = 0;  // 248
  std::uint32_t NpcsKnockedDown = 0;     // 249
  std::uint8_t Value238 = 0;
  std::uint8_t Value239 = 0;
  std::uint8_t Value245 = 0;
  std::int32_t MentorRecommendations = 0;  // 246
  // The own apprentices as the server lists them (185/26): an id of 0 ends the list.
  struct RoleApprentice {
    std::int32_t Id = 0;
    Bytes Name;
  };
  static constexpr std::size_t kApprenticeSlots = 100;
  std::array<RoleApprentice, kApprenticeSlots> Apprentices{};
  int ApprenticeCount() const;
  // The apprentices' support of a sect founding (191/36, 191/51).
  std::uint8_t ApprenticeSupport = 0;
  // Set while a sect merge vote is open for the own character.
  std::uint8_t MergeVoteOpen = 0;
  std::int32_t BlockEndValue = 0;

  // The world-entry tail's own values.
  std::uint8_t WorldEntryByte = 0;
  double WorldEntryDate = 0.0;
  RoleWorldEntryValues EntryValues;
  // The point balance the top-up windows show.
  std::uint32_t Points = 0;

  // Travel and work.
  std::uint16_t CartId = 0;   // scheduled cart or ferry ridden, 0 none
  std::uint8_t ArrivalBlock = 0;  // no event hot spot until the arrival on a map is finished
  std::uint32_t ShipId = 0;   // ship the own character is on, 0 none
  // The event flag of maps 1300, 2800, 3300 and 8100.
  std::uint8_t EventMapFlag = 0;
  std::uint8_t WorkStep = 0;  // 5 while a work request runs
  // The kind of the automatic gathering (0 none, 1 farm, 2 fish, 3 mine, 4 chop) and the plot
  // the farming tends.
  std::uint8_t AutoWorkKind = 0;
  std::int32_t RememberedPlot = 0;
  // The automatic work (1 gathering tool after tool); activities that interrupt it clear it.
  std::uint8_t AutoWorkMode = 0;
  std::uint8_t WalkResetMode = 0;
  float WalkedDistance = 0.0f;
  std::uint8_t StatusFlag = 0;  // shown as bit 0x40 of the own man's marks
  std::array<double, 2> Reals{100000.0, 100000.0};
  std::uint8_t CounterByte = 1;

  // Counters the client keeps for its own rules.
  std::uint16_t LoadBase = 0;  // 53 through the condition setter
  std::uint32_t PointStoreTick = 0;  // last automatic learning-point storing
  std::uint8_t AutoRestoreMode = 0;  // 1 or 2: restoring items used automatically
  std::uint8_t RestoreSuppression = 0;
  std::uint32_t ActionWindowStart = 0;
  std::int32_t ActionCount = 0;

  // The blocks other features write, each named by its writer.
  RoleRideRecord RideRecord;
  RoleToolState Tool;
  RoleRaceState Race;
  // The race on map 6457: the missing marker pictures loaded and the run restarted at
  // checkpoint 1; the current checkpoint's marker and, on the start line, the computer racers
  // drawn for the view at (vx, vy).
  void LoadAspectPictures();
  void DrawAspect(std::int32_t vx, std::int32_t vy);
  void DrawEscortFigures(std::int32_t vx, std::int32_t vy);
  RolePillState Pills;
  // The second status picture's value the battle raises its player fighter's copy to.
  std::int32_t Status2Value = 0;
  // The timers' frame check while the own character is drawn on `mapId` at `nowDays` (a
  // date-time in days): an expired timer stops (the activity boost's end is sent to the
  // server), the training pills stop outside the training
  // caves (maps 13000..13185) and their automatic use is switched off there. Gives the notices
  // for the notice line, in order.
  std::vector<Bytes> CheckPillTimers(std::int32_t mapId, double nowDays);
  // The automatic use of the practice pill (28203) and of the inner-force practice pill (28204)
  // from the hot keys: the pages are searched once each from the current one, and the first slot
  // holding the pill is used (its timer armed for 7200 s, the slot cleared, its page left shown);
  // without one the automatic use stops with its notice.
  void AutoUsePracticePill();
  void AutoUsePracticePill2();
  // The teleport destinations: the answer of the destination choice of item 58117 (1) or 48022
  // (3); whether the map may be remembered as a recall point; the answer of the recall questions
  // (tag 1 remember here, tag 2 travel to the remembered point).
  void OnTeleportChosen1(bool ok, std::string_view name);
  void OnTeleportChosen3(bool ok, std::string_view name);
  static bool CanRememberMap(std::int32_t mapId);
  void OnRecallConfirmed(bool ok, std::int32_t tag);
  RoleTravelState Travel;
  RoleRecoveryState Recovery;
  RoleHotKeyItemState HotKeyItems;
  RoleMessageState Messages;
  RoleBattlegroundState Battleground;
  RoleHelperState Helpers;
  RoleSelfPracticeState SelfPractice;
  RoleEncounterState Encounter;
  // The stall's goods (50 slots), its shout lines and settings, and the other player's stall and
  // goods slot the purchase window looks at.
  RoleStallState StallItems;
  RoleStallTalk StallTalk;
  RoleLifeSkillWork LifeSkillWork;
  std::uint16_t StallSetting1 = 0;
  std::uint32_t StallSetting2 = 0;
  std::uint32_t StallOwnerId = 0;
  std::uint8_t StallGoodsSlot = 0;
  // The trade level the stalls go by: the first stall setting.
  std::uint16_t StallTradeLevel() const { return StallSetting1; }
  // First non-empty slot of the id and value, or -1.
  int IndexOfStallItem(std::uint16_t itemId, std::uint16_t value) const;
  // First slot that is empty or holds id 0, or -1.
  int FreeStallSlot() const;
  // A 15-byte entry joins the stall: its count added to the entry of the same goods (at most
  // 1000, with "再也放不下这样物品" past it), else into the first free slot ("随身摊内的物品种类已达
  // 上限" when none is left). The sum is computed wide, so no count wraps.
  void AddStallItem(const RoleStallState::Entry& entry);
  // The goods' count falls by `count` (to 0 at least; at 0 the slot is freed). `windowFlag` goes
  // to the rented stall's item window: 1 for units taken back, 0 for units sold.
  void TakeStallItem(std::uint16_t itemId, std::uint16_t value, int windowFlag, int count);
  // The price bytes of the entry go to the stall entry of the same goods; none held gives
  // "随身摊内无此样物品" on the message log.
  void SetStallPrice(const RoleStallState::Entry& entry);
  // The price waiting for the goods in the stall price list (the stalls' pending prices) is
  // copied into the stall entry; nothing when either is missing.
  void ApplyStallPrice(std::uint16_t itemId, std::uint16_t value,
                       const std::array<std::uint8_t, 8>* price);
  int StallKindCount() const;
  int PricedStallKindCount() const;
  // The entry of a slot, none for an empty or free one.
  std::optional<StallEntryView> StallEntry(int slot) const;
  RoleWindowState Windows;
  RoleEventState Events;
  RoleArtRuleState ArtRules;
  RolePetState Pets;
  RoleMercenaryState Mercenaries;
  RoleMaterialStore Materials;

  // Martial-art tests: mode 1 not learned or below the level, 2 learned at the level or above,
  // 3 learned at a level from the level up to 200; other modes false.
  bool TestSkillLevel(std::uint16_t artId, int level, int mode) const;
  // Self-made arts (ids above 9999) learned at the level or above.
  int CountArtsFromLevel(int level) const;
  bool HasArt(std::uint16_t artId) const;
  bool HasSelfMadeArt() const;
  void SetArtLevel(std::uint16_t artId, std::uint16_t level, std::int32_t experience);
  static bool IsArtLostOnScaling(std::uint16_t artId);
  // Skill and art levels times numerator / denominator (0 denominators change nothing): lost and
  // zeroed arts forgotten, the rest keep their order without experience, equipment no longer
  // allowed taken off, the martial-arts window rebuilt.
  void ScaleArtLevels(std::uint8_t numerator, std::uint8_t denominator);
  // Equipped arts of other schools taken off (sent as art 0 for their category).
  void CheckArtsForFaction();
  bool ArtFitsFaction(std::uint16_t artId) const;
  // Practice entries: used while their kind is not 0. Deleting closes every gap.
  int PracticeSkillCount() const;
  void DeletePracticeSkill(std::uint8_t slot, std::uint8_t kind);
  // Material store; amounts stop at 65535.
  int IndexOfMaterial(std::int16_t id) const;
  void AddMaterial(std::int16_t id, std::uint16_t amount);
  void RemoveMaterial(std::int16_t id, std::uint16_t amount);
  bool MaterialsEmpty() const;
  int MaterialAmount(std::int16_t id) const;
  void ClearMaterials();
  int LifeSkillTotal() const;
  // Level 0..100 of the points (100 from 1050 on).
  static int LevelOfPoints(std::int32_t points);
  bool IsCarryingPet() const;
  bool PetSlotsFull() const;
  int CarriedPetCount() const;
  int CountCarriedPetsOfKind(std::int32_t kind) const;
  std::int32_t CurPetKindCopy() const { return CurPetKind(); }
  // Value type 1..11 of the current pet against the number (operators 1 >=, 2 <, 3 =, 4 !=;
  // sickness tests equality for 1..3); false without a current pet.
  bool CompareCurPetValue(int type, int op, std::int32_t number) const;
  // Answers to another player's questions: the ring offer (only for rings 23045 and 23046) and
  // the summon.
  void OnRingOfferAnswer(bool accepted, std::uint32_t askerId);
  void OnSummonAnswer(bool accepted, std::uint32_t askerId);

  // The current mercenary (0 or an empty text without one); its setters store into the current
  // slot and into the own player entry's mirror, and do nothing without one.
  std::int32_t CurMercenaryId() const;
  Bytes CurMercenaryName() const;
  std::uint16_t CurMercenaryLevel() const;
  std::int32_t CurMercenaryExp() const;
  std::int32_t CurMercenaryQi() const;
  std::int32_t CurMercenaryMaxQi() const;
  std::uint8_t CurMercenaryMode() const;
  void SetCurMercenaryLevel(std::uint16_t v);
  void SetCurMercenaryExp(std::int32_t v);
  void SetCurMercenaryQi(std::int32_t v);
  void SetCurMercenaryMaxQi(std::int32_t v);
  void SetCurMercenaryMode(std::uint8_t v);
  bool AllMercenarySlotsUsed() const;
  // Slots after `slot` (1..4) move down one place, whole records; slot 4 is then free.
  void RemoveMercenary(int slot);

  // The current pet (0 or an empty text without one); its setters store into the current slot
  // and into the own man's map pet when he has one, and do nothing without a current pet.
  Bytes CurPetName() const;
  std::int32_t CurPetKind() const;
  std::int32_t CurPetMoney() const;
  std::uint8_t CurPetTameness() const;
  std::int32_t CurPetGrowth() const;
  std::uint8_t CurPetSatiety() const;
  std::uint8_t CurPetFatigue() const;
  std::uint8_t CurPetLearning() const;
  std::uint8_t CurPetStrength() const;
  std::uint8_t CurPetStamina() const;
  std::uint8_t CurPetSpeed() const;
  std::uint8_t CurPetMood() const;
  std::uint8_t CurPetMoodKind() const;
  std::uint8_t CurPetSickness() const;
  std::uint8_t CurPetGrowthPoints() const;
  // Skill 1..7's experience (another skill number gives 0 and sets nothing).
  std::int32_t CurPetSkillExp(int skill) const;
  std::int32_t CurPetSkillExp1() const { return CurPetSkillExp(1); }
  std::int32_t CurPetSkillExp2() const { return CurPetSkillExp(2); }
  std::int32_t CurPetSkillExp3() const { return CurPetSkillExp(3); }
  std::int32_t CurPetSkillExp4() const { return CurPetSkillExp(4); }
  std::int32_t CurPetSkillExp5() const { return CurPetSkillExp(5); }
  std::int32_t CurPetSkillExp6() const { return CurPetSkillExp(6); }
  std::int32_t CurPetSkillExp7() const { return CurPetSkillExp(7); }
  // The profession skill item of the current pet's kind, 0 for none.
  std::uint16_t CurPetSkillItem() const;
  // What the current pet may carry: (strength + stamina) div 6, 20 more while it wears its
  // backpack (the map pet's mark, or `backpackInBank` for the open pet bank's grid); 0 without
  // a current pet.
  std::int32_t CurPetMaxLoad(bool backpackInBank = false) const;
  // The slot keeps at most 10 bytes (never half a character), the map pet the whole text.
  void SetCurPetName(std::string_view name);
  // Without a map pet the own man is first given one of the kind.
  void SetCurPetKind(std::int32_t kind);
  void SetCurPetMoney(std::int32_t v);
  void SetCurPetTameness(std::uint8_t v);
  void SetCurPetGrowth(std::int32_t v);
  void SetCurPetSatiety(std::uint8_t v);
  void SetCurPetFatigue(std::uint8_t v);
  void SetCurPetLearning(std::uint8_t v);
  void SetCurPetStrength(std::uint8_t v);
  void SetCurPetStamina(std::uint8_t v);
  void SetCurPetSpeed(std::uint8_t v);
  void SetCurPetMood(std::uint8_t v);
  void SetCurPetMoodKind(std::uint8_t v);
  void SetCurPetGrowthPoints(std::uint8_t v);
  void SetCurPetSkillExp(int skill, std::int32_t v);
  void SetCurPetSkillExp1(std::int32_t v) { SetCurPetSkillExp(1, v); }
  void SetCurPetSkillExp2(std::int32_t v) { SetCurPetSkillExp(2, v); }
  void SetCurPetSkillExp3(std::int32_t v) { SetCurPetSkillExp(3, v); }
  void SetCurPetSkillExp4(std::int32_t v) { SetCurPetSkillExp(4, v); }
  void SetCurPetSkillExp5(std::int32_t v) { SetCurPetSkillExp(5, v); }
  void SetCurPetSkillExp6(std::int32_t v) { SetCurPetSkillExp(6, v); }
  void SetCurPetSkillExp7(std::int32_t v) { SetCurPetSkillExp(7, v); }
  // Slots from `slot` (1..5; 0 = the current one) to 4 each take the next slot's whole record;
  // slot 5 is then free. Other slot numbers change nothing.
  void RemovePet(int slot);
  // Mood kind of slot 1..5 from the mood: 3 below 25, 4 below 50, 0 up to 75, 2 up to 100.
  void SetPetMoodKindFromMood(int slot, int mood);
  // The mood kind of a mood 0..100: below 25 angry (3), below 50 sad (4), to 75 normal (0), else glad (2).
  static std::uint8_t PetMoodKindOf(int mood);
  // Sickness of slot 1..5 for the values 0 and 1 only.
  void SetPetSickness(int slot, int value);
  static int PetFirstSkillLevel(std::int32_t experience);
  // Level of skills 2..7; 100 from 1050 experience on, 0 for none.
  static int PetSkillLevel(std::int32_t experience);
  int CurPetWorkPower() const;
  // The pet kind's map figure, -1 for an unknown kind.
  static int PetSpriteOfKind(std::int32_t kind);
  // The profession skill's name into `text` (any other id leaves it unchanged).
  static void ProfessionSkillName(std::uint16_t itemId, Bytes& text);
  RoleOptionPopState OptionPop;
  RoleTechniqueState Techniques;
  RoleSheetValues Sheet;
  int AdvancedSkillCount() const { return Sheet.AdvancedSkillCount(); }

  // Items.
  // Which of the point-exchange and mall lists have arrived.
  TRole_SyncInfo SyncInfo;
  std::array<RoleItemList, kItemLists> ItemLists{};
  std::int32_t TotalItemCount = 0;
  std::uint8_t LastList = 0;
  std::array<RoleEquipmentSlot, kEquipmentSlots> Equipment{};
  // The lifetime NPC sect, set and cleared by the server (190/20, 21, 52).
  std::uint8_t LifetimeNpcSect = 0;
  // The points the exchange lists spend (188/92).
  std::uint16_t ExchangePoints = 0;
  static constexpr int kPouchSlots = 7;
  std::array<RolePouchSlot, kPouchSlots> Pouch{};
  std::array<HotKeyRecord, kHotKeySlots> HotKeys{};
  std::uint8_t LastPageTouched = 0;
  // The key item a treasure box is being opened with (37333, 37509), 0 none.
  std::uint16_t BoxKey = 0;
  // The prizes of the games of chance, laid out in random order: the slot machine's 22 cells
  // (item ids, chosen by the player), the on-line slot machine's 22 and a treasure box's 18
  // (from the server); cell k at k - 1.
  static constexpr std::size_t kSlotMachineCells = 22, kBoxPrizeSlots = 18;
  std::array<std::uint16_t, kSlotMachineCells> SlotMachineCells{};
  std::array<RolePrizeSlot, kSlotMachineCells> OnlineLabaCells{};
  std::array<RolePrizeSlot, kBoxPrizeSlots> BoxPrizes{};
  // The list-3 index that the last add of item 48012 or 48015 wrote, -1 before any.
  std::int32_t ItemInUseIndex = -1;
  // Equipment changes and pouch moves share one wait of 500 ms on the frame clock.
  std::uint32_t LastEquipTime = 0;
  bool EquipTimeTaken = false;
  static constexpr int kMedicineBoxSlots = 65;
  std::array<RoleMedicineSlot, kMedicineBoxSlots> MedicineBox{};
  // The slot holding `itemId`, or -1 (also for id 0).
  int MedicineSlotOf(std::uint16_t itemId) const;
  // Herbs put into the medicine box (the herb's slot, else the first free one; a full box takes
  // nothing) and taken out (a count at least the slot's empties it; an absent herb nothing).
  // A slot's count stops at 65535.
  void AddChestHerb(std::uint16_t herbId, std::uint16_t count);
  void TakeChestHerb(std::uint16_t herbId, std::uint16_t count);
  // Set once the server has sent the medicine box's contents.
  std::uint8_t ChestReceived = 0;
  // Set while the storage bag holds items the server keeps for the own character.
  std::uint8_t BagFlag = 0;
  // The game-room lobby's value, written by the server only.
  std::int32_t LobbyValue = 0;
  // The slot machine's play counter, cleared when a free game starts.
  std::int32_t SlotMachineCounter = 0;
  // The clan battle's kill list and spoils money, kept by its server messages for the battle panel.
  static constexpr std::size_t kKillListEntries = 8;
  std::array<RoleKillEntry, kKillListEntries> KillList{};
  std::int32_t SpoilsMoney = 0;
  // The learned martial art of the id takes the level and proficiency (none held: nothing).
  void SetSkillProgress(std::uint16_t artId, std::uint16_t level, std::uint32_t proficiency);
  bool MedicineBoxEmpty() const;
  // The field game (battle kind 15) and the role battles (kind 13), kept past the battles: a
  // mark and an item byte per cell (row, column 0..150), the timed state (1..12, 0 none) with
  // the frame time it was set, and the kill tallies the battle panel shows.
  static constexpr int kFieldGameCells = 151;
  struct FieldGameCell {
    std::uint8_t Mark = 0, Item = 0;
  };
  std::array<std::array<FieldGameCell, kFieldGameCells>, kFieldGameCells> FieldGameCells{};
  std::uint8_t FieldGameState = 0;
  std::uint32_t FieldGameStateTime = 0;
  std::uint16_t RoleBattleTally = 0, FieldGameTally = 0;

 private:
  Tqe_Player* OwnPlayer() const;
  void StoreLearningPoints();
};

// The world's own character: made by the scene controller's world creation, freed with it.
Tqe_Role* Role();
Tqe_Role& CreateRole();
void DestroyRole();

}  // namespace xv
