// Martial-art tests and scaling, the school rules of equipped arts, the practice entries, the
// material store, the pet counts and the answers to other players' ring offers and summons.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/sorted_spans.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

// Ids from 10000 upwards count as self-made arts; 9999 itself does not.
constexpr std::uint16_t kSelfMadeArtsAbove = 9999;
// These are compared with an art id divided by 100, so art 1905 belongs to school 19.
constexpr std::array<std::uint16_t, 11> kSchoolCodes = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
constexpr std::array<std::uint16_t, 5> kSharedArts = {3831, 3832, 3833, 3839, 3868};
// The spans stand in ascending order for InSortedSpans, so a new one belongs at its sorted place.
// Single ids are written as a span with equal ends.
constexpr NumberSpan kLostOnScaling[] = {
    {1050, 1051}, {1125, 1125}, {1127, 1128}, {1214, 1216}, {1314, 1315}, {1325, 1325}, {1334, 1336},
    {1424, 1426}, {1503, 1503}, {1523, 1525}, {1912, 1913}, {1915, 1915}, {2130, 2132}, {2225, 2227},
    {2311, 2313}, {2514, 2516}, {2623, 2625}, {2728, 2728}, {3207, 3209}, {3311, 3312}, {3314, 3314},
    {3613, 3615}, {5529, 5529}};
// Both ends are included. ScaleArtLevels tests this range itself, because IsArtLostOnScaling looks
// only at the table above: 5510 is lost on scaling through this range alone.
constexpr NumberSpan kLostOnScalingRange = {5500, 5529};
constexpr std::array<std::uint16_t, 2> kPairRings = {23045, 23046};
constexpr int kRingAnswer = 0x34, kSummonAnswer = 0x36;

template <std::size_t N>
bool ArtIn(const std::array<std::uint16_t, N>& list, std::uint16_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsSchoolCode(std::uint16_t school) { return ArtIn(kSchoolCodes, school); }

// The body holds the asker's id, then one byte, 1 for yes and 2 for no, then the ring id if a ring
// is passed. A null ring leaves that last word out. Without a stage or a sender the answer is
// dropped silently.
void SendAnswer(int subCode, std::uint32_t askerId, bool accepted, const std::uint16_t* ring) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || stage->MsgSender() == nullptr) return;
  Bytes body = PackDWord(askerId);
  body.push_back(static_cast<char>(accepted ? 1 : 2));
  if (ring != nullptr) body += PackWord(*ring);
  stage->MsgSender()->SendContestCommand(subCode, body);
}

}  // namespace

// Mode 1 asks whether the art is missing or still below the level, mode 2 whether it has reached
// it, and mode 3 adds a ceiling of 200. An art at 250 tested against 100 gives false, true and
// false. Empty entries are skipped, so art id 0 counts as missing.
bool Tqe_Role::TestSkillLevel(std::uint16_t artId, int level, int mode) const {
  const RoleMartialArt* found = nullptr;
  for (const RoleMartialArt& a : MartialArts)
    if (a.Id != 0 && a.Id == artId) {
      found = &a;
      break;
    }
  switch (mode) {
    case 1:
      return found == nullptr || found->Level < level;
    case 2:
      return found != nullptr && found->Level >= level;
    case 3:
      return found != nullptr && found->Level >= level && found->Level <= 200;
    default:
      return false;
  }
}

int Tqe_Role::CountArtsFromLevel(int level) const {
  int count = 0;
  for (const RoleMartialArt& a : MartialArts)
    if (a.Id > kSelfMadeArtsAbove && a.Level >= level) ++count;
  return count;
}

// Unlike TestSkillLevel this does not skip empty entries, so asking for id 0 answers whether the
// table has a free place.
bool Tqe_Role::HasArt(std::uint16_t artId) const {
  return std::any_of(MartialArts.begin(), MartialArts.end(), [artId](const RoleMartialArt& a) { return a.Id == artId; });
}

// Counting stops at the first entry with id 0, so the apprentices must be stored without gaps to
// be counted in full.
int Tqe_Role::ApprenticeCount() const {
  int count = 0;
  while (count < static_cast<int>(Apprentices.size()) && Apprentices[static_cast<std::size_t>(count)].Id != 0) ++count;
  return count;
}

bool Tqe_Role::HasSelfMadeArt() const {
  return std::any_of(MartialArts.begin(), MartialArts.end(),
                     [](const RoleMartialArt& a) { return a.Id > kSelfMadeArtsAbove; });
}

// Changes an art the role already has; an unknown id is ignored, not added.
void Tqe_Role::SetArtLevel(std::uint16_t artId, std::uint16_t level, std::int32_t experience) {
  for (RoleMartialArt& a : MartialArts) {
    if (a.Id == 0 || a.Id != artId) continue;
    a.Level = level;
    a.Proficiency = experience;
    return;
  }
}

bool Tqe_Role::IsArtLostOnScaling(std::uint16_t artId) { return InSortedSpans(kLostOnScaling, artId); }

// Multiplies art levels by numerator / denominator and then brings what depends on them into line:
// the art table first, then equipped arts, then worn items. A zero denominator returns before
// anything is changed.
void Tqe_Role::ScaleArtLevels(std::uint8_t numerator, std::uint8_t denominator) {
  if (denominator == 0) return;
  ScalePracticeSkills(numerator, denominator);
  // Every entry is looked at, each once: lost and zeroed arts are forgotten, the rest close up
  // in their order. (Looking a fixed number of times at positions that shift under forgetting
  // would drop the arts not reached.)
  std::vector<RoleMartialArt> kept;
  std::vector<std::uint16_t> forgotten;
  for (RoleMartialArt& a : MartialArts) {
    if (a.Id == 0) continue;
    const bool lost = IsArtLostOnScaling(a.Id) || (a.Id >= kLostOnScalingRange.first && a.Id <= kLostOnScalingRange.last);
    // Multiplying first keeps the fraction: level 15 at 2/3 gives 30 / 3 = 10, whereas 2 / 3 alone
    // would be 0. Results round down, so level 5 at 1/10 becomes 0 and the art is forgotten.
    const int level = a.Level * numerator / denominator;
    if (lost || level == 0) {
      forgotten.push_back(a.Id);
      continue;
    }
    // A numerator above the denominator raises levels, hence the cap before narrowing to 16 bits.
    a.Level = static_cast<std::uint16_t>(std::min(level, 0xFFFF));
    a.Proficiency = 0;
    kept.push_back(a);
  }
  // Blanking the whole table first leaves no stale entries behind the shorter kept list.
  std::fill(MartialArts.begin(), MartialArts.end(), RoleMartialArt{});
  std::copy(kept.begin(), kept.end(), MartialArts.begin());
  ArtCount = static_cast<std::uint8_t>(kept.size());
  // The HasArt test matters when an id occurs twice: one entry may drop to level 0 while the other
  // survives, and then the art stays equipped.
  for (std::uint16_t& equipped : EquippedArts)
    if (equipped != 0 && std::find(forgotten.begin(), forgotten.end(), equipped) != forgotten.end() && !HasArt(equipped))
      equipped = 0;
  // Runs after the arts are rewritten, so requirements are tested against the scaled role. Slots
  // count from 1, the Equipment array from 0.
  for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
    const std::uint16_t worn = Equipment[static_cast<std::size_t>(slot - 1)].ItemId;
    if (worn != 0 && !MeetsItemRequirements(worn)) Unequip(slot);
  }
  if (const auto& refresh = RoleHookSet().refreshMartialArtsWindow) refresh();
}

// Takes off equipped arts that clash with the role's faction. Faction 19 keeps only arts numbered
// 19xx; factions 12, 15, 26 and 32 also keep arts of no listed school, such as 4001, but not those
// in kSharedArts. Other factions are left alone.
void Tqe_Role::CheckArtsForFaction() {
  const std::uint16_t faction = GetFactionId();
  if (faction == 10 || faction == 11 || faction == 23) return;
  const bool strict = faction == 19;
  const bool shared = faction == 12 || faction == 15 || faction == 26 || faction == 32;
  if (!strict && !shared) return;
  Tqe_StageCtrl* stage = StageCtrl();
  // The local slot is cleared even when there is no sender; the message reports art 0 for that
  // category.
  const auto takeOff = [this, stage](std::size_t category) {
    EquippedArts[category] = 0;
    if (stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendChooseMartialArt(static_cast<int>(category), 0);
  };
  for (std::size_t category = 0; category < EquippedArts.size(); ++category) {
    const std::uint16_t id = EquippedArts[category];
    if (id == 0 || id / 100 == faction) continue;
    if (strict) {
      takeOff(category);
    } else if (ArtIn(kSharedArts, id)) {
      takeOff(category);
      return;
    } else if (IsSchoolCode(static_cast<std::uint16_t>(id / 100))) {
      takeOff(category);
    }
  }
}

// Answers whether an art may be used under the faction rules, without changing anything. For
// faction 12, 1203 fits as its own and 4001 as belonging to no listed school, while 1905 and the
// shared 3831 do not.
bool Tqe_Role::ArtFitsFaction(std::uint16_t artId) const {
  const std::uint16_t faction = GetFactionId();
  const bool free = faction == 10 || faction == 11 || faction == 23;
  if (free) {
    // For factions 10, 11 and 23 a running battle of kind 10 lifts the restriction. An unset hook
    // or no running battle falls through to the ordinary rules.
    const auto& battle = RoleHookSet().runningBattleKind;
    const std::optional<int> kind = battle ? battle() : std::nullopt;
    if (kind && *kind == 10) return true;
  }
  // Art id 0, meaning no art, fits every faction.
  const bool own = artId == 0 || artId / 100 == faction;
  if (faction == 10 || faction == 11 || faction == 19) return own;
  if (faction == 12 || faction == 15 || faction == 26 || faction == 32)
    return own || (!ArtIn(kSharedArts, artId) && !IsSchoolCode(static_cast<std::uint16_t>(artId / 100)));
  if (faction == 23) return own || artId == 3800;
  return true;
}

int Tqe_Role::PracticeSkillCount() const {
  return Sheet.AdvancedSkillCount();
}

// Removes the first entry whose Grade equals slot and whose Kind equals kind; the note appears
// only if one was found.
void Tqe_Role::DeletePracticeSkill(std::uint8_t slot, std::uint8_t kind) {
  auto& table = Sheet.AdvancedSkills;
  for (auto& e : table) {
    if (e.Kind == 0 || e.Grade != slot || e.Kind != kind) continue;
    e = {};
    AddStageNote("删除成功"_gbk, 0);
    break;
  }
  // Closes the gap while keeping the order of the remaining entries, then blanks the tail. This
  // also runs when nothing matched.
  const auto end = std::stable_partition(table.begin(), table.end(), [](const auto& e) { return e.Kind != 0; });
  std::fill(end, table.end(), RoleSheetValues::AdvancedSkill{});
}

// Id 0 marks a free entry, so it is refused here instead of matching one.
int Tqe_Role::IndexOfMaterial(std::int16_t id) const {
  if (id == 0) return -1;
  for (std::size_t i = 0; i < Materials.Entries.size(); ++i)
    if (Materials.Entries[i].Id == id) return static_cast<int>(i);
  return -1;
}

// Adds to an existing entry before taking a free one, so an id is not stored twice. Amounts stop
// at 65535: 65000 plus 1000 gives 65535 instead of wrapping. With no free entry left, nothing is
// stored.
void Tqe_Role::AddMaterial(std::int16_t id, std::uint16_t amount) {
  if (id == 0) return;
  constexpr int kMaxAmount = std::numeric_limits<std::uint16_t>::max();
  if (const int i = IndexOfMaterial(id); i >= 0) {
    RoleMaterialStore::Entry& e = Materials.Entries[static_cast<std::size_t>(i)];
    e.Amount = static_cast<std::uint16_t>(std::min(kMaxAmount, e.Amount + amount));
    return;
  }
  for (RoleMaterialStore::Entry& e : Materials.Entries) {
    if (e.Id != 0) continue;
    e = {id, amount};
    return;
  }
}

// Taking as much as is held, or more, frees the entry, so no entry with amount 0 remains after a
// removal.
void Tqe_Role::RemoveMaterial(std::int16_t id, std::uint16_t amount) {
  const int i = IndexOfMaterial(id);
  if (i < 0) return;
  RoleMaterialStore::Entry& e = Materials.Entries[static_cast<std::size_t>(i)];
  if (amount < e.Amount) e.Amount = static_cast<std::uint16_t>(e.Amount - amount);
  else e = {};
}

bool Tqe_Role::MaterialsEmpty() const {
  return std::all_of(Materials.Entries.begin(), Materials.Entries.end(), [](const auto& e) { return e.Id == 0; });
}

// A material not held gives -1, not 0, so callers must not add up the results unchecked.
int Tqe_Role::MaterialAmount(std::int16_t id) const {
  const int i = IndexOfMaterial(id);
  return i < 0 ? -1 : Materials.Entries[static_cast<std::size_t>(i)].Amount;
}

void Tqe_Role::ClearMaterials() { Materials = {}; }

int Tqe_Role::LifeSkillTotal() const {
  int total = 0;
  for (const RoleLifeSkill& s : LifeSkills) total += s.Level;
  return total;
}

int Tqe_Role::LevelOfPoints(std::int32_t points) {
  // The same bands as the pets' skills: band k costs k points a level.
  return PetSkillLevel(points);
}

bool Tqe_Role::IsCarryingPet() const { return CarriedPetCount() > 0; }

bool Tqe_Role::PetSlotsFull() const { return Pets.SlotsFull(); }

int Tqe_Role::CarriedPetCount() const {
  return static_cast<int>(std::count_if(Pets.Records.begin(), Pets.Records.end(), [](const RolePetRecord& p) { return p.InUse == 1; }));
}

int Tqe_Role::CountCarriedPetsOfKind(std::int32_t kind) const {
  return static_cast<int>(std::count_if(Pets.Records.begin(), Pets.Records.end(),
                                        [kind](const RolePetRecord& p) { return p.InUse == 1 && p.Kind == kind; }));
}

// CurrentSlot counts from 1. With no valid slot, or an unknown type or operator, the answer is
// false, even for the "not equal" operator.
bool Tqe_Role::CompareCurPetValue(int type, int op, std::int32_t number) const {
  if (Pets.CurrentSlot < 1 || Pets.CurrentSlot > RolePetState::kSlots) return false;
  const RolePetRecord& p = Pets.Records[Pets.CurrentSlot - 1u];
  std::int32_t value = 0;
  switch (type) {
    case 1: value = p.Tameness; break;
    case 2: value = p.Growth; break;
    case 3: value = p.Satiety; break;
    case 4: value = p.Fatigue; break;
    case 5: value = p.Learning; break;
    case 6: value = p.Strength; break;
    case 7: value = p.Stamina; break;
    case 8: value = p.Speed; break;
    case 9: value = p.Sickness; break;
    case 10: value = p.GrowthPoints; break;
    case 11: value = p.Mood; break;
    default: return false;
  }
  // For type 9, operators 1 to 3 all test equality: a value of 3 against 2 is false under operator
  // 1, though 3 >= 2. Operator 4 goes on to the switch below.
  if (type == 9 && op >= 1 && op <= 3) return value == number;
  switch (op) {
    case 1: return value >= number;
    case 2: return value < number;
    case 3: return value == number;
    case 4: return value != number;
    default: return false;
  }
}

// The ring id is read from the cursor at the moment of answering, so it must still be set then. If
// it is not one of the pair rings, no answer goes out, not even a refusal.
void Tqe_Role::OnRingOfferAnswer(bool accepted, std::uint32_t askerId) {
  const Tqe_Cursor* cursor = GameCursor();
  const std::uint16_t ring = cursor != nullptr ? cursor->OfferedRing : 0;
  if (!ArtIn(kPairRings, ring)) return;
  SendAnswer(kRingAnswer, askerId, accepted, &ring);
}

void Tqe_Role::OnSummonAnswer(bool accepted, std::uint32_t askerId) {
  SendAnswer(kSummonAnswer, askerId, accepted, nullptr);
}

}  // namespace xv
