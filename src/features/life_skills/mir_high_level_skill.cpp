#include "features/life_skills/mir_high_level_skill.h"

#include "core/single_instance.h"
#include "world/scene/world_parts.h"

namespace xv {

Tmir_HighLevelSkill* HighLevelSkill() { return GlobalInstance<Tmir_HighLevelSkill>::Get(); }

void RegisterLifeSkillWorldParts() {
  SetWorldPartMaker(WorldPart::HighLevelSkill,
                    {[](std::uint32_t) { GlobalInstance<Tmir_HighLevelSkill>::Create(); },
                     [] { GlobalInstance<Tmir_HighLevelSkill>::Destroy(); }});
}

}  // namespace xv
