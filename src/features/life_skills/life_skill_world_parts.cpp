/*
 * Ties the advanced skills' holder to the making and ending of the world, and gives it and the
 * furnace window a share of the scene's updates. Both are looked up anew on each pass, so a
 * missing one is skipped.
 */
#include "features/life_skills/life_skill_world_parts.h"

#include "core/single_instance.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "ui/qe_cursor.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"
#include "world/scene/world_parts.h"

namespace xv {

void RegisterLifeSkillWorldParts() {
  SetWorldPartMaker(WorldPart::HighLevelSkill,
                    {[](std::uint32_t) { GlobalInstance<Tmir_HighLevelSkill>::Create(); },
                     [] { GlobalInstance<Tmir_HighLevelSkill>::Destroy(); }});
  SceneHooks& hooks = SceneHookSet();
  // The capture takes the earlier hook before the assignment replaces it, so it still runs, and
  // runs first.
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (previous) previous();
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->Tick();
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->Tick();
  };
  hooks.miniGameSideSteps = [] {
    constexpr std::uint8_t kAdvancedSkillActivity = 3;
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->Tick();
    const Tqe_Cursor* cursor = GameCursor();
    if (Tmir_HighLevelSkill* skills = HighLevelSkill(); skills && cursor && cursor->ActivityMode == kAdvancedSkillActivity)
      skills->Tick();
  };
}

}  // namespace xv
