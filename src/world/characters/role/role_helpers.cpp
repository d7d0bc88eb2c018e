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

struct PracticeRow {
  int slot, kind;
  std::uint16_t value;
};

// The practice-skill table is the 16 advanced-skill entries the server sends: slot is the
// entry's grade, kind its life skill, value its level.
PracticeRow PracticeRowAt(const Tqe_Role& role, std::size_t i) {
  const RoleSheetValues::AdvancedSkill& e = role.Sheet.AdvancedSkills[i];
  return {e.Grade, e.Kind, e.Level};
}

}  // namespace

std::uint16_t Tqe_Role::PracticeSkillLevel(int slot, int kind) const {
  for (std::size_t i = 0; i < Sheet.AdvancedSkills.size(); ++i) {
    const PracticeRow e = PracticeRowAt(*this, i);
    if (e.kind != kind) continue;
    if (slot == 0 ? e.value > 0 : e.slot == slot) return e.value;
  }
  return 0;
}

std::uint8_t Tqe_Role::IndexOfPracticeSkill(int slot, int kind) const {
  for (std::size_t i = 0; i < Sheet.AdvancedSkills.size(); ++i) {
    const PracticeRow e = PracticeRowAt(*this, i);
    if (e.kind == kind && (slot == 0 || e.slot == slot)) return static_cast<std::uint8_t>(i);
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
