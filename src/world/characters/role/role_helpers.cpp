// Small own-character lookups several features share: the practice-skill table, the
// unique-technique points, the 64-bit combat experience and the load base; and the art choice
// of a set weapon put on.

#include <numeric>
#include <string>

#include "client/qe_stage.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr int kLoadBaseCode = 53;
constexpr std::int64_t kExperienceHighUnit = 2'000'000'000;
// The special-item table's record: value at 0, item id at 6, kind bytes at 9 and 11, the chosen
// art at 23; kind 11 is a weapon whose art is chosen by the player.
constexpr std::size_t kSpecialValue = 0, kSpecialItem = 6, kSpecialKindA = 9, kSpecialKindB = 11, kSpecialArt = 23;
constexpr std::uint8_t kArtChosenKind = 11, kWeaponArtChoiceList = 23;
constexpr std::size_t kArtWeaponSlot = 5;

std::uint16_t SpecialWord(const std::array<std::uint8_t, 25>& r, std::size_t at) {
  return static_cast<std::uint16_t>(r[at] | r[at + 1] << 8);
}

}  // namespace

// The practice-skill table is the 16 advanced-skill entries the server sends: the slot is the
// entry's grade, the kind its life skill, the value its level.
std::uint16_t Tqe_Role::PracticeSkillLevel(int slot, int kind) const {
  for (const RoleSheetValues::AdvancedSkill& e : Sheet.AdvancedSkills) {
    if (e.Kind != kind) continue;
    if (slot == 0 ? e.Level > 0 : e.Grade == slot) return e.Level;
  }
  return 0;
}

std::uint8_t Tqe_Role::IndexOfPracticeSkill(int slot, int kind) const {
  for (std::size_t i = 0; i < Sheet.AdvancedSkills.size(); ++i) {
    const RoleSheetValues::AdvancedSkill& e = Sheet.AdvancedSkills[i];
    if (e.Kind == kind && (slot == 0 || e.Grade == slot)) return static_cast<std::uint8_t>(i);
  }
  return kNoPracticeSkill;
}

std::uint16_t Tqe_Role::UniqueArtPointsUsed() const {
  return static_cast<std::uint16_t>(std::accumulate(Techniques.Values.begin(), Techniques.Values.end(), 0));
}

std::int64_t Tqe_Role::CombatExp64() const {
  const Tqe_StageCtrl* stage = StageCtrl();
  const std::int64_t high = stage != nullptr ? stage->CombatExpHigh : 0;
  return high * kExperienceHighUnit + Experience;
}

void Tqe_Role::SetLoadBase(std::uint16_t value) { SetAttributeByCondition(kLoadBaseCode, value); }

void Tqe_Role::OfferWeaponArtChoice() {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  const RoleEquipmentSlot& weapon = Equipment[kArtWeaponSlot - 1];
  for (const auto& r : stage->AncientWeapons) {
    if (SpecialWord(r, kSpecialItem) != weapon.ItemId || SpecialWord(r, kSpecialValue) != weapon.Value) continue;
    const bool choosable = r[kSpecialKindA] == kArtChosenKind || r[kSpecialKindB] == kArtChosenKind;
    if (choosable && SpecialWord(r, kSpecialArt) == 0)
      if (const auto& open = RoleHookSet().openChoiceList) open(kWeaponArtChoiceList, std::to_string(weapon.Value));
    return;
  }
}

}  // namespace xv
