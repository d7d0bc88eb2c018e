#include "world/characters/world_population.h"

#include "core/single_instance.h"
#include "world/characters/scene_link.h"

namespace xv {

void Tqe_NPCManager::OnEighthChanged() { ShownStep = TheSceneLink().DoubleHourStep(); }

#define XV_WORLD_TABLE(Type, Name)                                      \
  Type* Name() { return GlobalInstance<Type>::Get(); }                 \
  void Create##Name() { GlobalInstance<Type>::Create(); }              \
  void Destroy##Name() { GlobalInstance<Type>::Destroy(); }

XV_WORLD_TABLE(Tqe_FactionManager, FactionManager)
XV_WORLD_TABLE(Tqe_OrgManager, OrgManager)
XV_WORLD_TABLE(Tqe_PartyManager, PartyManager)
XV_WORLD_TABLE(TOds_KidManager, KidManager)
XV_WORLD_TABLE(TOds_ChildManager, ChildManager)
XV_WORLD_TABLE(Tqe_NPCManager, NpcManager)
XV_WORLD_TABLE(Tqe_HunterManager, HunterManager)
XV_WORLD_TABLE(Tqe_GroupManager, GroupManager)
XV_WORLD_TABLE(Tqe_GdItemManager, GroundItems)
XV_WORLD_TABLE(Tqe_BodyManager, Bodies)
XV_WORLD_TABLE(Tny_AirLightManager, SkyLanterns)

#undef XV_WORLD_TABLE

}  // namespace xv
