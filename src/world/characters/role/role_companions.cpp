// The own character's mercenaries and pets: the current one's values, the mirrors the map and the
// player lists read, and the pet level rules.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

constexpr std::size_t kCompanionNameRoom = 10;

// A skillItem of 0 means that the kind has no such item; the other values appear in
// kProfessionSkills.
struct PetKindRow {
  std::int32_t kind;
  int sprite;
  std::uint16_t skillItem;
};
// Sprites do not follow the kind number (52001 has 20504, 52003 has 20500), so the table is
// searched rather than indexed and its order carries no meaning.
constexpr PetKindRow kPetKinds[] = {
    {52001, 20504, 50057}, {52002, 20502, 50056}, {52003, 20500, 50061}, {52004, 20501, 50054},
    {52005, 20503, 50055}, {52006, 20505, 50058}, {52007, 20506, 50056}, {52008, 20511, 0},
    {52009, 20507, 0},     {52010, 20508, 0},     {52011, 20509, 50054}, {52012, 20510, 50051},
    {52013, 20512, 50055}, {52014, 20513, 50060}, {52015, 20514, 50052}, {52016, 20515, 0},
    {52017, 20516, 50059}, {52018, 20517, 50053}, {52019, 20518, 50053},
};

const PetKindRow* PetKindRowOf(std::int32_t kind) {
  for (const PetKindRow& row : kPetKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

struct ProfessionRow {
  std::uint16_t item;
  std::string_view name;
};
constexpr ProfessionRow kProfessionSkills[] = {
    {50051, "伐木"_gbk}, {50052, "工匠"_gbk}, {50053, "织布"_gbk}, {50054, "裁缝"_gbk},
    {50055, "猎人"_gbk}, {50056, "采矿"_gbk}, {50057, "炼铁"_gbk}, {50058, "铸剑"_gbk},
    {50059, "农夫"_gbk}, {50060, "捕鱼"_gbk}, {50061, "厨师"_gbk},
};

// The item that boosts the current pet's work while the pet bank holds it.
constexpr std::uint16_t kPetWorkBoostItem = 58205;

// Gives a borrowed pointer that the man still owns, null while the manager, the own man or his pet
// is absent. Callers check it each time.
Tny_Pet* OwnMapPet() {
  Tqe_ManManager* men = ManManager();
  Tqe_Man* own = men ? men->OwnMan : nullptr;
  return own ? own->Pet.get() : nullptr;
}

}  // namespace

// ---- Mercenaries ----

namespace {
// Being a template, it gives const getters a const record and setters a writable one, with a
// single range check for both.
template <typename State>
auto* CurrentMercenary(State& m) {
  // Slots are numbered from 1, with 0 for none, so slot 1 is array place 0; a number past kSlots
  // also gives null.
  return m.CurrentSlot < 1 || m.CurrentSlot > RoleMercenaryState::kSlots ? nullptr : &m.Slots[m.CurrentSlot - 1u];
}
}  // namespace

std::int32_t Tqe_Role::CurMercenaryId() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Id : 0;
}
Bytes Tqe_Role::CurMercenaryName() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Name : Bytes();
}
std::uint16_t Tqe_Role::CurMercenaryLevel() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Level : 0;
}
std::int32_t Tqe_Role::CurMercenaryExp() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Exp : 0;
}
std::int32_t Tqe_Role::CurMercenaryQi() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Qi : 0;
}
std::int32_t Tqe_Role::CurMercenaryMaxQi() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->MaxQi : 0;
}
std::uint8_t Tqe_Role::CurMercenaryMode() const {
  const RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);
  return r ? r->Mode : 0;
}

// Each setter names the record's field and the player mirror's field it writes.
#define XV_SET_CUR_MERCENARY(Setter, Field, Type)                                            \
  void Tqe_Role::Setter(Type v) {                                                           \
    RoleMercenaryRecord* r = CurrentMercenary(Mercenaries);           \
    if (!r) return;                                                                         \
    r->Field = v;                                                                           \
    if (Tqe_Player* p = OwnPlayer()) p->Mercenary.Field = v;                                \
  }
// Without a current mercenary these setters write nothing, not even the player's copy. Record and
// copy must share the field name, because the macro pastes one name into both.
XV_SET_CUR_MERCENARY(SetCurMercenaryLevel, Level, std::uint16_t)
XV_SET_CUR_MERCENARY(SetCurMercenaryExp, Exp, std::int32_t)
XV_SET_CUR_MERCENARY(SetCurMercenaryQi, Qi, std::int32_t)
XV_SET_CUR_MERCENARY(SetCurMercenaryMaxQi, MaxQi, std::int32_t)
XV_SET_CUR_MERCENARY(SetCurMercenaryMode, Mode, std::uint8_t)
#undef XV_SET_CUR_MERCENARY

bool Tqe_Role::AllMercenarySlotsUsed() const {
  for (const RoleMercenaryRecord& r : Mercenaries.Slots)
    if (r.InUse == 0) return false;
  return true;
}

// Closes the gap by moving whole records down: removing slot 2 copies 3 to 2 and 4 to 3. Slots
// outside 1..4 are ignored.
void Tqe_Role::RemoveMercenary(int slot) {
  constexpr int kLast = static_cast<int>(RoleMercenaryState::kSlots);
  if (slot < 1 || slot > kLast) return;
  for (int s = slot; s < kLast; ++s)
    Mercenaries.Slots[static_cast<std::size_t>(s - 1)] = Mercenaries.Slots[static_cast<std::size_t>(s)];
  // Only the mark of the last slot is cleared; its other fields keep their values, so InUse has to
  // be asked whether a slot is taken.
  Mercenaries.Slots[kLast - 1].InUse = 0;
}

// ---- Pets ----

namespace {
const RolePetRecord* CurrentPet(const RolePetState& p) {
  if (p.CurrentSlot < 1 || p.CurrentSlot > RolePetState::kSlots) return nullptr;
  return &p.Records[p.CurrentSlot - 1u];
}
RolePetRecord* PetInSlot(RolePetState& p, int slot) {
  if (slot < 1 || slot > static_cast<int>(RolePetState::kSlots)) return nullptr;
  return &p.Records[static_cast<std::size_t>(slot - 1)];
}
}  // namespace

Bytes Tqe_Role::CurPetName() const {
  const RolePetRecord* r = CurrentPet(Pets);
  return r ? r->Name : Bytes();
}
std::int32_t Tqe_Role::CurPetKind() const {
  const RolePetRecord* r = CurrentPet(Pets);
  return r ? r->Kind : 0;
}

#define XV_CUR_PET(Getter, Field, Type)               \
  Type Tqe_Role::Getter() const {                     \
    const RolePetRecord* r = CurrentPet(Pets);        \
    return r ? r->Field : Type{};                     \
  }
// These getters read the record, not the map pet, and return a zero of the field's type when no
// pet is current.
XV_CUR_PET(CurPetMoney, Money, std::int32_t)
XV_CUR_PET(CurPetTameness, Tameness, std::uint8_t)
XV_CUR_PET(CurPetGrowth, Growth, std::int32_t)
XV_CUR_PET(CurPetSatiety, Satiety, std::uint8_t)
XV_CUR_PET(CurPetFatigue, Fatigue, std::uint8_t)
XV_CUR_PET(CurPetLearning, Learning, std::uint8_t)
XV_CUR_PET(CurPetStrength, Strength, std::uint8_t)
XV_CUR_PET(CurPetStamina, Stamina, std::uint8_t)
XV_CUR_PET(CurPetSpeed, Speed, std::uint8_t)
XV_CUR_PET(CurPetMood, Mood, std::uint8_t)
XV_CUR_PET(CurPetMoodKind, MoodKind, std::uint8_t)
XV_CUR_PET(CurPetSickness, Sickness, std::uint8_t)
XV_CUR_PET(CurPetGrowthPoints, GrowthPoints, std::uint8_t)
#undef XV_CUR_PET

// Each setter writes the current slot and the map pet's mirror of the same name.
#define XV_SET_CUR_PET(Setter, Field, Type)                                  \
  void Tqe_Role::Setter(Type v) {                                           \
    RolePetRecord* r = PetInSlot(Pets, Pets.CurrentSlot);                   \
    if (!r) return;                                                         \
    r->Field = v;                                                           \
    if (Tny_Pet* pet = OwnMapPet()) pet->Field = v;                         \
  }
XV_SET_CUR_PET(SetCurPetMoney, Money, std::int32_t)
XV_SET_CUR_PET(SetCurPetTameness, Tameness, std::uint8_t)
XV_SET_CUR_PET(SetCurPetGrowth, Growth, std::int32_t)
XV_SET_CUR_PET(SetCurPetSatiety, Satiety, std::uint8_t)
XV_SET_CUR_PET(SetCurPetFatigue, Fatigue, std::uint8_t)
XV_SET_CUR_PET(SetCurPetLearning, Learning, std::uint8_t)
XV_SET_CUR_PET(SetCurPetStrength, Strength, std::uint8_t)
XV_SET_CUR_PET(SetCurPetStamina, Stamina, std::uint8_t)
XV_SET_CUR_PET(SetCurPetSpeed, Speed, std::uint8_t)
XV_SET_CUR_PET(SetCurPetMood, Mood, std::uint8_t)
XV_SET_CUR_PET(SetCurPetMoodKind, MoodKind, std::uint8_t)
XV_SET_CUR_PET(SetCurPetGrowthPoints, GrowthPoints, std::uint8_t)
#undef XV_SET_CUR_PET

std::int32_t Tqe_Role::CurPetSkillExp(int skill) const {
  const RolePetRecord* r = CurrentPet(Pets);
  if (!r || skill < 1 || skill > 7) return 0;
  // Skill 1 has a field of its own and skills 2..7 lie in SkillExps from place 0, so skill 4 is
  // read at index 2.
  return skill == 1 ? r->SkillExp1 : r->SkillExps[static_cast<std::size_t>(skill - 2)];
}

void Tqe_Role::SetCurPetSkillExp(int skill, std::int32_t v) {
  RolePetRecord* r = PetInSlot(Pets, Pets.CurrentSlot);
  if (!r || skill < 1 || skill > 7) return;
  (skill == 1 ? r->SkillExp1 : r->SkillExps[static_cast<std::size_t>(skill - 2)]) = v;
  if (Tny_Pet* pet = OwnMapPet()) {
    // The map pet keeps all seven skills in one array, so the index here is skill - 1 while the
    // record's is skill - 2.
    pet->SkillExps[static_cast<std::size_t>(skill - 1)] = v;
    // The life skills' learned levels follow their proficiency.
    if (skill >= 2) pet->LifeSkillLevels[static_cast<std::size_t>(skill - 2)] = PetSkillLevel(v);
  }
}

std::int32_t Tqe_Role::CurPetMaxLoad(bool backpackInBank) const {
  const RolePetRecord* r = CurrentPet(Pets);
  if (!r) return 0;
  constexpr std::int32_t kBackpackLoad = 20;
  const Tny_Pet* pet = OwnMapPet();
  const bool backpack = backpackInBank || (pet != nullptr && pet->CarriesBackpack);
  // The division drops the remainder: strength 40 and stamina 25 give 65 / 6 = 10, or 30 with the
  // backpack. The 20 is added once even if both backpack conditions hold.
  return (r->Strength + r->Stamina) / 6 + (backpack ? kBackpackLoad : 0);
}

std::uint16_t Tqe_Role::CurPetSkillItem() const {
  const RolePetRecord* r = CurrentPet(Pets);
  const PetKindRow* row = r ? PetKindRowOf(r->Kind) : nullptr;
  // A result of 0 covers three cases: no current pet, an unknown kind, and a kind without an item.
  return row ? row->skillItem : 0;
}

void Tqe_Role::SetCurPetName(std::string_view name) {
  RolePetRecord* r = PetInSlot(Pets, Pets.CurrentSlot);
  if (!r) return;
  // The record takes the name cut to its room, while the map pet below receives it as passed.
  r->Name = CutOnCharacter(name, kCompanionNameRoom);
  if (Tny_Pet* pet = OwnMapPet()) pet->Name = Bytes(name);
}

void Tqe_Role::SetCurPetKind(std::int32_t kind) {
  RolePetRecord* r = PetInSlot(Pets, Pets.CurrentSlot);
  if (!r) return;
  r->Kind = kind;
  Tqe_ManManager* men = ManManager();
  Tqe_Man* own = men ? men->OwnMan : nullptr;
  if (!own) return;
  // Unlike the other pet setters, this one has the map pet made when it is missing, because the
  // next line needs an object to work on.
  if (!own->Pet) own->GivePet(static_cast<std::uint16_t>(kind), {});
  own->Pet->SetKind(static_cast<std::uint16_t>(kind));
}

void Tqe_Role::RemovePet(int slot) {
  constexpr int kLast = static_cast<int>(RolePetState::kSlots);
  // Zero stands for the current pet. This has to come before the range check, which then also
  // catches the case of no current pet.
  if (slot == 0) slot = Pets.CurrentSlot;
  if (slot < 1 || slot > kLast) return;
  // Whole records move: moving only some fields would leave one pet with another's money and
  // skills.
  for (int s = slot; s < kLast; ++s)
    Pets.Records[static_cast<std::size_t>(s - 1)] = Pets.Records[static_cast<std::size_t>(s)];
  Pets.Records[kLast - 1].InUse = 0;
}

void Tqe_Role::SetPetMoodKindFromMood(int slot, int mood) {
  RolePetRecord* r = PetInSlot(Pets, slot);
  // A mood above 100 leaves the record as it is; PetMoodKindOf would answer it with 0, the same
  // kind as for 50..75.
  if (!r || mood > 100) return;
  r->MoodKind = PetMoodKindOf(mood);
}

std::uint8_t Tqe_Role::PetMoodKindOf(int mood) {
  // Below 25 gives 3, 25..49 gives 4, 50..75 gives 0 and 76..100 gives 2; the limits 75 and 100
  // still belong to their bands.
  return mood < 25 ? 3 : mood < 50 ? 4 : mood <= 75 ? 0 : mood <= 100 ? 2 : 0;
}

void Tqe_Role::SetPetSickness(int slot, int value) {
  RolePetRecord* r = PetInSlot(Pets, slot);
  if (!r || (value != 0 && value != 1)) return;
  r->Sickness = static_cast<std::uint8_t>(value);
}

int Tqe_Role::PetFirstSkillLevel(std::int32_t experience) {
  if (experience <= 0) return 0;
  // The division by 150 is done in whole numbers before the root: 149 gives 0 and so level 1,
  // while 1349 gives 8, whose root is cut to 2, and so level 3.
  return static_cast<int>(std::sqrt(static_cast<double>(experience / 150))) + 1;
}

int Tqe_Role::PetSkillLevel(std::int32_t experience) {
  if (experience <= 0) return 0;
  std::int32_t before = 0;  // T(i - 1)
  for (int i = 1; i <= 20; ++i) {
    // Band i spans 5 * i experience and is worth five levels, so the thresholds run 5, 15, 30, 50
    // and on to 1050 at i = 20.
    const std::int32_t t = 5 * i * (i + 1) / 2;
    if (experience == t) return 5 * i;
    // Inside band i each level costs i experience: with 20 experience, i is 3 and before is 15,
    // giving 10 + 5 / 3 = 11.
    if (experience < t) return 5 * (i - 1) + (experience - before) / i;
    before = t;
  }
  return 100;  // past the last band the level stays at its top
}

int Tqe_Role::CurPetWorkPower() const {
  const RolePetRecord* r = CurrentPet(Pets);
  if (!r) return 0;
  int power = (r->Strength + r->Stamina) / 6;
  const RoleHooks& hooks = RoleHookSet();
  bool boosted = hooks.petBankHolds && hooks.petBankHolds(kPetWorkBoostItem);
  // The map pet's value is consulted only if the bank did not already grant the boost and the
  // life-skill window exists.
  if (!boosted && hooks.petLifeSkillWindowExists && hooks.petLifeSkillWindowExists()) {
    const Tny_Pet* pet = OwnMapPet();
    boosted = pet && (pet->WorkDoneBefore & 0xFF) != 0;
  }
  // The boost is a flat 20, added once: strength 40 and stamina 26 give 11, or 31 when boosted.
  return boosted ? power + 20 : power;
}

int Tqe_Role::PetSpriteOfKind(std::int32_t kind) {
  const PetKindRow* row = PetKindRowOf(kind);
  return row ? row->sprite : -1;
}

// The text is left untouched when no row matches, so a caller can preset what an unknown item
// should show.
void Tqe_Role::ProfessionSkillName(std::uint16_t itemId, Bytes& text) {
  for (const ProfessionRow& row : kProfessionSkills)
    if (row.item == itemId) text = Bytes(row.name);
}

}  // namespace xv
