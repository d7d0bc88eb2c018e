/*
 * Keeps the own character's state and carries it over to the figure on the map. Faction, guild and
 * party ids are not stored here but read and written in the character's entry of the player table,
 * and the name comes from the own man. RefreshOwnMan copies the role's values to that man and ends
 * with UpdateStatusFlags, which packs the status array into his mark bits. Windows and battle code
 * are reached through optional hooks, each tested before it is called.
 */
#include "world/characters/role/qe_role.h"

#include <algorithm>
#include <memory>

#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_Role>& Instance() {
  static std::unique_ptr<Tqe_Role> instance;
  return instance;
}

Tqe_Man* OwnMan() {
  Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

constexpr std::uint16_t kLookVariantItem1 = 50060;
constexpr std::uint16_t kLookVariantItem2 = 50521;
constexpr int kTitleLevelFloor = 10;
constexpr int kTitleLevelCap = 100;

}  // namespace

RoleHooks& RoleHookSet() {
  static RoleHooks hooks;
  return hooks;
}

void ResetRoleHooks() { RoleHookSet() = {}; }

// Does something only for slot 6 while runningBattleKind returns nonzero; otherwise the skill
// tables are left alone.
void RoleEquipmentSlotChanged(int slot) {
  constexpr int kWeaponSlot = 6;
  const RoleHooks& hooks = RoleHookSet();
  if (slot != kWeaponSlot || !hooks.runningBattleKind || !hooks.runningBattleKind() || !hooks.rebuildSkillTables) return;
  hooks.rebuildSkillTables();
}

Tqe_Role::Tqe_Role() = default;

// Looked up afresh on each call, because the entry can be removed or its slot reused. An unknown
// id gives index -1, for which PlayerAt returns none; the id getters then return 0 and the setters
// do nothing.
Tqe_Player* Tqe_Role::OwnPlayer() const {
  Tqe_PlayerManager* players = PlayerManager();
  if (!players) return nullptr;
  return players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(OwnId)));
}

Bytes Tqe_Role::GetName() const {
  const Tqe_Man* man = OwnMan();
  return man ? man->GetName() : Bytes();
}

std::uint16_t Tqe_Role::GetFactionId() const {
  const Tqe_Player* p = OwnPlayer();
  return p ? p->FactionId : 0;
}

std::uint16_t Tqe_Role::GetOrgId() const {
  const Tqe_Player* p = OwnPlayer();
  return p ? p->OrgId : 0;
}

std::uint16_t Tqe_Role::GetPartyId() const {
  const Tqe_Player* p = OwnPlayer();
  return p ? p->PartyId : 0;
}

void Tqe_Role::SetFactionId(std::uint16_t id) {
  if (Tqe_Player* p = OwnPlayer()) p->FactionId = id;
}

void Tqe_Role::SetOrgId(std::uint16_t id) {
  if (Tqe_Player* p = OwnPlayer()) p->OrgId = id;
}

void Tqe_Role::SetPartyId(std::uint16_t id) {
  if (Tqe_Player* p = OwnPlayer()) p->PartyId = id;
}

void Tqe_Role::UpdateStatusFlags() {
  Tqe_Man* man = OwnMan();
  if (!man) return;
  auto on = [this](int i) { return Status[static_cast<std::size_t>(i)] != 0; };
  // Statuses 21..27 belong to ExtraMarks 0..6. These marks and the two overrides are only cleared
  // here when their status is off, never set.
  for (int i = 21; i <= 27; ++i)
    if (!on(i)) man->ExtraMarks[static_cast<std::size_t>(i - 21)] = 0;
  if (!on(15)) man->MarkOverride1 = 0;
  if (!on(19)) man->MarkOverride2 = 0;

  // Built from zero, so a status that ended loses its bit. With statuses 3 and 12 on and
  // StatusFlag set, the result is 0x02 | 0x80 | 0x40 = 0xC2.
  std::uint8_t marks = 0;
  if (on(5)) marks |= 0x01;
  if (on(9) || on(3) || on(6)) marks |= 0x02;
  if (on(7)) marks |= 0x04;
  if (on(4)) marks |= 0x08;
  if (on(1)) marks |= 0x10;
  if (on(8)) marks |= 0x20;
  if (StatusFlag != 0) marks |= 0x40;
  for (int i = 11; i <= 20; ++i)
    if (i != 15 && i != 17 && i != 19 && on(i)) marks |= 0x80;
  man->MarkFlags = marks;

  // The low six bits are kept and only the top two are rebuilt: 0xC5 with status 2 on and 10 off
  // becomes 0x45.
  std::uint8_t kind = man->StatusKind & 0x3F;
  if (on(2)) kind |= 0x40;
  if (on(10)) kind |= 0x80;
  man->StatusKind = kind;
  // Called at every update while status 10 is on, not just when it begins.
  if (on(10))
    if (const auto& hide = RoleHookSet().hideInventoryForStatus) hide();
}

void Tqe_Role::RefreshOwnMan(bool withVitality) {
  Tqe_Man* man = OwnMan();
  if (!man) return;
  man->SetAppearance(Appearance);
  man->SetProfession(Profession);
  man->Morality = Morality;
  man->PkValue = PkValue;
  if (withVitality) man->Vitality = static_cast<std::uint32_t>(Qi);
  man->LookVariant = LookVariantOfItems();
  man->RankTitle = LifeSkillRankTitle();
  UpdateStatusFlags();
}

void Tqe_Role::SettleAfterMapEntry() {
  WorkStep = 0;
  ArrivalBlock = 0;
  // Mode 0 keeps the distance up to the cap, mode 1 restarts it, and other modes leave it as it
  // is.
  if (WalkResetMode == 0)
    WalkedDistance = std::min(WalkedDistance, kWalkedDistanceCap);
  else if (WalkResetMode == 1)
    WalkedDistance = 0.0f;
  UpdateStatusFlags();
}

// The first of the two items in list order decides when both are held.
std::uint8_t Tqe_Role::LookVariantOfItems() const {
  const RoleItemList& list = ItemList(5);
  for (int i = 0; i < list.Length; ++i) {
    const std::uint16_t id = list.Entries[static_cast<std::size_t>(i)].ItemId;
    if (id == kLookVariantItem1) return 1;
    if (id == kLookVariantItem2) return 2;
  }
  return 0;
}

std::uint8_t Tqe_Role::LifeSkillRankTitle() const {
  std::size_t best = 0;
  // The strict comparison lets the lower index win a tie.
  for (std::size_t i = 1; i < LifeSkills.size(); ++i)
    if (LifeSkills[i].Level > LifeSkills[best].Level) best = i;
  const int level = LifeSkills[best].Level;
  if (level < kTitleLevelFloor) return 0;
  // Each skill has ten titles: index 2 at level 57 gives 5 + 20 = 25, and at level 100 or more 10
  // + 20 = 30. The floor of 10 makes the next skill start at 31, so ranges never meet.
  return static_cast<std::uint8_t>(std::min(level, kTitleLevelCap) / 10 + 10 * static_cast<int>(best));
}

int Tqe_Role::MedicineSlotOf(std::uint16_t itemId) const {
  // Id 0 marks a free slot, so searching for it would return an empty slot as a match.
  if (itemId == 0) return -1;
  const auto found = std::find_if(MedicineBox.begin(), MedicineBox.end(),
                                  [itemId](const RoleMedicineSlot& slot) { return slot.ItemId == itemId; });
  return found == MedicineBox.end() ? -1 : static_cast<int>(found - MedicineBox.begin());
}

void Tqe_Role::AddChestHerb(std::uint16_t herbId, std::uint16_t count) {
  int slot = MedicineSlotOf(herbId);
  if (slot < 0) {
    const auto free = std::find_if(MedicineBox.begin(), MedicineBox.end(), [](const RoleMedicineSlot& m) { return m.ItemId == 0; });
    // With no free slot the herb is dropped and the box stays unchanged.
    if (free == MedicineBox.end()) return;
    slot = static_cast<int>(free - MedicineBox.begin());
  }
  RoleMedicineSlot& s = MedicineBox[static_cast<std::size_t>(slot)];
  s.ItemId = herbId;
  // Added as int and then capped, so the count cannot wrap: 65000 + 1000 gives 65535.
  s.Count = static_cast<std::uint16_t>(std::min<int>(s.Count + count, 0xFFFF));
}

void Tqe_Role::TakeChestHerb(std::uint16_t herbId, std::uint16_t count) {
  const int slot = MedicineSlotOf(herbId);
  if (slot < 0) return;
  RoleMedicineSlot& s = MedicineBox[static_cast<std::size_t>(slot)];
  // Resetting the whole slot also sets its id to 0, which frees it for another herb.
  if (count >= s.Count) s = {};
  else s.Count = static_cast<std::uint16_t>(s.Count - count);
}

// Updates the first entry with this id and refreshes the window once; an unknown id or 0 changes
// nothing.
void Tqe_Role::SetSkillProgress(std::uint16_t artId, std::uint16_t level, std::uint32_t proficiency) {
  for (RoleMartialArt& art : MartialArts)
    if (art.Id == artId && artId != 0) {
      art.Level = level;
      art.Proficiency = static_cast<std::int32_t>(proficiency);
      if (const auto& refresh = RoleHookSet().refreshMartialArtsWindow) refresh();
      return;
    }
}

bool Tqe_Role::MedicineBoxEmpty() const {
  return std::all_of(MedicineBox.begin(), MedicineBox.end(), [](const RoleMedicineSlot& slot) { return slot.ItemId == 0; });
}

Tqe_Role* Role() { return Instance().get(); }

// Destroys any earlier role, so pointers obtained from Role() before this call are no longer
// valid.
Tqe_Role& CreateRole() {
  Instance() = std::make_unique<Tqe_Role>();
  return *Instance();
}

void DestroyRole() { Instance().reset(); }

}  // namespace xv
