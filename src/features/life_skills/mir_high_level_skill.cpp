/*
 * Keeps the advanced life skill state in one global object whose slots count from 1 for callers
 * and from 0 in the arrays. The world creates and destroys it through the two calls registered
 * here, and HighLevelSkill hands it out.
 */
#include "features/life_skills/mir_high_level_skill.h"

#include "core/single_instance.h"
#include "world/scene/world_parts.h"

namespace xv {

void Tmir_HighLevelSkill::SetBonusLevels(std::string_view records) {
  // Bytes 2, 7 set BonusLevels[1] to 7. Nothing is cleared first, so a bonus the records don't
  // name keeps its earlier level.
  for (std::size_t at = 0; at + 2 <= records.size(); at += 2) {
    const auto number = static_cast<std::uint8_t>(records[at]);
    if (number >= 1 && number <= 4) BonusLevels[number - 1u] = static_cast<std::uint8_t>(records[at + 1]);
  }
}

Tmir_HighLevelSkill::BuffSlot* Tmir_HighLevelSkill::Buff(int slot) {
  if (slot < 1 || slot > kBuffSlots) return nullptr;
  return &BuffSlots[static_cast<std::size_t>(slot - 1)];
}

bool Tmir_HighLevelSkill::BuffBusy(int slot) const {
  return slot >= 1 && slot <= kBuffSlots && BuffSlots[static_cast<std::size_t>(slot - 1)].Running != 0;
}

bool Tmir_HighLevelSkill::DefencePillBusy(int slot) const {
  return slot >= 1 && slot <= kDefencePillSlots && DefencePills[static_cast<std::size_t>(slot - 1)] != 0;
}

Tmir_HighLevelSkill* HighLevelSkill() { return GlobalInstance<Tmir_HighLevelSkill>::Get(); }

void RegisterLifeSkillWorldParts() {
  SetWorldPartMaker(WorldPart::HighLevelSkill,
                    {[](std::uint32_t) { GlobalInstance<Tmir_HighLevelSkill>::Create(); },
                     [] { GlobalInstance<Tmir_HighLevelSkill>::Destroy(); }});
}

}  // namespace xv
